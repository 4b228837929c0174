/*
 * Shows one message at a time in a box on `qiko::_this`. `show` takes the previous toast away,
 * places the new box just below the picture and lets `slide` move it up; when the timer ends, the
 * caller's callback runs before the box goes. The keypad's events call `slide` again, so a toast
 * on display makes way for the keypad and comes back down after it.
 */
#include "frame/ui/Toast.h"

#include "frame/qiko.h"
#include "frame/ui/BaseSprite.h"
#include "frame/ui/Global.h"
#include "platform/display/Display.h"
#include "platform/display/Tween.h"
#include "platform/input/Keypad.h"

namespace {

constexpr double kWidestText = Global::WIDTH - 100;
constexpr double kPadding = 10;
constexpr double kBottomGap = 20;
constexpr double kAboveKeypad = 0.56;
constexpr double kSlideSeconds = 1;

Ref<Container> makeBox(const QString& text) {
    const auto field =
        BaseSprite::createTextEng(text, Global::DIALOG_TEXT_SIZE, false, Align::Center, 0xFFFFFF);
    const double oneLine = field->textWidth() + 30;
    // A text too wide for one line gets half its width and a little more, enough for about two
    // lines, but never more than the limit. Were the limit 1000, a line of 1200 would get 620 and
    // a line of 2400 the full 1000.
    field->setWidth(oneLine > kWidestText ? std::min(oneLine / 2 + 20, kWidestText) : oneLine);
    field->setWordWrap(true);
    // Measured after the width and the wrapping are set, because the line breaks decide the
    // height.
    field->setHeight(field->textHeight() + 8);
    field->setCenteredVertically(true);
    field->setPosition(kPadding, kPadding);

    auto box = make<Container>();
    box->setName("Alert");
    box->drawing().fillRoundRect({0, 0, field->width() + 2 * kPadding, field->height() + 2 * kPadding},
                                 field->height() / 2, 0, 0.8);
    box->addChild(field);
    return box;
}

} // namespace

Toast::Toast() {
    Display::root().addEventListener(Keypad::SHOWN, this, &Toast::slide);
    Display::root().addEventListener(Keypad::HIDDEN, this, &Toast::slide);
}

QString Toast::currentText() {
    return perRun<Toast>()._text;
}

void Toast::show(const QString& text, int milliseconds, Action ended) {
    // This clears `_text`, so it must come before the new text is stored.
    remove();
    _text = text;
    // Without a parent no box appears, yet the text still counts as current and `ended` still
    // runs.
    if (qiko::_this) {
        const double bottom = Global::HEIGHT * Global::_scaleY;
        _box = makeBox(text);
        _box->setScale(Global::_scaleX, Global::_scaleY);
        _box->setPosition((Global::WIDTH * Global::_scaleX - _box->width()) / 2, bottom);
        qiko::_this->addChild(_box);
        slide();
    }
    _timer.once(milliseconds, {this, [this, ended = std::move(ended)] {
                                   ended();
                                   // The callback may have shown the next toast.
                                   if (!_timer.running())
                                       remove();
                               }});
}

void Toast::slide() {
    if (!_box)
        return;
    // The keypad would cover it at the bottom.
    const double floor = Global::HEIGHT * Global::_scaleY * (Keypad::shown() ? kAboveKeypad : 1);
    // With a scaled height of 720 and a box 60 high, `y` becomes 640, or 323.2 while the keypad is
    // shown.
    Tween::to(_box, kSlideSeconds, {.y = floor - _box->height() - kBottomGap});
}

void Toast::remove() {
    _text.clear();
    if (const auto box = std::exchange(_box, nullptr))
        box->removeFromParent();
}
