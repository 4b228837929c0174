#pragma once

#include "platform/display/Element.h"

/// The properties that a tween moves; the others are left alone.
struct TweenValues {
    std::optional<double> x, y, scaleX, scaleY, rotation, rotationX, alpha, width, height;
};

/// Moves an element's properties over time. An element has one tween at most: a new one removes the one
/// that runs, whose `done` is then never called. A tween ends with its element.
namespace Tween {

void to(Element* element, double seconds, const TweenValues& goal, Action done = {}, Ease ease = Ease::Out);
/// Jumps to `start` and moves back to the present values.
void from(Element* element, double seconds, const TweenValues& start, Action done = {},
          Ease ease = Ease::Out);

bool running(const Element* element);
/// Leaves the element where it is.
void remove(const Element* element);
void removeAll();

} // namespace Tween
