#pragma once

#include "platform/display/Display.h"

/// How many cells show the flag of what is not yet studied.
inline int flagsShown(const Element& within = Display::root()) {
    if (!within.drawn())
        return 0;
    int count = within.name() == "dot" ? 1 : 0;
    for (const auto& child : within.children())
        count += flagsShown(*child);
    return count;
}
