#include "platform/core/Clock.h"

#include "platform/core/Loop.h"
#include "platform/core/Run.h"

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

constexpr int kPhaseCount = 4;

struct Schedule {
    qint64 frame = 0;
    std::optional<QDateTime> origin;
    std::multimap<qint64, Entry> timers;
    std::array<std::vector<Entry>, kPhaseCount> perFrame;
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
        timers.erase(timers.begin());
        const Action action = entry->action;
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
    std::erase_if(entries, [](const Entry& entry) { return !entry->action; });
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

void Clock::advance(int milliseconds) {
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
    _entry = addTimer(milliseconds, std::max(milliseconds, 1), std::move(action));
}

void Timer::everyFrame(Action action, Clock::Phase phase) {
    stop();
    _entry = std::make_shared<Entry>(Entry{std::move(action), 0, Clock::frame() + 1});
    schedule().perFrame[static_cast<size_t>(phase)].push_back(_entry);
}

void Timer::stop() {
    if (const auto entry = std::exchange(_entry, nullptr))
        entry->action = nullptr;
}

bool Timer::running() const {
    return _entry && _entry->action;
}
