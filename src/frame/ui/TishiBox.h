#pragma once

#include "platform/display/Container.h"

/// The prompt box: the panda with one line of text, over a veil of its own when `alp` is set.
class TishiBox : public Container {
public:
    explicit TishiBox(const QString& str, bool alp = true);

    /// False when the library has no clip for the box.
    bool isComplete() const { return numChildren() > 0; }
};
