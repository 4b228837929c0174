#pragma once

#include "platform/input/InputEvents.h"

#include <QTimer>

#include <optional>
#include <set>

/// Passes a window's keys to `Input`. The window system sends a held key as release-press pairs and does not
/// reliably mark them, so a release waits a moment and is dropped when the same key comes down again.
/// Internal to the platform.
class HeldKeys {
public:
    /// `released` is called after every key-up, which comes later than its event.
    explicit HeldKeys(std::function<void()> released);

    /// `time` is the window system's, in milliseconds.
    void press(Key key, quint64 time);
    void release(Key key, quint64 time);
    /// Sends the release that waits, if one does.
    void flush();
    void releaseAll();

private:
    struct Release {
        Key key;
        quint64 time;
        int ticks = 0;
    };

    std::function<void()> _released;
    std::set<Key> _held;
    std::optional<Release> _waiting;
    QTimer _timer;
};
