#pragma once

#include "media/ui/TextShowUI.h"
#include "pinyin/utils/MediaPyUtil.h"

class MediaInfo;

/// The pinyin of the current line without its characters. It hides while a line has none.
class TextShowOnlyPy : public TextShowUI {
public:
    static constexpr auto kNoPinyin = "自定义上传内容暂不支持拼音显示";

    explicit TextShowOnlyPy(const MediaInfo* item = nullptr);

    bool update(const QStringList& lines, const QString& current, int index) override;
    void prepare(const QString& coming) override;
    QString getCurHzString() const override { return _field->text(); }

private:
    void fill(QvTextField& field, const QString& text) override;

    MediaPyUtil _lookup;
};
