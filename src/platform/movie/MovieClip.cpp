/*
 * Plays movie timelines as trees of display elements. The constructor makes one slot for each
 * placement, nesting further clips where a placement refers to another timeline, and all of them
 * share one MovieAssets. While the playhead runs, tick turns clock steps into frames and calls
 * show, which updates the slots still in the clip: whether they are drawn, their pose, and the
 * frame of a child that follows its parent. Sounds are derived from the current frame, so
 * keepSoundsInStep runs after show. What silence forgets, the next keepSoundsInStep treats as new.
 */
#include "platform/movie/MovieClip.h"

#include "platform/core/Run.h"
#include "platform/io/Files.h"
#include "platform/movie/GraphicView.h"
#include "platform/text/TextField.h"

#include <map>

using namespace movie;

namespace {

/// A sound that has drifted further than this from its timeline, in milliseconds, is put back in step.
constexpr double kMostDrift = 400;
/// A sound that is due since less than this is played from its beginning.
constexpr double kLateStart = 70;

// Holds one MovieAssets for each library clip, so that its instances share one decoded movie.
struct Library {
    std::map<QString, std::shared_ptr<MovieAssets>> byClassName;
};

// The keys must be sorted by frame and not empty. Before the first key its pose holds, and from
// the last key on that one's.
Pose poseAt(const std::vector<Keyframe>& keys, int frame) {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
    if (next == keys.begin())
        return next->pose;
    const Keyframe& last = *std::prev(next);
    if (next == keys.end())
        return last.pose;

    // The easing belongs to the key being approached. Between keys at frames 10 and 20, frame 15
    // passes 0.5 to eased. The divisor is never zero, since next lies past `frame` and last does
    // not.
    const double share = eased(next->ease, double(frame - last.frame) / (next->frame - last.frame));
    Pose pose;
    for (const auto part :
         {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha, &Pose::reveal})
        pose.*part = std::lerp(last.pose.*part, next->pose.*part, share);
    return pose;
}

/// The first frame of the range that shows a placement at `frame`; none when it does not show.
std::optional<int> entryOf(const Placement& placement, int frame) {
    // No ranges means that the placement shows in every frame, as if entered at frame 1.
    if (placement.frames.empty())
        return 1;
    for (const FrameRange& range : placement.frames) {
        if (range.first <= frame && frame <= range.last)
            return range.first;
    }
    return std::nullopt;
}

Ref<TextField> makeField(const Field& field) {
    auto view = make<TextField>(field.format, field.text);
    view->setSize(field.size.width(), field.size.height());
    view->setWordWrap(field.wordWrap);
    view->setCenteredVertically(field.centeredVertically);
    view->setOverflow(field.overflow);
    return view;
}

} // namespace

// A placement with the element made for it. The placement lies in the movie that _assets keeps
// alive; clip and graphic own nothing and point to what element holds.
struct MovieClip::Slot {
    const Placement* placement;
    Ref<Element> element;
    // The element again, when it is of that kind.
    MovieClip* clip = nullptr;
    GraphicView* graphic = nullptr;

    // The parent sets the frame of such a clip and looks after its sounds, so makeSlot does not
    // start its playhead.
    bool follows() const { return clip && placement->follow != Placement::Follow::None; }
};

/// The cues that are under way, by their index. One that has ended stays until the playhead leaves it.
struct MovieClip::Soundtrack {
    // A cue listed here is not started again unless it has drifted, even when its sound has ended.
    std::map<size_t, Playback> started;
};

Ref<MovieClip> MovieClip::fromBytes(const QByteArray& bytes) {
    return fromMovie(decode(bytes));
}

Ref<MovieClip> MovieClip::fromMovie(std::shared_ptr<const Movie> movie) {
    return movie ? root(std::make_shared<MovieAssets>(std::move(movie))) : nullptr;
}

void MovieClip::load(const QString& location, Callback<void(Ref<MovieClip>)> done) {
    // A failed fetch and bytes that do not decode both reach `done` as null.
    Files::fetch(location,
                 {done.owner(), [done](const Bytes& bytes) { done(bytes ? fromBytes(*bytes) : nullptr); }});
}

Ref<MovieClip> MovieClip::fromLibrary(const QString& className) {
    auto& assets = perRun<Library>().byClassName[className];
    // A failed decode leaves this entry null, so the next call for the same name reads the file
    // again.
    if (!assets) {
        auto movie = decode(Files::read("data/library/" + className + ".swf").value_or(QByteArray()));
        if (!movie)
            return nullptr;
        assets = std::make_shared<MovieAssets>(std::move(movie));
    }
    return root(assets);
}

Ref<MovieClip> MovieClip::root(const std::shared_ptr<MovieAssets>& assets) {
    // The root is the last timeline of the movie. The constructor starts no playhead for the clip
    // itself, so that is done here.
    auto clip = Ref<MovieClip>::adopt(new MovieClip(assets, assets->movie().timelines.back()));
    clip->start();
    return clip;
}

