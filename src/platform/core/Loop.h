#pragma once

#include "platform/core/Callback.h"

#include <chrono>

/// The one thread on which all of the player's code runs, and the way back to it.
namespace Loop {

/// Calls `action` after the present event, in the order of posting.
void post(Action action);

/// Runs `work` on the worker thread, after the work queued before it, and then `done` on this one.
/// `work` may touch values only: no `Object`, `Ref` or `Callback`.
void inBackground(std::function<void()> work, Action done);

/// Runs housekeeping on a thread of its own, at the lowest priority, so that it holds up neither the worker's
/// queue nor the first picture, which waits for that queue. `settle` waits for it as for any other job.
void aside(std::function<void()> work);

/// The same for work that has a result.
template <class Result>
void compute(std::function<Result()> work, Callback<void(Result)> done) {
    auto result = std::make_shared<Result>();
    inBackground([result, work = std::move(work)] { *result = work(); },
                 {done.owner(), [result, done] { done(std::move(*result)); }});
}

/// Marks a transfer as under way for as long as it exists, so that `settle` waits for it.
class Activity {
public:
    Activity();
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    ~Activity();

    /// Tells that the transfer is still moving.
    void progressed();
    bool stalled() const;

private:
    std::chrono::steady_clock::time_point _lastProgress;
};

/// Calls everything posted, including what is posted meanwhile.
void runPosted();

/// Waits, at most this long, for the background work queued so far and for what its results start in turn
/// (not for transfers), and delivers the results.
void awaitBackground(std::chrono::milliseconds patience);

/// For a hand-stepped clock: returns when every read, background job and transfer has finished and
/// reported. A transfer that has stalled is left to meet its time-out on the clock.
void settle();

/// A transfer counts as stalled after a real silence so long that a busy machine does not cause it. Whoever
/// has made the server stall can spare `settle` most of that wait.
void expectStalls(bool expected);

/// For a transfer that trickles, which would hold `settle` up for as long as it lasts: while trickles are
/// expected, `settle` waits for no transfer, and only gives the network a moment, so that the clock can be
/// stepped while transfers go on in real time.
void expectTrickles(bool expected);

/// Waits for the worker thread and forgets every callback; part of the end of a run.
void abandon();

} // namespace Loop
