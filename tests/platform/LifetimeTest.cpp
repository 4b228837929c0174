/*
 * Checks who keeps an object alive, and when callbacks, timers, tweens and background work may
 * still reach it. Callbacks are bound to an owner and fall silent when it goes or drops them,
 * while elements without a holder are destroyed by Object::collect. Most cases set something
 * going, change or destroy a party to it, and then move the clock or wait for the background to
 * see what still arrives. The timer cases rest on a clock that moves only in whole frames, thirty
 * to the second.
 */
#include "platform/core/Loop.h"
#include "platform/display/Display.h"
#include "platform/display/Tween.h"
#include "platform/input/Input.h"
#include "support/PlatformTest.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <atomic>

using testing::ElementsAre;

namespace {

/// Takes itself off the display when told to, and then goes on using its members.
struct SelfRemover : Container {
    explicit SelfRemover(int& calls) : calls(calls) {}

    // The collection in the middle would destroy an element that nobody holds, so whoever calls
    // back has to hold it until this returns. Otherwise the last line would write to members
    // already destroyed.
    void leave() {
        removeFromParent();
        Object::collect();
        notes.push_back(++calls);
    }

    int& calls;
    std::vector<int> notes;
    Timer timer;
};

constexpr EventType<Event> kPing{"ping"};

} // namespace

class LifetimeTest : public PlatformTest {};

TEST_F(LifetimeTest, AnElementMayDestroyItselfInAnyOfItsCallbacks) {
    // Each entry arms one kind of callback with the element as its owner, and each leads to the
    // same method.
    const std::map<std::string, std::function<void(SelfRemover*)>> triggers{
        {"key", [](auto* e) { Display::root().addEventListener(KeyEvent::UP, e, &SelfRemover::leave); }},
        {"tween",
         [](auto* e) {
             Tween::to(e, 0.1, {.x = 5}, {e, &SelfRemover::leave});
         }},
        {"load",
         [](auto* e) {
             Files::fetch("qiko.ini", {e, &SelfRemover::leave});
         }},
        {"timer",
         [](auto* e) {
             e->timer.repeat(5, {e, &SelfRemover::leave});
         }},
        {"frame",
         [](auto* e) {
             e->timer.everyFrame({e, &SelfRemover::leave});
         }},
    };
    for (const auto& [name, arm] : triggers) {
        int calls = 0;
        const Weak<SelfRemover> element = Display::root().addNew<SelfRemover>(calls);
        arm(element);
        // One round is long enough for every trigger, the longest being the tween of 100
        // milliseconds. The second shows that none calls again.
        for (int round = 0; round < 2; ++round) {
            Input::keyDown(Key::Ok);
            Input::keyUp(Key::Ok);
            Clock::advance(200);
        }
        EXPECT_EQ(calls, 1) << name;
        // The weak reference does not keep the element, so it is empty once the last hold has been
        // let go.
        EXPECT_EQ(element.get(), nullptr) << name;
    }
}

TEST_F(LifetimeTest, CallbacksGoWithTheirOwnerOrWhenItDropsThem) {
    int calls = 0;
    auto gone = make<Object>();
    const auto dropping = make<Object>();
    // Four callbacks are made here, a delayed one and a background one for each owner, and none of
    // them may run.
    for (Object* owner : {gone.get(), dropping.get()}) {
        Clock::after(10, {owner, [&] { ++calls; }});
        Loop::inBackground([] {}, {owner, [&] { ++calls; }});
    }
    gone = nullptr;
    dropping->dropCallbacks();
    // Dropping callbacks ends only those given before. This one, given later to the same owner,
    // must run, so the sum is exactly 100.
    Clock::after(10, {dropping.get(), [&] { calls += 100; }});
    Clock::advance(100);
    EXPECT_EQ(calls, 100);
}

TEST_F(LifetimeTest, WaitingForTheBackgroundDeliversWhatWasAskedAndWhatThatAskedInTurnButNotForLong) {
    std::vector<int> delivered;
    // The work itself is empty; what counts is that its callback asks for more, and the wait must
    // cover that second delivery too.
    Loop::inBackground([] {}, {Run::owner(), [&] {
                                   delivered.push_back(1);
                                   Loop::inBackground([] {}, {Run::owner(), [&] { delivered.push_back(2); }});
                               }});
    Loop::awaitBackground(std::chrono::seconds(10));
    EXPECT_EQ(delivered, (std::vector{1, 2}));

    // The work takes 500 milliseconds and the wait allows 20, so the wait has to return
    // empty-handed, and the callback comes only with the settling below.
    Loop::inBackground([] { QThread::msleep(500); }, {Run::owner(), [&] { delivered.push_back(3); }});
    QElapsedTimer waited;
    waited.start();
    Loop::awaitBackground(std::chrono::milliseconds(20));
    EXPECT_LT(waited.elapsed(), 400);
    EXPECT_EQ(delivered.size(), 2U);
    Loop::settle();
    EXPECT_EQ(delivered.size(), 3U);
}

TEST_F(LifetimeTest, HousekeepingHoldsUpNeitherTheLoadsNorTheWaitForThemButSettlingWaitsForIt) {
    // These flags are shared between the background thread and this one, hence atomic.
    std::atomic<bool> release = false, swept = false;
    Loop::aside([&] {
        while (!release)
            QThread::msleep(1);
        swept = true;
    });
    bool loaded = false;
    Loop::inBackground([] {}, {Run::owner(), [&] { loaded = true; }});
    QElapsedTimer waited;
    waited.start();
    Loop::awaitBackground(std::chrono::seconds(10));
    EXPECT_TRUE(loaded);
    // The wait may last ten seconds but must not use them up: the housekeeping is still held back
    // here, so returning early shows that it was not waited for.
    EXPECT_LT(waited.elapsed(), 5000);

    // The timer fires only while settling runs the event loop. Had settling not waited for the
    // housekeeping, swept would still be false.
    QTimer::singleShot(50, [&] { release = true; });
    Loop::settle();
    EXPECT_TRUE(swept);
}

