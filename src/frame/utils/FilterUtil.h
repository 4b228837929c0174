#pragma once

#include "platform/display/Element.h"

/// The glow of a focused element and the shadow of a card.
namespace FilterUtil {

inline Filter getFocusFilter(Rgb c = 0xFFFFFF) {
    return Filter::glow(c, 1, 24, 2);
}

inline Filter getFilters(double distance = 8, double angle = 45, Rgb color = 0, double alpha = 0.4) {
    return Filter::dropShadow(distance, angle, color, alpha);
}

} // namespace FilterUtil
