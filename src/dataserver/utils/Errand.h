#pragma once

#include "platform/core/Object.h"

/// Work that goes on when whoever started it has gone: the run holds it from its start to its end.
class Errand : public Object {
protected:
    void beginErrand();
    /// Also silences whatever the errand was still waiting for.
    void endErrand();
};
