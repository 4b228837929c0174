#include "platform/device/HeldKeys.h"

#include "platform/core/Loop.h"
#include "platform/input/Input.h"

namespace {

constexpr int kReleaseDelay = 20;
/// The delay is counted in ticks, so that a press which arrived during a long frame is read before it ends.
constexpr int kTicks = 2;

} // namespace

HeldKeys::HeldKeys(std::function<void()> released) : _released(std::move(released)) {
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.callOnTimeout([this] {
        if (_waiting && ++_waiting->ticks >= kTicks)
            flush();
    });
}

void HeldKeys::press(Key key, quint64 time) {
    // Two real presses are also read back to back when the player was busy; their times tell them apart.
    if (_waiting && _waiting->key == key && time - _waiting->time <= kReleaseDelay)
        _waiting.reset();
    flush();
    _held.insert(key);
    Input::keyDown(key);
    Loop::runPosted();
}

void HeldKeys::release(Key key, quint64 time) {
    flush();
    if (_held.contains(key)) {
        _waiting = Release{key, time};
        _timer.start(kReleaseDelay / kTicks);
    }
}

void HeldKeys::flush() {
    _timer.stop();
    if (const auto release = std::exchange(_waiting, std::nullopt)) {
        _held.erase(release->key);
        Input::keyUp(release->key);
        Loop::runPosted();
        _released();
    }
}

void HeldKeys::releaseAll() {
    while (!_held.empty()) {
        release(*_held.begin(), 0);
        flush();
    }
}
