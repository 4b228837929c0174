/*
 * Lays a row of small labels over the marked text. The base class's redraw records a box for each
 * character that shows, and drawText() pairs the Chinese ones with their syllables and moves
 * pooled labels over them. Readings are kept until the text changes or clearMarks() drops them.
 */
#include "media/ui/QvPyTextField.h"

#include "dataserver/utils/ChineseText.h"
#include "frame/ui/BaseSprite.h"

namespace {

constexpr double kLabelSize = 42;

} // namespace

void QvPyTextField::drawText() {
    const bool hasChinese = std::ranges::any_of(_curText, isChinese);
    // This must come before the base redraw, which adds the field's y to the boxes that place the
    // labels. Chinese text moves down to 46 to leave them room; text without any sits at 21.
    getMainTF().setY(hasChinese || _curText.isEmpty() ? kLabelSize + 4 : kLabelSize / 2);
    QvTextField::drawText();

    // The readings are looked up once a text; a scroll only moves the labels of what shows.
    if (_readText != _curText || _readText.isNull()) {
        _readText = _curText;
        _readings = hasChinese ? _lookup.getHzAndPy(_curText) : QList<HzPy>();
        _curPys.clear();
        const auto characters = std::ranges::count_if(_curText, isChinese);
        for (qsizetype count = 0; count < characters; ++count)
            _curPys += _readings.value(count).py + ' ';
    }
    qsizetype count = 0;
    size_t shown = 0;
    for (const auto& [hz, box] : _textRects) {
        if (!isChinese(hz))
            continue;
        // The count also advances for characters scrolled out of sight, so that the rest keep
        // their own syllables.
        const QString syllable = _readings.value(count++).py;
        if (!box)
            continue;
        TextField& field = label(shown++);
        field.setText(syllable);
        field.setVisible(true);
        field.setPosition(box->center().x() - field.width() / 2, box->top() - kLabelSize);
    }
    hideLabelsFrom(shown);
}

void QvPyTextField::clearMarks() {
    QvTextField::clearMarks();
    _curPys.clear();
    _readText = QString();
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
