/*
 * Builds text fields in the format of their font role and gives each a box by its own rule:
 * measured from the text, counted from its letters, or taken from the text size. The plain fields
 * pass through `makeField`, which turns the pointer off and lets text run over the box. The marked
 * field is of another type and sets its format itself.
 */
#include "frame/ui/BaseSprite.h"

#include "frame/ui/AppStyle.h"
#include "media/ui/QvTextField.h"

namespace {

Ref<TextField> makeField(const TextFormat& format, const QString& text) {
    auto field = make<TextField>(format, text);
    field->setPointerEnabled(false);
    field->setOverflow(Overflow::Visible);
    return field;
}

} // namespace

Ref<TextField> BaseSprite::createTextEng(const QString& eng, double size, bool bold, Align algin, Rgb color) {
    auto field = makeField(AppStyle::getEngFormat(size, algin, bold, color), eng);
    field->setSize(field->textWidth() + 5, field->textHeight() + 5);
    return field;
}

Ref<TextField> BaseSprite::createTextEngHTML(const QString& eng, double size, bool bold, Align algin) {
    auto field = makeField(AppStyle::getEngFormat(size, algin, bold), {});
    field->setMarkup(eng);
    field->setSize(field->textWidth() + 10, field->textHeight());
    return field;
}

Ref<TextField> BaseSprite::createTextPy(const QString& py, double size, Rgb pyColor) {
    auto field = makeField(AppStyle::getPyFormat(size, Align::Center, pyColor), py);
    // Estimated, not measured: five letters at size 40 give a box 100 wide and 80 high.
    field->setSize(py.size() * size / 2, 2 * size);
    return field;
}

Ref<TextField> BaseSprite::createTextHz(const QString& hz, double size, Rgb hzColor, double letterSpa,
                                        bool wordWrap, Align algin) {
    auto field = makeField(AppStyle::getHzFormat(size, algin, hzColor, letterSpa), hz);
    // Room for about one character; a longer text runs over the edge, or breaks within that width
    // when `wordWrap` is set.
    field->setSize(size, size);
    field->setWordWrap(wordWrap);
    return field;
}

Ref<QvTextField> BaseSprite::createQvTextField(const QString& hz, double size, Rgb color, double leading,
                                               bool wordWrap, Align algin) {
    auto field = make<QvTextField>();
    field->setPointerEnabled(false);
    field->setDefaultTextFormat({.size = size, .color = color, .align = algin, .leading = leading});
    field->setText(hz);
    field->setWidth(size);
    field->setHeight(field->textHeight());
    field->setWordWrap(wordWrap);
    return field;
}
