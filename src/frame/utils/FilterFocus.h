#pragma once

#include "frame/utils/FilterUtil.h"

/// The glow focus, on one element at a time. An element that loses it loses all of its filters.
class FilterFocus {
public:
    static void setFocus(Element* target, Rgb color = 0xFFFFFF) {
        if (!target || isFocus(target))
            return;
        removeFocus();
        target->setFilters({FilterUtil::getFocusFilter(color)});
        _glowing = target;
    }

    static void removeFocus() {
        if (Element* glowing = std::exchange(_glowing, {}))
            glowing->setFilters({});
    }

    static bool isFocus(const Element* target) { return target && target == _glowing.get(); }

private:
    static inline Weak<Element> _glowing;
};
