#pragma once

#include "platform/core/Events.h"

#include <QPointF>

class Element;

/// The keys of the remote control.
enum class Key {
    Ok = 13,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Menu = 16777234,
    Back = 16777238,
};

/// Dispatched on the display root. A held key gives repeated key-downs and one key-up.
struct KeyEvent : Event {
    static constexpr EventType<KeyEvent> DOWN{"keyDown"};
    static constexpr EventType<KeyEvent> UP{"keyUp"};

    KeyEvent(EventType<KeyEvent> type, Key keyCode) : Event(type), keyCode(keyCode) {}

    bool isDown() const { return is(DOWN); }
    bool isUp() const { return is(UP); }
    /// Keeps the device from acting on the key itself.
    void preventDefault() const { defaultPrevented = true; }

    Key keyCode;
    mutable bool defaultPrevented = false;
};

/// Dispatched on the element under the pointer and then on each of its ancestors. `CLICK` follows an `UP`
/// on the innermost element that holds both the press and the release; `OUT` goes to what the pointer left.
struct PointerEvent : Event {
    static constexpr EventType<PointerEvent> DOWN{"pointerDown"};
    static constexpr EventType<PointerEvent> UP{"pointerUp"};
    static constexpr EventType<PointerEvent> MOVE{"pointerMove"};
    static constexpr EventType<PointerEvent> OUT{"pointerOut"};
    static constexpr EventType<PointerEvent> CLICK{"click"};

    PointerEvent(EventType<PointerEvent> type, QPointF position, Element* target)
        : Event(type), position(position), target(target) {}

    /// In the display's pixels; see `Element::fromDisplay`.
    QPointF position;
    Element* target;
};

/// Dispatched on the display root. One of the offsets is -1 or 1, the other 0.
struct SwipeEvent : Event {
    static constexpr EventType<SwipeEvent> SWIPE{"swipe"};

    SwipeEvent(int offsetX, int offsetY) : Event(SWIPE), offsetX(offsetX), offsetY(offsetY) {}

    int offsetX;
    int offsetY;
};
