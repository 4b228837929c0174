#pragma once

#include "platform/core/Geometry.h"
#include "platform/text/TextFormat.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

/// A movie as data: what the compiler writes and a `MovieClip` plays. Frames count from 1.
namespace movie {

struct Path {
    enum class Verb : quint8 { Move, Line, Cubic, Close };

    std::vector<Verb> verbs;
    /// One point for a move or a line, three for a cubic.
    std::vector<QPointF> points;
};

struct Paint {
    enum class Kind : quint8 { None, Solid, Linear, Radial };
    struct Stop {
        double offset = 0;
        Argb color = 0;
    };

    Kind kind = Kind::None;
    Argb color = 0;
    /// A linear gradient runs from `from` to `to`; a radial one has its centre at `from`.
    QPointF from, to;
    double radius = 0;
    /// From the gradient's units to the figure's.
    Matrix matrix;
    std::vector<Stop> stops;
};

struct Stroke {
    enum class Cap : quint8 { Butt, Round, Square };
    enum class Join : quint8 { Miter, Round, Bevel };

    Paint paint;
    double width = 1;
    Cap cap = Cap::Butt;
    Join join = Join::Miter;
    /// Lengths of dashes and gaps in turn, in the figure's units; an even number of them.
    std::vector<double> dashes;
};

/// A path, filled and then stroked.
struct Figure {
    Matrix matrix;
    Path path;
    Paint fill;
    bool evenOdd = false;
    Stroke stroke;
};

/// One fixed line of text with its baseline through the origin. Its outline lies behind the letters.
struct Label {
    Matrix matrix;
    QString text;
    TextFormat format;
    double alpha = 1;
    Argb outlineColor = 0;
    double outlineWidth = 0;
};

/// One of the movie's images, stretched over a rectangle.
struct Picture {
    Matrix matrix;
    QRectF rect;
    int image = 0;
    double alpha = 1;
};

/// Art that does not move within itself; it is painted once and kept as one bitmap.
struct Graphic {
    std::vector<std::variant<Figure, Label, Picture>> marks;
    /// Set by `decode`: equal for equal art, images included, in whichever movie it stands.
    quint64 fingerprint = 0;
};

/// A text field that code can find by name and fill.
struct Field {
    QSizeF size;
    TextFormat format;
    QString text;
    bool wordWrap = false;
    bool centeredVertically = false;
    Overflow overflow = Overflow::Clip;
};

struct Pose {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    /// For a graphic: how much of the whole length of its stroked figures is drawn, as by a moving pen.
    double reveal = 1;
};

struct Keyframe {
    int frame = 1;
    Pose pose;
    /// The ease of the move that arrives at this keyframe.
    Ease ease = Ease::Linear;
};

struct FrameRange {
    int first = 1;
    int last = 1;
};

/// One child of a timeline.
struct Placement {
    enum class Kind : quint8 { Graphic, Timeline, Field };
    /// What moves a nested timeline.
    enum class Follow : quint8 {
        None,      ///< It has a playhead of its own.
        SameFrame, ///< It shows the frame that its parent shows.
        FromEntry, ///< It counts from the first frame of the range it is in, looping, or resting at a stop.
    };

    QString name;
    Kind kind = Kind::Graphic;
    /// Into the movie's list of that kind. A timeline holds only timelines that come before it.
    int index = 0;
    Follow follow = Follow::None;
    /// The frames that show it; all of them when empty.
    std::vector<FrameRange> frames;
    /// In rising order, at least one. The first holds before its frame and the last after it.
    std::vector<Keyframe> keys{Keyframe{}};
    /// Another placement of the same timeline that is this one's mask.
    std::optional<int> mask;
    bool visible = true;
};

struct FrameLabel {
    QString name;
    int frame = 1;
};

/// A sound that begins at a frame and stays in step with the timeline.
struct Cue {
    int frame = 1;
    int sound = 0;
};

struct Timeline {
    int frameCount = 1;
    /// Back to front.
    std::vector<Placement> placements;
    std::vector<FrameLabel> labels;
    /// Frames at which the playhead stops when it plays into them or starts on them. Without any it loops.
    std::vector<int> stops;
    std::vector<Cue> cues;
    /// When given, the bounds of the clip, whatever it holds.
    std::optional<QRectF> box;
};

struct Movie {
    QSizeF canvas{1280, 720};
    double frameRate = 30;
    std::vector<Graphic> graphics;
    std::vector<Field> fields;
    /// PNG or JPEG files.
    std::vector<QByteArray> images;
    /// MP3 files.
    std::vector<QByteArray> sounds;
    /// At least one; the last is the root.
    std::vector<Timeline> timelines;
};

QByteArray encode(const Movie& movie);

/// Null unless the digest holds and the content is sound: every index in range, every number finite and
/// moderate, and sizes, counts, nesting and the number of elements that playing it makes within bounds.
std::shared_ptr<const Movie> decode(const QByteArray& bytes);

} // namespace movie
