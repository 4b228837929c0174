#pragma once

#include "frame/ui/Global.h"
#include "platform/core/Clock.h"

/// The "press again to exit" of the screens from which Back leaves the player.
class ExitConfirmation {
public:
    /// Counts a press of Back. True for the second in a short time; the first shows the toast.
    bool press() {
        if (++_escKeyCnt > 1)
            return true;
        // By the clock, because a toast that is replaced by another never reports its end.
        _lapse.once(kWindow, {Run::owner(), [this] { _escKeyCnt = 0; }});
        Global::alert(Global::STR_EXIT_APP, kWindow);
        return false;
    }

private:
    static constexpr int kWindow = 2000;

    unsigned _escKeyCnt = 0;
    Timer _lapse;
};
