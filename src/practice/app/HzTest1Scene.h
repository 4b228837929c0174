#pragma once

#include "frame/inter/GridImps.h"
#include "practice/app/FillInScene.h"

/// The fill-in test of characters on the lines of a media text.
class HzTest1Scene : public FillInScene {
public:
    /// It starts at the sentence that equals `curString`. The lines of a reading text are cut into clauses.
    explicit HzTest1Scene(const QStringList& hzStringArray, const QString& curString = {},
                          bool isReadMedia = false);

    /// A clause that is too short to be asked joins the next one of its line.
    static QStringList clausesOf(const QStringList& lines);

private:
    Ref<TextField> sentenceField(TextField& ofLayout) override { return &ofLayout; }
    FillInQuestion::Label labelsFor(const QString& sentence) const override;
    QString plainText(const QString& sentence) const override { return sentence; }
    const IGrid& optionCells() const override { return _cells; }

    BanduGridImp _cells;
};
