#pragma once

#include "platform/core/Callback.h"

#include <QDateTime>

#include <optional>

/// The one clock behind timers, tweens, timelines, dates and sound positions. It moves a frame at a time:
/// the window steps it in real time, tests step it by hand.
namespace Clock {

constexpr int kFrameRate = 30;

/// The order of things within a frame, after its timers, among them the ends of sounds, have fired.
enum class Phase { Timelines, Tweens, Logic };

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

/// For a clock that sleeps while nothing is due. Whether anything is called every frame.
bool callsEveryFrame();
/// The frame in which the latest call every frame was started.
qint64 everyFrameStarted();
/// The first frame in which a timer is due; none without timers.
std::optional<qint64> nextTimerFrame();
/// Passes over at most `most` of the coming frames in which nothing is due, without running them, and gives
/// their number. Time moves on as it would have: a timer keeps its frame.
qint64 passQuiet(qint64 most);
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
