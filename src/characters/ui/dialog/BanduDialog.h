#pragma once

#include "dataserver/entry/HzPy.h"
#include "frame/ui/dialog/GridDialog.h"

/// The characters of a line as cards. A card opens its character's card or, for the rhyme of a pinyin
/// (`isHzBandu` false), the blending animation of its reading.
class BanduDialog : public GridDialog {
public:
    /// The result of a dialog that had nothing to offer, and ended before it entered.
    static constexpr int kNothingToStudy = -1;

    /// `hzPyInfo` holds the readings in the line, where they are known.
    BanduDialog(QString hzbuf, QList<HzPy> hzPyInfo, bool isHzBandu = true)
        : _hzbuf(std::move(hzbuf)), _hzPyInfo(std::move(hzPyInfo)), _isHzBandu(isHzBandu) {}

private:
    void load() override;
    void open(int index) override;

    QStringList offered() const;
    std::optional<QString> readingOf(const QString& hz) const;
    void openCard(int index);

    QString _hzbuf;
    QList<HzPy> _hzPyInfo;
    bool _isHzBandu;
    QStringList _hzArray;
};
