#pragma once

#include "platform/core/Callback.h"

#include <QDateTime>

/// The one clock behind timers, tweens, timelines, dates and sound positions. It moves a frame at a time:
/// the window steps it in real time, tests step it by hand.
namespace Clock {

constexpr int kFrameRate = 30;

/// The order of things within a frame, after its timers have fired.
enum class Phase { Sound, Timelines, Tweens, Logic };

/// Frames since the run began.
qint64 frame();
/// Milliseconds since the run began.
qint64 now();

/// The local date and time: the machine's, or after `setDateTime` one that moves with the frames.
QDateTime dateTime();
void setDateTime(const QDateTime& dateTime);

/// Calls `action` once after that many milliseconds. Use a `Timer` for a call that may be cancelled.
void after(int milliseconds, Action action);

/// Runs one frame's logic.
void step();
/// Steps through that much time, letting reads and transfers finish before every frame.
void advance(int milliseconds);

} // namespace Clock

/// A one-shot, repeating or per-frame call, kept as a member. Starting it again replaces the earlier
/// call; it ends with `stop`, with its destruction and with the action's owner. Timers fire on the first
/// frame at or after their time, several times in one frame if the period is shorter than a frame.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void once(int milliseconds, Action action);
    void repeat(int milliseconds, Action action);
    /// The first call comes in the next frame.
    void everyFrame(Action action, Clock::Phase phase = Clock::Phase::Logic);
    void stop();
    bool running() const;

    struct Entry;

private:
    std::shared_ptr<Entry> _entry;
};
