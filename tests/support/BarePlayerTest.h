#pragma once

#include "support/PlayerTest.h"

/// The running shell without its start screen, for a test that opens scenes and views itself.
class BarePlayerTest : public PlayerTest {
protected:
    BarePlayerTest() {
        options.bare = true;
        driver();
    }
};
