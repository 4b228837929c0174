/*
 * Moves numeric properties of elements a step further on each frame, from start values to goal
 * values. `to` and `from` fill both sets for the same properties and hand them to `start`, which
 * clears any earlier motion of the element, applies the first values at once and adds a `Motion`
 * to the per-run list. `tick` then applies the eased share until the frames are used up, and calls
 * `done`. Clearing a motion's weak element is what ends it; `tick` drops such entries later.
 */
#include "platform/display/Tween.h"

#include "platform/core/Clock.h"
#include "platform/core/Run.h"

#include <algorithm>

namespace {

struct Property {
    std::optional<double> TweenValues::*value;
    double (Element::*get)() const;
    void (Element::*set)(double);
};

// A member of `TweenValues` that is not listed here would be ignored by `apply` and `valuesOf`
// alike.
constexpr Property kProperties[] = {
    {&TweenValues::x, &Element::x, &Element::setX},
    {&TweenValues::y, &Element::y, &Element::setY},
    {&TweenValues::scaleX, &Element::scaleX, &Element::setScaleX},
    {&TweenValues::scaleY, &Element::scaleY, &Element::setScaleY},
    {&TweenValues::rotation, &Element::rotation, &Element::setRotation},
    {&TweenValues::rotationX, &Element::rotationX, &Element::setRotationX},
    {&TweenValues::alpha, &Element::alpha, &Element::setAlpha},
    {&TweenValues::width, &Element::width, &Element::setWidth},
    {&TweenValues::height, &Element::height, &Element::setHeight},
};

struct Motion {
    Weak<Element> element;
    TweenValues start, goal;
    qint64 firstFrame;
    qint64 frames;
    Ease ease;
    Action done;

    // Needs a start value for each property that `goal` names; `valuesOf` ensures this by filling
    // just those that its second argument names.
    void apply(double share) const {
        for (const Property& property : kProperties) {
            if (const auto& end = goal.*property.value)
                (element.get()->*property.set)(std::lerp(*(start.*property.value), *end, share));
        }
    }
};

class Motions : public Object {
public:
    void add(Motion motion) {
        list.push_back(std::make_shared<Motion>(std::move(motion)));
        if (!_ticker.running())
            _ticker.everyFrame({this, &Motions::tick}, Clock::Phase::Tweens);
    }

    std::vector<std::shared_ptr<Motion>> list;

private:
    void tick() {
        // Works on a copy, since `done` may start a tween and so grow `list`. The motions
        // themselves are shared, so one that an earlier `done` removed is found cleared here and
        // skipped.
        for (const auto& motion : std::vector(list)) {
            const qint64 passed = Clock::frame() - motion->firstFrame;
            if (!motion->element)
                continue;
            if (passed < motion->frames) {
                // With 10 frames from frame 100, frame 105 gives 0.5 before easing and frame 110
                // ends the motion.
                motion->apply(eased(motion->ease, static_cast<double>(passed) / motion->frames));
                continue;
            }
            motion->apply(1);
            // Cleared before `done`, so that `running` is already false there and a follow-up
            // tween is not taken for this one.
            motion->element = {};
            motion->done();
        }
        std::erase_if(list, [](const auto& motion) { return !motion->element; });
        if (list.empty())
            _ticker.stop();
    }

    Timer _ticker;
};

/// The element's present values of the properties that `wanted` names.
TweenValues valuesOf(const Element& element, const TweenValues& wanted) {
    TweenValues values;
    for (const Property& property : kProperties) {
        if (wanted.*property.value)
            values.*property.value = (element.*property.get)();
    }
    return values;
}

void start(Element* element, double seconds, const TweenValues& from, const TweenValues& to, Action done,
           Ease ease) {
    Tween::remove(element);
    // At least one frame, even for a duration of zero.
    const qint64 frames = std::max(1LL, std::llround(seconds * Clock::kFrameRate));
    Motion motion{element, from, to, Clock::frame(), frames, ease, std::move(done)};
    motion.apply(0);
    perRun<Motions>().add(std::move(motion));
}

} // namespace

void Tween::to(Element* element, double seconds, const TweenValues& goal, Action done, Ease ease) {
    if (element)
        start(element, seconds, valuesOf(*element, goal), goal, std::move(done), ease);
}

void Tween::from(Element* element, double seconds, const TweenValues& from, Action done, Ease ease) {
    // If a tween runs, the goal is where the element stands now, not where that tween was heading.
    if (element)
        start(element, seconds, from, valuesOf(*element, from), std::move(done), ease);
}

bool Tween::running(const Element* element) {
    // Without the null test, null would match motions that are cleared but not yet dropped.
    return element && std::ranges::any_of(perRun<Motions>().list,
                                          [&](const auto& motion) { return motion->element == element; });
}

void Tween::remove(const Element* element) {
    for (const auto& motion : perRun<Motions>().list) {
        if (motion->element == element)
            motion->element = {};
    }
}

void Tween::removeAll() {
    for (const auto& motion : perRun<Motions>().list)
        motion->element = {};
}