// makeSlot constructs nested clips in turn, so the whole tree exists when this returns. _timeline
// refers into the movie and stays valid only as long as _assets holds it.
MovieClip::MovieClip(std::shared_ptr<MovieAssets> assets, const Timeline& timeline)
    : _assets(std::move(assets)), _timeline(timeline), _soundtrack(std::make_unique<Soundtrack>()),
      _frame(1) {
    for (const Placement& placement : timeline.placements) {
        Slot& slot = _slots.emplace_back(makeSlot(placement));
        slot.element->setName(placement.name);
        slot.element->setVisible(placement.visible);
        addChild(slot.element);
        pose(slot);
        update(slot);
    }
    // A mask is the index of another slot, which may come later in the list, so masks are set once
    // all slots exist.
    for (const Slot& slot : _slots) {
        if (slot.placement->mask)
            slot.element->setMask(_slots[*slot.placement->mask].element);
    }
}

// Defined here because Slot and Soundtrack are complete types only in this place, and destroying
// the members needs that.
MovieClip::~MovieClip() = default;

MovieClip::Slot MovieClip::makeSlot(const Placement& placement) const {
    const Movie& movie = _assets->movie();
    if (placement.kind == Placement::Kind::Field)
        return {&placement, makeField(movie.fields[placement.index])};
    if (placement.kind == Placement::Kind::Graphic) {
        const auto graphic = make<GraphicView>(_assets, placement.index);
        return {&placement, graphic, nullptr, graphic};
    }
    const auto clip = Ref<MovieClip>::adopt(new MovieClip(_assets, movie.timelines[placement.index]));
    if (placement.follow == Placement::Follow::None)
        clip->start();
    return {&placement, clip, clip};
}

int MovieClip::totalFrames() const {
    return _timeline.frameCount;
}

QString MovieClip::currentLabel() const {
    const FrameLabel* latest = nullptr;
    for (const FrameLabel& label : _timeline.labels) {
        // The labels need not be sorted. Of several on the same frame, the one later in the list
        // wins.
        if (label.frame <= _frame && (!latest || label.frame >= latest->frame))
            latest = &label;
    }
    return latest ? latest->name : QString();
}

QString MovieClip::currentFrameLabel() const {
    const auto found = std::ranges::find(_timeline.labels, _frame, &FrameLabel::frame);
    return found == _timeline.labels.end() ? QString() : found->name;
}

std::optional<int> MovieClip::frameOfLabel(const QString& label) const {
    const auto found = std::ranges::find(_timeline.labels, label, &FrameLabel::name);
    return found == _timeline.labels.end() ? std::nullopt : std::optional(found->frame);
}

double MovieClip::frameRate() const {
    return _assets->movie().frameRate;
}

QSizeF MovieClip::canvas() const {
    return _assets->movie().canvas;
}

QRectF MovieClip::bounds() const {
    return _timeline.box ? *_timeline.box : Container::bounds();
}

// Unlike play, this leaves a clip standing when its current frame is one of the timeline's stops.
void MovieClip::start() {
    if (totalFrames() > 1 && !stopsAt(_frame))
        _playhead.everyFrame({this, &MovieClip::tick}, Clock::Phase::Timelines);
}

// Also moves on from a stop frame, because tick tests only the frames it arrives at. A timeline of
// one frame is not set running.
void MovieClip::play() {
    if (totalFrames() > 1 && !playing())
        _playhead.everyFrame({this, &MovieClip::tick}, Clock::Phase::Timelines);
    if (playing())
        keepSoundsInStep();
}

void MovieClip::stop() {
    _playhead.stop();
    silence();
}

void MovieClip::stopAll() {
    // The walk goes through elements of every kind, so it also finds clips that sit inside plain
    // containers.
    std::vector<Element*> pending{this};
    while (!pending.empty()) {
        Element* element = pending.back();
        pending.pop_back();
        if (auto* clip = dynamic_cast<MovieClip*>(element))
            clip->stop();
        pending.insert(pending.end(), element->children().begin(), element->children().end());
    }
}

void MovieClip::gotoAndPlay(int frame) {
    // Forgetting the sounds first lets play start them at the offset of the new frame. Otherwise a
    // jump smaller than kMostDrift would leave them running where they were.
    silence();
    _progress = 0;
    show(frame);
    play();
}

void MovieClip::gotoAndStop(int frame) {
    stop();
    _progress = 0;
    show(frame);
}

void MovieClip::gotoAndPlay(const QString& label) {
    if (const auto frame = frameOfLabel(label))
        gotoAndPlay(*frame);
}

void MovieClip::gotoAndStop(const QString& label) {
    if (const auto frame = frameOfLabel(label))
        gotoAndStop(*frame);
}

