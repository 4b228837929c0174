#pragma once

#include "media/ui/QvPyTextField.h"
#include "media/ui/TextShowUI.h"

/// The current line in large characters, under their pinyin when that is switched on.
class TextShowBigUI : public TextShowUI {
public:
    explicit TextShowBigUI(const MediaPyUtil& lookup);

    bool update(const QStringList& lines, const QString& current, int index) override;
    void prepare(const QString& coming) override;
    /// With pinyin, the syllables of the line.
    QString getCurHzString() const override;

private:
    /// The line as the field shows it.
    static QString shownLine(QString text);
};
