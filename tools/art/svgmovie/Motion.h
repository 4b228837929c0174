// The attributes that speak of time: frame counts, labels, stops, ranges and keyframes.
#pragma once

#include "svgmovie/Node.h"

#include "platform/movie/Movie.h"

namespace svgmovie {

/// In rising order; empty means every frame.
using Frames = std::vector<movie::FrameRange>;

/// The number of frames that the element declares for a timeline of its own.
std::optional<int> ownFrameCount(const Node& node);
/// The element's labels, stops and box, on a timeline that is otherwise empty.
movie::Timeline emptyTimeline(const Node& node, int frameCount);
/// `word`, a part of `attribute`, as a frame from 1 to `frameCount`.
int frameOf(const Node& node, const QString& attribute, const QString& word, int frameCount);

/// The frames among `outer` in which the element shows.
Frames shownFrames(const Node& node, const Frames& outer, int frameCount);
bool sameFrames(const Frames& one, const Frames& other);

/// The pose nearest to a matrix; a skew is left out.
movie::Pose poseOf(const Matrix& matrix);
Matrix matrixOf(const movie::Pose& pose);
/// The element's keyframes, laid over its resting pose. Their moves are in the units that `parent` maps.
std::vector<movie::Keyframe> keysOf(const Node& node, const movie::Pose& rest, const Matrix& parent,
                                    int frameCount);

} // namespace svgmovie