TEST_F(LifetimeTest, AChildSurvivesAMoveAndTheEndOfItsParent) {
    auto first = make<Container>();
    auto second = make<Container>();
    Element* child = first->addNew<Container>();
    // For a moment no parent holds the child. It lives on because destruction waits for the
    // collection, which comes after the second parent has taken it.
    first->removeChild(child);
    second->addChild(child);
    Object::collect();

    const Ref<Element> held = second->childAt(0);
    second = nullptr;
    Object::collect();
    EXPECT_EQ(held->parent(), nullptr);
    held->setX(3);
    // A container cannot become its own child, and the call says so by returning false.
    EXPECT_FALSE(first->addChildAt(first, 0));
}

TEST_F(LifetimeTest, ListenersMayChangeWhileAnEventIsDelivered) {
    const auto source = make<EventSource>();
    const auto other = make<Object>();
    std::vector<std::string> heard;
    source->addEventListener(kPing, source.get(), [&] {
        heard.push_back("first");
        // The change is made in the middle of a delivery. The listener removed here must not hear
        // even the event under way, and the one added hears only the next, so the two dispatches
        // give one entry each.
        source->removeEventListener(kPing, source);
        source->removeEventListener(kPing, other);
        source->addEventListener(kPing, other.get(), [&] { heard.push_back("added"); });
    });
    source->addEventListener(kPing, other.get(), [&] { heard.push_back("removed"); });
    source->dispatchEvent(Event(kPing));
    source->dispatchEvent(Event(kPing));
    EXPECT_THAT(heard, ElementsAre("first", "added"));
}

TEST_F(LifetimeTest, TimersKeepTheirPeriodWhateverTheFrames) {
    int fast = 0, slow = 0;
    Timer fastTimer, slowTimer;
    fastTimer.repeat(10, {Run::owner(), [&] { ++fast; }});
    slowTimer.repeat(450, {Run::owner(), [&] { ++slow; }});
    Clock::advance(9000);
    // A frame lasts about 33 milliseconds, so the fast timer has to fire several times in one
    // frame to reach 9000 / 10 = 900 calls.
    EXPECT_EQ(fast, 900);
    EXPECT_EQ(slow, 20);
    EXPECT_EQ(Clock::dateTime().time(), QTime(9, 0, 9));
}

TEST_F(LifetimeTest, PassingOverQuietFramesKeepsEveryTimerOnItsFrameButStopsForCallsEveryFrame) {
    // Three seconds, stepped frame by frame or as a window at rest steps them.
    const auto run = [this](bool passing) {
        restartRun();
        std::vector<qint64> fired;
        Timer once, repeating, stopped;
        once.once(1000, {Run::owner(), [&] { fired.push_back(Clock::now()); }});
        repeating.repeat(450, {Run::owner(), [&] { fired.push_back(Clock::now()); }});
        stopped.once(100, {Run::owner(), [] { FAIL(); }});
        stopped.stop();
        int steps = 0;
        for (const qint64 last = Clock::frame() + 3 * Clock::kFrameRate; Clock::frame() < last; ++steps) {
            // Quiet frames are passed up to the one before the last, so that the step below always
            // has a frame left to take.
            if (passing)
                Clock::passQuiet(last - Clock::frame() - 1);
            Clock::step();
        }
        return std::pair(fired, steps);
    };
    const auto [everyFrame, frames] = run(false);
    const auto [passed, steps] = run(true);
    // A timer fires on the first frame at or after its time. 450 falls between frames 13 and 14,
    // so it fires at 466, while 900 is exactly frame 27. The delay does not add up: the third call
    // is due at 1350 and comes at 1366.
    EXPECT_THAT(everyFrame, ElementsAre(466, 900, 1000, 1366, 1800, 2266, 2700));
    EXPECT_EQ(passed, everyFrame);
    EXPECT_EQ(frames, 90);
    // One for each frame in which a timer fired, and the last.
    EXPECT_EQ(steps, 8);

    Timer ticker;
    ticker.everyFrame({Run::owner(), [] {}});
    // A timer that wants every frame leaves none to pass over; once it is stopped, all ten can be
    // passed.
    EXPECT_EQ(Clock::passQuiet(10), 0);
    ticker.stop();
    EXPECT_EQ(Clock::passQuiet(10), 10);
}

TEST_F(LifetimeTest, ANewTweenSilencesTheOneThatRuns) {
    const auto element = make<Container>();
    std::vector<std::string> done;
    Tween::to(element, 1, {.x = 100}, {element.get(), [&] { done.push_back("replaced"); }});
    Clock::advance(500);
    // Half the time has brought three quarters of the way, since the default ease slows down
    // towards its end.
    EXPECT_DOUBLE_EQ(element->x(), 75);

    Tween::from(element, 0.4, {.y = 50}, {element.get(), [&] { done.push_back("second"); }}, Ease::Overshoot);
    // A tween from a value sets that value at once and then returns to where the element was, here
    // 0.
    EXPECT_DOUBLE_EQ(element->y(), 50);
    Clock::advance(260);
    // The overshoot carries y beyond its goal before it settles.
    EXPECT_LT(element->y(), 0);
    Clock::advance(2000);
    // The second tween moves only y, yet the first is stopped altogether: x stays at 75 and its
    // end is never reported.
    EXPECT_EQ(element->position(), QPointF(75, 0));
    EXPECT_THAT(done, ElementsAre("second"));
}
