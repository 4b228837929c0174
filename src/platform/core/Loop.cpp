/*
 * Carries actions and the results of background work back to the application's thread. Work runs
 * on one of two single-thread pools, and its end comes back as a queued Qt event. For a job, that
 * event moves the stored `done` into the posted queue, which `runPosted` empties. `settle` and
 * `awaitBackground` drive the same path by hand, and `abandon` cuts it off at the end of a run.
 */
#include "platform/core/Loop.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <map>

namespace {

using namespace std::chrono_literals;

constexpr auto kStallTime = 10s;
constexpr auto kExpectedStallTime = 1s;
constexpr auto kSettlePoll = 20ms;
constexpr auto kTricklePoll = 1ms;

struct Queues {
    Queues() {
        // With a single thread, jobs run one at a time in the order in which they were queued.
        worker.setMaxThreadCount(1);
        housekeeper.setMaxThreadCount(1);
        housekeeper.setThreadPriority(QThread::IdlePriority);
    }

    std::deque<Action> posted;
    bool wakeUpPending = false;
    bool stallsExpected = false;
    bool tricklesExpected = false;
    std::map<quint64, Action> jobs;
    quint64 lastJob = 0;
    std::vector<const Loop::Activity*> activities;
    QThreadPool worker;
    /// Work put aside, which nothing waits for but `settle`: how much of it is under way, and its thread.
    int asideUnderWay = 0;
    /// Counts the runs abandoned, so that work put aside in one of them reports to no later one.
    int asideEpoch = 0;
    QThreadPool housekeeper;
};

Queues& queues() {
    static auto* instance = new Queues;
    return *instance;
}

// The queued connection defers the function even when the caller is already on the main thread.
// Without an application the function is dropped.
template <class Function>
void onMainThread(Function function) {
    if (auto* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(function), Qt::QueuedConnection);
}

void finishJob(quint64 id) {
    // After `abandon` the job is no longer there, and a late report does nothing.
    if (auto job = queues().jobs.extract(id))
        Loop::post(std::move(job.mapped()));
}

// A stalled transfer does not count, and no transfer does while trickles are expected.
bool somethingUnderWay() {
    return !queues().jobs.empty() || queues().asideUnderWay > 0 ||
           (!queues().tricklesExpected && std::ranges::any_of(queues().activities, [](const auto* activity) {
               return !activity->stalled();
           }));
}

} // namespace

void Loop::post(Action action) {
    queues().posted.push_back(std::move(action));
    // One event serves a whole batch. The flag is cleared only after `runPosted`, because actions
    // posted during it are picked up by its own loop.
    if (!std::exchange(queues().wakeUpPending, true)) {
        onMainThread([] {
            runPosted();
            queues().wakeUpPending = false;
        });
    }
}

void Loop::inBackground(std::function<void()> work, Action done) {
    const quint64 id = ++queues().lastJob;
    // `done` stays here on the main thread and only the id travels with the work, so the worker
    // never touches a callback.
    queues().jobs[id] = std::move(done);
    queues().worker.start([id, work = std::move(work)] {
        work();
        onMainThread([id] { finishJob(id); });
    });
}

void Loop::aside(std::function<void()> work) {
    ++queues().asideUnderWay;
    // The epoch is captured when the work is queued. If `abandon` has raised it by the time the
    // work reports, the count, already reset to 0, is left alone instead of going negative.
    queues().housekeeper.start([work = std::move(work), epoch = queues().asideEpoch] {
        work();
        onMainThread([epoch] {
            if (epoch == queues().asideEpoch)
                --queues().asideUnderWay;
        });
    });
}

Loop::Activity::Activity() {
    progressed();
    queues().activities.push_back(this);
}

Loop::Activity::~Activity() {
    std::erase(queues().activities, this);
}

void Loop::Activity::progressed() {
    _lastProgress = std::chrono::steady_clock::now();
}

// After 3 seconds of silence a transfer is still under way by default, but stalled when stalls are
// expected.
bool Loop::Activity::stalled() const {
    return std::chrono::steady_clock::now() - _lastProgress >
           (queues().stallsExpected ? kExpectedStallTime : kStallTime);
}

void Loop::runPosted() {
    auto& posted = queues().posted;
    while (!posted.empty()) {
        // The action is taken off the queue before it runs, since it may post more or run the
        // queue itself.
        const Action action = std::move(posted.front());
        posted.pop_front();
        action();
        Object::collect();
    }
    Object::collect();
}

void Loop::awaitBackground(std::chrono::milliseconds patience) {
    // One deadline covers all rounds, so jobs started by results do not extend the wait.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    runPosted();
    while (!queues().jobs.empty()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Each job posts its report before its thread counts as done, so after a successful wait
        // the reports are ready to be delivered below.
        if (left.count() <= 0 || !queues().worker.waitForDone(static_cast<int>(left.count())))
            break;
        // The results come back as events to the application.
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
        runPosted();
    }
}

void Loop::settle() {
    runPosted();
    if (queues().jobs.empty() && queues().asideUnderWay == 0 && queues().activities.empty())
        return;

    QTimer poll;
    // The timer wakes the waiting loop below regularly. Without it, a silent transfer would bring
    // no event and its stall would go unnoticed.
    poll.start(queues().tricklesExpected ? kTricklePoll : kSettlePoll);
    // A moment for the transfers, which the clock does not wait for.
    if (queues().tricklesExpected && !queues().activities.empty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    do {
        QCoreApplication::processEvents(somethingUnderWay() ? QEventLoop::WaitForMoreEvents
                                                            : QEventLoop::AllEvents);
        // No Qt event loop is running that would do this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        runPosted();
    } while (somethingUnderWay());
}

void Loop::expectStalls(bool expected) {
    queues().stallsExpected = expected;
}

void Loop::expectTrickles(bool expected) {
    queues().tricklesExpected = expected;
}

// Waiting work is discarded and running work is finished before the jobs are cleared. Job ids are
// not reset, so a report still queued cannot match a job of a later run.
void Loop::abandon() {
    expectStalls(false);
    expectTrickles(false);
    queues().worker.clear();
    queues().worker.waitForDone();
    queues().housekeeper.clear();
    queues().housekeeper.waitForDone();
    queues().jobs.clear();
    queues().asideUnderWay = 0;
    ++queues().asideEpoch;
    queues().posted.clear();
}
