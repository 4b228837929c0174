#pragma once

#include "media/ui/QvTextField.h"
#include "pinyin/utils/MediaPyUtil.h"

/// A marked text with the pinyin of a media item over each of its Chinese characters.
class QvPyTextField : public QvTextField {
public:
    explicit QvPyTextField(MediaPyUtil lookup) : _lookup(std::move(lookup)) {}

    void drawText() override;
    /// The syllables of the last redraw, each followed by a blank.
    const QString& getCurPys() const { return _curPys; }

private:
    void clearMarks() override;
    TextField& label(size_t index);
    void hideLabelsFrom(size_t first);

    MediaPyUtil _lookup;
    std::vector<Ref<TextField>> _labels;
    QString _curPys;
    /// The text whose readings are known.
    QString _readText;
    QList<HzPy> _readings;
};
