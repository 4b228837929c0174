#include "media/ui/QvPyTextField.h"

#include "dataserver/utils/ChineseText.h"
#include "frame/ui/BaseSprite.h"

namespace {

constexpr double kLabelSize = 42;

} // namespace

void QvPyTextField::drawText() {
    const bool hasChinese = std::ranges::any_of(_curText, isChinese);
    getMainTF().setY(hasChinese || _curText.isEmpty() ? kLabelSize + 4 : kLabelSize / 2);
    QvTextField::drawText();

    const auto readings = hasChinese ? _lookup.getHzAndPy(_curText) : QList<HzPy>();
    _curPys.clear();
    size_t count = 0;
    for (const auto& [hz, box] : _textRects) {
        if (!isChinese(hz))
            continue;
        const QString syllable = readings.value(static_cast<qsizetype>(count)).py;
        _curPys += syllable + ' ';
        TextField& field = label(count++);
        field.setText(syllable);
        field.setVisible(box.has_value());
        if (box)
            field.setPosition(box->center().x() - field.width() / 2, box->top() - kLabelSize);
    }
    hideLabelsFrom(count);
}

void QvPyTextField::clearMarks() {
    QvTextField::clearMarks();
    _curPys.clear();
    hideLabelsFrom(0);
}

TextField& QvPyTextField::label(size_t index) {
    if (index == _labels.size()) {
        // The longest syllable gives every label its size.
        const auto field = BaseSprite::createTextPy("chuang", kLabelSize);
        field->setSize(field->textWidth() + 8, field->textHeight() + 4);
        addChild(field);
        _labels.push_back(field);
    }
    return *_labels[index];
}

void QvPyTextField::hideLabelsFrom(size_t first) {
    for (size_t index = first; index < _labels.size(); ++index)
        _labels[index]->setVisible(false);
}
