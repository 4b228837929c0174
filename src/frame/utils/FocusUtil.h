#pragma once

#include "platform/display/Container.h"

/// The one focus marker, a hand. It is a child of the element that it points at, and moves and hides with it.
class FocusUtil {
public:
    static constexpr double DEFAULT_SCALE = 0.8;

    /// A negative offset puts the hand inside the target's right or bottom edge.
    static void setFocus(Container* target, double offsetX = -1, double offsetY = -1);
    static void removeFocus();
    static bool isFocus(const Element* target) { return target && target == _target.get(); }

    static inline Weak<Container> _target;
    /// The scale of the next hand, which is made after `removeFocus`.
    static inline double _scale = DEFAULT_SCALE;
    static inline Ref<Element> _focusObj;
};
