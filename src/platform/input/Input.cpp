/*
 * Turns raw keys, text and pointer positions into events. Keys go to the display root or the
 * keypad, and the choice made at key-down is kept in `heldKeys` until key-up. Pointer calls first
 * go through `pointAt`, which finds the target and sends `OUT` to what was left, and then bubble
 * their own event. A release can also give a swipe or a click, judged against the `Press` stored
 * at pointer-down.
 */
#include "platform/input/Input.h"

#include "platform/core/Clock.h"
#include "platform/core/Run.h"
#include "platform/display/Display.h"
#include "platform/input/Keypad.h"

#include <cmath>
#include <map>

namespace {

constexpr int kLongestSwipeTime = 600;
/// As a share of the display's height.
constexpr double kShortestSwipe = 0.15;

enum class Receiver { Root, Keypad };

struct Press {
    Weak<Element> target;
    // The target's display matrix at the press; a different one at the release means that it was
    // dragged.
    Matrix targetPlace;
    QPointF position;
    qint64 time;
};

struct InputState {
    std::map<Key, Receiver> heldKeys;
    std::optional<Press> press;
    Weak<Element> hovered;
};

InputState& state() {
    return perRun<InputState>();
}

Receiver presentReceiver() {
    return Keypad::shown() ? Receiver::Keypad : Receiver::Root;
}

/// The element and everything that holds it, innermost first.
std::vector<Ref<Element>> lineage(Element* element) {
    // The references fix the path before the first handler runs, so a handler that removes an
    // element does not cut the path short.
    std::vector<Ref<Element>> elements;
    for (; element; element = element->parent())
        elements.emplace_back(element);
    return elements;
}

Element* innermostHolding(Element* first, Element* second) {
    const auto others = lineage(second);
    while (first && std::ranges::find(others, first, &Ref<Element>::get) == others.end())
        first = first->parent();
    return first;
}

/// Dispatches on the target and its ancestors, up to but not on `limit`.
void bubble(EventType<PointerEvent> type, QPointF position, Element* target, const Element* limit = nullptr) {
    const PointerEvent event(type, position, target);
    for (const auto& element : lineage(target)) {
        if (element == limit)
            break;
        element->dispatchEvent(event);
    }
}

/// The element under the pointer, after telling those that the pointer has left.
Ref<Element> pointAt(QPointF position) {
    Element* const found = Display::root().elementAt(position);
    Ref<Element> target = found ? found : &Display::root();
    Element* const before = std::exchange(state().hovered, target);
    // Moving between two buttons of one panel tells the first button but not the panel, which
    // still holds the pointer. With an unchanged target the limit is the target itself, and
    // nothing is sent.
    bubble(PointerEvent::OUT, position, before, innermostHolding(before, target));
    return target;
}

std::optional<SwipeEvent> swipeOf(const Press& press, QPointF end) {
    // On a display 720 high a stroke needs 108 pixels: 120 to the left and 30 down gives (-1, 0).
    // Equal ways count as horizontal.
    const QPointF way = end - press.position;
    const double across = std::abs(way.x());
    const double down = std::abs(way.y());
    const bool dragged = press.target && press.target->displayMatrix() != press.targetPlace;
    if (dragged || Clock::now() - press.time > kLongestSwipeTime ||
        std::max(across, down) < kShortestSwipe * Display::root().size().height())
        return std::nullopt;
    return across >= down ? SwipeEvent(way.x() < 0 ? -1 : 1, 0) : SwipeEvent(0, way.y() < 0 ? -1 : 1);
}

} // namespace

void Input::keyDown(Key key) {
    // A repeat finds the entry of the first key-down, so an OK that is held while the keypad opens
    // goes on reaching the root and presses no key of the keypad.
    const auto [held, first] = state().heldKeys.try_emplace(key, presentReceiver());
    if (held->second == Receiver::Keypad)
        Keypad::keyDown(key, !first);
    else
        Display::root().dispatchEvent(KeyEvent(KeyEvent::DOWN, key));
}

void Input::keyUp(Key key) {
    const auto held = state().heldKeys.extract(key);
    if ((held ? held.mapped() : presentReceiver()) == Receiver::Root) {
        Display::root().dispatchEvent(KeyEvent(KeyEvent::UP, key));
        return;
    }
    // A swipe stands for a whole press with a key-up alone.
    if (!held)
        Keypad::keyDown(key, false);
    Keypad::keyUp(key);
}

void Input::type(const QString& text) {
    Keypad::type(text);
}

void Input::backspace() {
    Keypad::backspace();
}

void Input::pointerDown(QPointF position) {
    const Ref<Element> target = pointAt(position);
    // Stored before `DOWN` goes out, so that a target moved by its handler counts as dragged.
    state().press = Press{target, target->displayMatrix(), position, Clock::now()};
    bubble(PointerEvent::DOWN, position, target);
}

void Input::pointerMove(QPointF position) {
    bubble(PointerEvent::MOVE, position, pointAt(position));
}

void Input::pointerUp(QPointF position) {
    // Taken out before any dispatch, so that one press gives at most one swipe or click.
    const auto press = std::exchange(state().press, std::nullopt);
    const Ref<Element> target = pointAt(position);
    bubble(PointerEvent::UP, position, target);
    if (!press)
        return;
    // A swipe replaces the click. If the pressed element is gone, `innermostHolding` gives null
    // and no click is sent.
    if (const auto swipe = swipeOf(*press, position))
        Display::root().dispatchEvent(*swipe);
    else
        bubble(PointerEvent::CLICK, position, innermostHolding(press->target, target));
}

void Input::activate() {
    Display::root().dispatchEvent(Event(Display::ACTIVATE));
}

void Input::deactivate() {
    Display::root().dispatchEvent(Event(Display::DEACTIVATE));
}

void Input::requestClose() {
    Display::root().dispatchEvent(Event(Display::CLOSE));
}