void MovieClip::tick() {
    // Out of its frames, the clip keeps its timer but does not advance, and goes on from the same
    // frame when it shows again.
    if (!inShownFrame()) {
        silence();
        return;
    }
    // Counted in whole steps of the clock, so that a rate such as 25 leaves no rounding error.
    for (_progress += frameRate(); _progress >= Clock::kFrameRate && playing();
         _progress -= Clock::kFrameRate) {
        // Otherwise a cue on frame 1 whose sound has ended could still count as started and stay
        // silent in the next round.
        if (_frame == totalFrames())
            silence();
        show(_frame % totalFrames() + 1);
        // Stopping makes playing() false, which ends the loop, so no step left over carries the
        // clip past this frame.
        if (stopsAt(_frame))
            stop();
    }
    if (playing())
        keepSoundsInStep();
}

void MovieClip::show(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    // An unchanged frame updates no children, so restart has to reach them by itself.
    if (std::exchange(_frame, frame) == frame)
        return;
    for (Slot& slot : _slots) {
        // A child that code has taken out is the code's from then on.
        if (slot.element->parent() == this)
            update(slot);
    }
}

void MovieClip::update(Slot& slot) {
    Element& element = *slot.element;
    const auto entry = entryOf(*slot.placement, _frame);
    // Has to be read before setDrawn changes the state that inFrame reports.
    const bool entering = entry && !element.inFrame();
    element.setDrawn(element._inFrame, entry.has_value());
    if (!entry)
        return;

    // A single key was applied by the constructor and has nothing to change. An element that code
    // has placed is no longer moved by the timeline.
    if (slot.placement->keys.size() > 1 && !element._placedByCode)
        pose(slot);
    if (slot.follows())
        follow(*slot.clip, *slot.placement, *entry);
    else if (entering && slot.clip && element.name().isEmpty())
        slot.clip->restart();
}

void MovieClip::pose(Slot& slot) const {
    const Pose pose = poseAt(slot.placement->keys, _frame);
    Element& element = *slot.element;
    element.setPosition(pose.x, pose.y);
    element.setScale(pose.scaleX, pose.scaleY);
    element.setRotation(pose.rotation);
    element.setAlpha(pose.alpha);
    // Cleared after the setters, since update would skip all later poses if the flag were set.
    element._placedByCode = false;
    if (slot.graphic)
        slot.graphic->setReveal(pose.reveal);
}

void MovieClip::restart() {
    gotoAndStop(1);
    start();
    // Following clips take their frame from this one, and named clips keep what code has done to
    // them, so neither is restarted.
    for (const Slot& slot : _slots) {
        if (slot.clip && !slot.follows() && slot.clip->name().isEmpty())
            slot.clip->restart();
    }
}

void MovieClip::follow(MovieClip& child, const Placement& placement, int entryFrame) const {
    // A child with fewer frames stays on its last one, as show clamps the number.
    if (placement.follow == Placement::Follow::SameFrame) {
        child.show(_frame);
        return;
    }
    // Entered at frame 5 and now at 17, 12 frames have passed. A child of 10 frames without stops
    // loops to 12 % 10 + 1 = 3; one whose first stop is 8 waits at 8.
    const int passed = _frame - entryFrame;
    const auto& stops = child._timeline.stops;
    child.show(stops.empty() ? passed % child.totalFrames() + 1
                             : std::min(passed + 1, std::ranges::min(stops)));
}

bool MovieClip::stopsAt(int frame) const {
    return std::ranges::find(_timeline.stops, frame) != _timeline.stops.end();
}

// Climbs to the top of the tree: one ancestor that is out of its frames is enough to make this
// false.
bool MovieClip::inShownFrame() const {
    const Element* element = this;
    while (element && element->inFrame())
        element = element->parent();
    return element == nullptr;
}

void MovieClip::keepSoundsInStep() {
    auto& started = _soundtrack->started;
    for (size_t index = 0; index < _timeline.cues.size(); ++index) {
        const Cue& cue = _timeline.cues[index];
        // Milliseconds since the cue was due, negative before it. At 25 frames a second, a cue on
        // frame 10 is 1000 ms old at frame 35.
        const double offset = (_frame - cue.frame) * 1000 / frameRate();
        Sound* sound = offset >= 0 ? _assets->sound(cue.sound) : nullptr;
        if (!sound || offset >= sound->length() + kMostDrift) {
            started.erase(index);
            continue;
        }
        const bool isNew = !started.contains(index);
        Playback& playback = started[index];
        // Only a sound that still plays can be adrift, so one that has ended is not started again.
        const bool adrift = playback.playing() && std::abs(playback.position() - offset) > kMostDrift;
        if ((isNew || adrift) && offset < sound->length())
            playback.start(sound, offset < kLateStart ? 0 : static_cast<int>(offset));
    }
    // Following clips are not ticked by a playhead that start set going, so their cues are handled
    // from here, and silenced while they are out of frame.
    for (const Slot& slot : _slots) {
        if (slot.follows() && slot.clip->inFrame())
            slot.clip->keepSoundsInStep();
        else if (slot.follows())
            slot.clip->silence();
    }
}

void MovieClip::silence() {
    _soundtrack->started.clear();
    for (const Slot& slot : _slots) {
        if (slot.follows())
            slot.clip->silence();
    }
}
