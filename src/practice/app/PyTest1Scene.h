#pragma once

#include "frame/inter/GridImps.h"
#include "pinyin/utils/MediaPyUtil.h"
#include "practice/app/FillInScene.h"

class MediaInfo;

/// The fill-in test of pinyin on the lines of a media text.
class PyTest1Scene : public FillInScene {
public:
    /// It starts at the line that equals `curString`. Without an item the readings are the dictionary's.
    explicit PyTest1Scene(const QStringList& hzStringArray, const QString& curString = {},
                          const MediaInfo* curMediaInfo = nullptr);

private:
    Ref<TextField> sentenceField(TextField& ofLayout) override;
    FillInQuestion::Label labelsFor(const QString& sentence) const override;
    QString plainText(const QString& sentence) const override { return _pyUtils.getPy(sentence); }
    const IGrid& optionCells() const override { return _cells; }

    MediaPyUtil _pyUtils;
    PinyinGridImp _cells{1};
};
