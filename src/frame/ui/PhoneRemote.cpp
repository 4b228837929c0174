#include "frame/ui/PhoneRemote.h"

#include "frame/qiko.h"
#include "frame/ui/BaseUI.h"
#include "frame/ui/Global.h"
#include "platform/display/Display.h"

namespace {

constexpr double kEnlargement = 1.6;
constexpr double kCornerGap = 5;
constexpr int kRepeatDelay = 800;

constexpr std::pair<const char*, Key> kButtons[] = {
    {"ok", Key::Ok},       {"back", Key::Back}, {"left", Key::Left},
    {"right", Key::Right}, {"up", Key::Up},     {"down", Key::Down},
};

} // namespace

PhoneRemote::PhoneRemote(Container& document)
    : _clip(MovieClip::fromLibrary("MobileController")), _documentOffset(document.position()) {
    Display::root().addEventListener(SwipeEvent::SWIPE, this, &PhoneRemote::onSwipe);
    if (!_clip)
        return;
    addChild(_clip);
    setScale(Global::_scaleX * kEnlargement, Global::_scaleY * kEnlargement);
    moveTo({Global::_visibleWidth - width() / 2 - kCornerGap,
            Global::_visibleHeight - height() / 2 - kCornerGap});

    for (const auto& [name, key] : kButtons)
        addButton(name, key);
    if (Element* handle = _clip->child("btns.move"))
        handle->addEventListener(PointerEvent::DOWN, this, [this] { isDrag = true; });
    if (MovieClip* open = BaseUI::setMovieClipFrame(_clip, "open", 1))
        open->addEventListener(PointerEvent::CLICK, this, &PhoneRemote::toggleButtons);
    document.addEventListener(PointerEvent::MOVE, this, &PhoneRemote::drag);
    document.addEventListener(PointerEvent::UP, this, &PhoneRemote::release);
}

void PhoneRemote::addButton(const QString& name, Key key) {
    Element* button = _clip->child("btns." + name);
    if (!button)
        return;
    button->addEventListener(PointerEvent::DOWN, this, [this, key] { press(key); });
    button->addEventListener(PointerEvent::UP, this, [this, key] {
        // A drag, or a press that began elsewhere, may end over any button.
        if (_repeat.running() && _keyCode == key)
            qiko::runKeyEvent(key);
    });
}

void PhoneRemote::press(Key key) {
    _keyCode = key;
    _repeat.once(kRepeatDelay, {this, [this] {
                                    _repeat.everyFrame({this, [this] { qiko::runKeyDownEvent(_keyCode); }});
                                }});
    qiko::runKeyDownEvent(key);
}

void PhoneRemote::release() {
    _repeat.stop();
    isDrag = false;
}

void PhoneRemote::toggleButtons() {
    _buttonsShown = !_buttonsShown;
    BaseUI::setMovieClipFrame(_clip, "open", _buttonsShown ? 1 : 2);
    if (Element* buttons = _clip->child("btns"))
        buttons->setVisible(_buttonsShown);
}

void PhoneRemote::drag(const PointerEvent& e) {
    if (isDrag)
        moveTo(e.position + QPointF(-width() / 3, height() / 3));
}

void PhoneRemote::moveTo(QPointF centre) {
    const auto within = [](double value, double margin, double length) {
        return std::max(margin, std::min(value, length - margin));
    };
    setPosition(QPointF(within(centre.x(), width() / 2, Global::_visibleWidth),
                        within(centre.y(), height() / 2, Global::_visibleHeight)) -
                _documentOffset);
}

void PhoneRemote::onSwipe(const SwipeEvent& e) {
    if (e.offsetX != 0)
        qiko::runKeyEvent(e.offsetX < 0 ? Key::Left : Key::Right);
    else if (e.offsetY != 0)
        qiko::runKeyEvent(e.offsetY < 0 ? Key::Up : Key::Down);
}
