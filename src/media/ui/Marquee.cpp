/*
 * step() moves the field 2 units on or 4 back in a frame, and turn() flips the direction at an end
 * and has start() called again after kRest.
 */
#include "media/ui/Marquee.h"

namespace {

constexpr int kForwardStep = 2, kBackStep = 4;
constexpr int kRest = 1000;

} // namespace

void Marquee::setField(TextField* field) {
    // Setting the same field again keeps its offset.
    if (_field && _field != field)
        _field->setScrollH(0);
    _field = field;
}

void Marquee::start() {
    _timer.everyFrame({this, &Marquee::step});
}

void Marquee::step() {
    if (!_field)
        return;
    _field->setScrollH(_field->scrollH() + (_forward ? kForwardStep : -kBackStep));
    if (_forward ? _field->scrollH() >= _field->maxScrollH() : _field->scrollH() <= kBackStep)
        turn();
}

void Marquee::turn() {
    _forward = !_forward;
    _timer.once(kRest, {this, &Marquee::start});
}
