#include "media/ui/TextShowUI.h"

#include "platform/core/Clock.h"
#include "platform/display/Display.h"

void TextShowUI::drawBox(const QRectF& box, double corner) {
    // The same box again would only be painted afresh.
    if (std::exchange(_box, std::pair(box, corner)) == std::pair(box, corner))
        return;
    drawing().clear();
    drawing().fillRoundRect(box, corner, 0xFFFFFF, 0.8);
    drawing().strokeRoundRect(box, corner, 6, kBorderColor);
}

void TextShowUI::addFields(const std::function<Ref<QvTextField>()>& make) {
    addChild(_field = make());
    addChild(_spare = make());
    _spare->setVisible(false);
}

void TextShowUI::showText(const QString& text) {
    if (_spare && _spare->text() == text && _field->text() != text) {
        _field->setVisible(false);
        _spare->setVisible(true);
        std::swap(_field, _spare);
    }
    fill(*_field, text);
}

void TextShowUI::prepareText(const QString& text) {
    if (!_spare || text == _field->text())
        return;
    fill(*_spare, text);
    // The large characters in this frame, and the pinyin and marks around them in the next.
    Display::root().rasterizeAhead(_spare->getMainTF());
    Clock::after(1, {this, [this] { Display::root().rasterizeAhead(*_spare); }});
}
