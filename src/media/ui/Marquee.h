#pragma once

#include "platform/core/Clock.h"
#include "platform/text/TextField.h"

/// Scrolls a text that is too long for its field to its end and back, with a rest at either end.
class Marquee : public Object {
public:
    /// The field that scrolled before goes back to its beginning.
    void setField(TextField* field);
    const TextField* field() const { return _field.get(); }
    void start();
    void stop() { _timer.stop(); }

private:
    void step();
    void turn();

    Ref<TextField> _field;
    bool _forward = true;
    Timer _timer;
};
