/*
 * Keeps the run's schedule: a frame counter, timers sorted by due time and a list of per-frame
 * calls for each phase. A step raises the counter, fires due timers, walks the phases in order and
 * then runs posted work. A Timer shares its entry with the schedule and cancels it by emptying the
 * action; the schedule discards the entry later. Quiet frames can be skipped by raising the
 * counter alone.
 */
#include "platform/core/Clock.h"

#include "platform/core/Loop.h"
#include "platform/core/Run.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

struct Timer::Entry {
    Action action;
    int period = 0;
    qint64 firstFrame = 0;
};

namespace {

using Entry = std::shared_ptr<Timer::Entry>;

constexpr int kPhaseCount = static_cast<int>(Clock::Phase::Logic) + 1;

struct Schedule {
    qint64 frame = 0;
    // The date and time at frame 0, once one has been set.
    std::optional<QDateTime> origin;
    std::multimap<qint64, Entry> timers;
    std::array<std::vector<Entry>, kPhaseCount> perFrame;
    qint64 everyFrameStarted = 0;
};

Schedule& schedule() {
    return perRun<Schedule>();
}

Entry addTimer(int delay, int period, Action action) {
    auto entry = std::make_shared<Timer::Entry>(Timer::Entry{std::move(action), period});
    // Never in this frame, or a timer that starts itself again would not let the frame end.
    schedule().timers.emplace(Clock::now() + std::max(delay, 1), entry);
    return entry;
}

void fireTimers() {
    auto& timers = schedule().timers;
    while (!timers.empty() && timers.begin()->first <= Clock::now()) {
        const auto [due, entry] = *timers.begin();
        // Removed before the call, because the action may itself add timers.
        timers.erase(timers.begin());
        const Action action = entry->action;
        // Counted from the due time, not from now, so delays do not add up: a period of 10 ms
        // fires for 10, 20 and 30 in the frame at 33 ms. Rescheduling before the call lets the
        // action stop its own timer.
        if (action && entry->period > 0)
            timers.emplace(due + entry->period, entry);
        else
            entry->action = nullptr;
        action();
    }
}

void callPerFrame(std::vector<Entry>& entries) {
    // By index and with a copy of the entry, because an action may add entries and so move the others.
    for (size_t i = 0; i < entries.size(); ++i) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        if (const Entry entry = entries[i]; entry->firstFrame <= Clock::frame())
            entry->action();
    }
    // Left until after the loop, since erasing within it would shift the indexes. It also drops
    // calls whose owner has gone.
    std::erase_if(entries, [](const Entry& entry) { return !entry->action; });
}

/// The first frame whose time is at or after these milliseconds.
qint64 frameAt(qint64 milliseconds) {
    // Rounds up to match `now`, which rounds down: 66 ms is frame 2, while 67 ms has to wait for
    // frame 3.
    return (milliseconds * Clock::kFrameRate + 999) / 1000;
}

} // namespace

qint64 Clock::frame() {
    return schedule().frame;
}

qint64 Clock::now() {
    return frame() * 1000 / kFrameRate;
}

QDateTime Clock::dateTime() {
    const auto& origin = schedule().origin;
    return origin ? origin->addMSecs(now()) : QDateTime::currentDateTime();
}

void Clock::setDateTime(const QDateTime& dateTime) {
    // Takes off the time already run, so that `dateTime` gives exactly this value in the current
    // frame.
    schedule().origin = dateTime.addMSecs(-now());
}

void Clock::after(int milliseconds, Action action) {
    addTimer(milliseconds, 0, std::move(action));
}

void Clock::step() {
    ++schedule().frame;
    fireTimers();
    for (auto& entries : schedule().perFrame)
        callPerFrame(entries);
    Loop::runPosted();
}

bool Clock::callsEveryFrame() {
    return std::ranges::any_of(schedule().perFrame, [](const std::vector<Entry>& entries) {
        return std::ranges::any_of(entries, [](const Entry& entry) { return bool(entry->action); });
    });
}

qint64 Clock::everyFrameStarted() {
    return schedule().everyFrameStarted;
}

std::optional<qint64> Clock::nextTimerFrame() {
    // A stopped timer stays in the schedule until its time, and is passed over.
    for (const auto& [due, entry] : schedule().timers) {
        if (entry->action)
            return std::max(frame() + 1, frameAt(due));
    }
    return std::nullopt;
}

qint64 Clock::passQuiet(qint64 most) {
    if (most <= 0 || callsEveryFrame())
        return 0;
    qint64 last = frame() + most;
    // Stops one frame short, so that the next step fires the timer: at frame 10 with a timer for
    // 15, at most 4 frames are passed.
    if (const auto timer = nextTimerFrame())
        last = std::min(last, *timer - 1);
    const qint64 passed = std::max<qint64>(0, last - frame());
    schedule().frame += passed;
    return passed;
}

void Clock::advance(int milliseconds) {
    // Whole frames are stepped, so the end may be overrun: 50 ms from the start takes two frames,
    // to 66 ms.
    const qint64 end = now() + milliseconds;
    Loop::settle();
    while (now() < end) {
        step();
        Loop::settle();
    }
}

void Timer::once(int milliseconds, Action action) {
    stop();
    _entry = addTimer(milliseconds, 0, std::move(action));
}

void Timer::repeat(int milliseconds, Action action) {
    stop();
    // At least 1, because a period of 0 marks a one-shot timer.
    _entry = addTimer(milliseconds, std::max(milliseconds, 1), std::move(action));
}

void Timer::everyFrame(Action action, Clock::Phase phase) {
    stop();
    // Without the first frame, a call started during a step could already run in that same step,
    // if its phase is still to come or under way.
    _entry = std::make_shared<Entry>(Entry{std::move(action), 0, Clock::frame() + 1});
    schedule().everyFrameStarted = Clock::frame();
    schedule().perFrame[static_cast<size_t>(phase)].push_back(_entry);
}

void Timer::stop() {
    if (const auto entry = std::exchange(_entry, nullptr))
        entry->action = nullptr;
}

bool Timer::running() const {
    // Also false once the action's owner has gone, even without a stop.
    return _entry && _entry->action;
}
