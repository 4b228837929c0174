/*
 * Turns the timing attributes of an element into timelines, frame ranges and keyframes. The
 * element's own frame count comes first, as the other attributes are checked against a count.
 * Frames count from 1, and each written one passes through frameOf(). Bad input is reported
 * through the node, and the code after such a report relies on not being reached.
 */
#include "svgmovie/Motion.h"

#include "svgmovie/Values.h"

#include <QtMath>

#include <numeric>

namespace svgmovie {
namespace {

using movie::FrameRange;
using movie::Keyframe;
using movie::Pose;

// Negative when the matrix mirrors.
double determinantOf(const Matrix& matrix) {
    return matrix.a * matrix.d - matrix.b * matrix.c;
}

/// Applies one "name=value" of a keyframe.
void change(Keyframe& key, const QString& setting, const Node& node) {
    const QString name = setting.section('=', 0, 0), written = setting.section('=', 1);
    if (name == "ease") {
        key.ease = node.meaning<Ease>("data-keys", written,
                                      {{"linear", Ease::Linear},
                                       {"in", Ease::In},
                                       {"out", Ease::Out},
                                       {"in-out", Ease::InOut},
                                       {"overshoot", Ease::Overshoot},
                                       {"oscillate", Ease::Oscillate},
                                       {"hold", Ease::Hold}});
        return;
    }
    // A pointer to the member lets one assignment below serve every numeric setting.
    const auto member = node.meaning<double Pose::*>("data-keys", name,
                                                     {{"x", &Pose::x},
                                                      {"y", &Pose::y},
                                                      {"scale", &Pose::scaleX},
                                                      {"sx", &Pose::scaleX},
                                                      {"sy", &Pose::scaleY},
                                                      {"rotate", &Pose::rotation},
                                                      {"alpha", &Pose::alpha},
                                                      {"reveal", &Pose::reveal}});
    const auto value = numberOf(written);
    if (!value)
        node.failOn("data-keys", "a number for " + name);
    if ((name == "alpha" || name == "reveal") && (*value < 0 || *value > 1))
        node.failOn("data-keys", name + " from 0 to 1");
    key.pose.*member = *value;
    // The name maps to scaleX alone, so the other axis is copied here. Settings apply in order:
    // "scale=2 sy=3" ends as 2 by 3.
    if (name == "scale")
        key.pose.scaleY = *value;
}

Pose laidOver(const Pose& relative, const Pose& rest, const Matrix& parent) {
    // Subtracting the image of the origin removes the parent's translation: with a parent that
    // scales by 2 and shifts by 100, x = 10 becomes 120 - 100 = 20.
    const QPointF move = parent.map(QPointF(relative.x, relative.y)) - parent.map(QPointF());
    // A mirroring parent reverses the sense of a turn.
    const double turn = determinantOf(parent) < 0 ? -relative.rotation : relative.rotation;
    return {rest.x + move.x(),
            rest.y + move.y(),
            rest.scaleX * relative.scaleX,
            rest.scaleY * relative.scaleY,
            rest.rotation + turn,
            rest.alpha * relative.alpha,
            relative.reveal};
}

} // namespace

int frameOf(const Node& node, const QString& attribute, const QString& word, int frameCount) {
    // A word that is no number becomes 0 and fails the range check as well.
    const int frame = word == "end" ? frameCount : word.toInt();
    if (frame < 1 || frame > frameCount)
        node.failOn(attribute, QString("frames from 1 to %1").arg(frameCount));
    return frame;
}

std::optional<int> ownFrameCount(const Node& node) {
    constexpr int kMostFrames = 200'000;
    if (node.has("data-frames") && node.has("data-states"))
        node.fail("data-frames and data-states exclude each other");
    for (const char* attribute : {"data-frames", "data-states"})
        if (node.has(attribute))
            return frameOf(node, attribute, node.value(attribute), kMostFrames);
    // Reached when the element declares no count, so these attributes would have no timeline to
    // belong to.
    if (node.has("data-stops") || node.has("data-labels") || node.has("data-sounds"))
        node.fail("stops, labels and sounds need data-frames on the same element");
    return std::nullopt;
}

movie::Timeline emptyTimeline(const Node& node, int frameCount) {
    movie::Timeline timeline{.frameCount = frameCount};
    if (node.has("data-states")) {
        // Every state is a frame to stop on: three states give the stops 1, 2 and 3, and
        // data-stops is not read.
        timeline.stops.resize(frameCount);
        std::iota(timeline.stops.begin(), timeline.stops.end(), 1);
    } else {
        for (const QString& word : wordsOf(node.value("data-stops")))
            timeline.stops.push_back(frameOf(node, "data-stops", word, frameCount));
        std::ranges::sort(timeline.stops);
    }

    for (const auto& [frame, name] : pairsOf(node, "data-labels", ':'))
        timeline.labels.push_back({name, frameOf(node, "data-labels", frame, frameCount)});
    // Labels may be written in any order; those on the same frame keep the order in which they
    // were written.
    std::ranges::stable_sort(timeline.labels, {}, &movie::FrameLabel::frame);

    if (node.value("data-box", "none") != "none") {
        const std::vector<double> box = node.numbers("data-box", 4);
        timeline.box = QRectF(box[0], box[1], box[2], box[3]);
    }
    return timeline;
}

// Cuts the written ranges down to the outer ones: "5-10 20" within 8 to 25 gives 8 to 10 and 20 to
// 20.
Frames shownFrames(const Node& node, const Frames& outer, int frameCount) {
    if (!node.has("data-show"))
        return outer;
    Frames shown;
    int previous = 0;
    for (const QString& word : wordsOf(node.value("data-show"))) {
        // Without a dash both sections return the whole word, so "20" is a range of one frame.
        const int first = frameOf(node, "data-show", word.section('-', 0, 0), frameCount);
        const int last = frameOf(node, "data-show", word.section('-', -1), frameCount);
        // Ranges may touch but not share a frame: "1-5 6-8" passes and stays two ranges, "1-5 5-8"
        // is refused.
        if (first <= previous || last < first)
            node.failOn("data-show", "frames in rising order");
        previous = last;
        // One written range can yield several: 1 to 20 against 1 to 5 and 10 to 30 gives 1 to 5
        // and 10 to 20.
        for (const FrameRange& limit : outer.empty() ? Frames{{1, frameCount}} : outer)
            if (first <= limit.last && last >= limit.first)
                shown.push_back({std::max(first, limit.first), std::min(last, limit.last)});
    }
    // An empty list would mean every frame, the opposite of what was found, so it must not be
    // returned.
    if (shown.empty())
        node.failOn("data-show", "a frame in which its group shows");
    return shown;
}

// Compares the ranges as they are listed: 1 to 5 with 6 to 8 differs from 1 to 8, and an empty
// list differs from one that spells out all frames.
bool sameFrames(const Frames& one, const Frames& other) {
    return std::ranges::equal(one, other, [](const FrameRange& a, const FrameRange& b) {
        return a.first == b.first && a.last == b.last;
    });
}

Pose poseOf(const Matrix& matrix) {
    if (matrix.isUpright())
        return {matrix.tx, matrix.ty, matrix.a, matrix.d};
    const double determinant = determinantOf(matrix);
    // Puts a mirroring into scaleX when a is negative, which keeps the angle small: a clip flipped
    // sideways and turned by 10 degrees gives a scaleX of -1 and 10 degrees, not a scaleY of -1
    // and -170 degrees.
    const double sign = determinant < 0 && matrix.a < 0 ? -1 : 1;
    const double scaleX = sign * std::hypot(matrix.a, matrix.b);
    // Dividing the determinant by scaleX keeps the area and the mirroring, while a skew is lost.
    return {matrix.tx, matrix.ty, scaleX, determinant / scaleX,
            qRadiansToDegrees(std::atan2(sign * matrix.b, sign * matrix.a))};
}

Matrix matrixOf(const Pose& pose) {
    return Matrix::placing(pose.x, pose.y, pose.scaleX, pose.scaleY, pose.rotation);
}

std::vector<Keyframe> keysOf(const Node& node, const Pose& rest, const Matrix& parent, int frameCount) {
    std::vector<Keyframe> keys;
    // Lives across the loop, so a keyframe inherits what it does not set: after x=10 on frame 1, a
    // frame 10 with alpha=0 alone still has x=10. The ease carries over too.
    Keyframe key;
    for (const auto& [frame, settings] : pairsOf(node, "data-keys", ':')) {
        key.frame = frameOf(node, "data-keys", frame, frameCount);
        if (!keys.empty() && key.frame <= keys.back().frame)
            node.failOn("data-keys", "frames in rising order");
        for (const QString& setting : wordsOf(settings))
            change(key, setting, node);
        // The carried pose stays relative and only the stored copy is laid over the rest;
        // otherwise the rest would be added again at each keyframe.
        keys.push_back({key.frame, laidOver(key.pose, rest, parent), key.ease});
    }
    // The result has at least one keyframe, which holds the resting pose when none is written.
    if (keys.empty())
        keys.push_back({.pose = rest});
    return keys;
}

} // namespace svgmovie
