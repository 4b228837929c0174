/*
 * Turns the elements of an SVG tree into marks, placements and timelines, and gathers these in
 * lists of the movie that refer to each other by index. visit works out what an element inherits,
 * then either lets draw add its marks to the open run, or has placeFaded or placeAlone collect its
 * content in fresh Layers and put that down as a placement. Painting order is the order of
 * placements, so place ends the open run before it adds one. A nested timeline is finished before
 * the one that holds it, which makes the root's timeline the last in the list.
 */
#include "svgmovie/SvgMovie.h"

#include "base/Files.h"
#include "pictures/Pictures.h"
#include "svgmovie/Motion.h"
#include "svgmovie/Outlines.h"
#include "svgmovie/Style.h"
#include "svgmovie/Values.h"

#include <QBuffer>
#include <QImageReader>
#include <QtMath>

namespace svgmovie {
namespace {

using namespace movie;
using Mark = decltype(Graphic::marks)::value_type;

/// Pictures are drawn for a screen of 1920 by 1080.
constexpr double kPixelsPerUnit = 1.5;
constexpr double kMaxPicturePixels = 2048;

/// A timeline in the making. Still marks gather in a run, which becomes one graphic.
struct Layers {
    Timeline timeline;
    Graphic run;
    // The frames shared by all marks of the run. Empty means that the marks need no limit beyond
    // that of the timeline around them.
    Frames runFrames;
    /// Whether anything in it depends on the frame.
    bool timed = false;

    // Meaningful only before endRun or finish, which move the run into the placements. It also
    // holds for content without any marks. A run with frames of its own does not count, because a
    // bare graphic has nowhere to keep them.
    bool isOneGraphic() const { return timeline.placements.empty() && runFrames.empty(); }
};

/// What an element takes from those around it.
struct Context {
    Style style;
    /// From the element's units to its timeline's.
    Matrix matrix;
    /// How much the enclosing timelines magnify, at rest.
    double zoom = 1;
    int frameCount = 1;
    /// The frames that show it, and those of them that an enclosing placement sees to already.
    Frames frames, enclosingFrames;
    bool synced = false;

    // Empty when an enclosing placement already has the same frames, so that marks inside it can
    // still gather in a plain graphic.
    Frames ownFrames() const { return sameFrames(frames, enclosingFrames) ? Frames{} : frames; }
};

// The longer of the two images of the unit vectors: scale(2 3) gives 3, and a pure rotation gives
// 1.
double magnification(const Matrix& matrix) {
    return std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
}

Matrix ownTransform(const Node& node) {
    const Matrix transform = transformOf(node, "transform");
    // The x and y of a <use> apply inside its transform: with x="10" and scale(2), the origin
    // lands at 20.
    return node.tag == "use" ? Matrix::translation(node.number("x"), node.number("y")).then(transform)
                             : transform;
}

bool isClip(const Node& node) {
    return node.has("data-name") ||
           std::ranges::any_of(timelineAttributes(), [&](const QString& name) { return node.has(name); });
}

// An absent reference and "none" both come back empty, so callers need just one test.
QString maskOf(const Node& node) {
    if (node.has("clip-path") && node.has("mask"))
        node.fail("clip-path and mask exclude each other");
    const QString reference = node.value("clip-path", node.value("mask"));
    return reference == "none" ? QString() : reference;
}

/// Whether the element needs a placement of its own for more than its opacity.
bool standsAlone(const Node& node) {
    // These are things that a placement records and a mark in a run cannot. data-show is not among
    // them, as a run carries frames too.
    return isClip(node) || node.has("data-keys") || node.has("data-field") || node.flag("data-hidden") ||
           !maskOf(node).isEmpty();
}

/// The point of the element, in its own units, that becomes the origin of its placement.
QPointF originOf(const Node& node) {
    if (node.has("data-field"))
        return rectOf(node).topLeft();
    if (node.has("data-pivot")) {
        const std::vector<double> pivot = node.numbers("data-pivot", 2);
        return {pivot[0], pivot[1]};
    }
    // A named rectangle is placed by its corner, an unnamed one by its middle: x=10, y=20, 100
    // wide and 50 high gives (10, 20) or (60, 45).
    if (node.tag == "rect" || node.tag == "image")
        return node.has("data-name") ? rectOf(node).topLeft() : rectOf(node).center();
    if (node.tag == "text")
        return {node.number("x"), node.number("y")};
    return isShape(node) ? boundsOf(outlineOf(node)).center() : QPointF();
}

/// Gives a lone mark an opacity, unless its fill would then show through its stroke.
bool fadeAlone(Mark& mark, double opacity) {
    // On false the mark is untouched, and the caller has to fade it through a placement instead.
    if (auto* figure = std::get_if<Figure>(&mark)) {
        if (figure->fill.kind != Paint::Kind::None && figure->stroke.paint.kind != Paint::Kind::None)
            return false;
        fade(figure->fill, opacity);
        fade(figure->stroke.paint, opacity);
    } else if (auto* label = std::get_if<Label>(&mark)) {
        if (label->outlineWidth > 0)
            return false;
        label->alpha *= opacity;
    } else {
        std::get<Picture>(mark).alpha *= opacity;
    }
    return true;
}

template <typename T>
int append(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return int(list.size()) - 1;
}

// Equal bytes share one entry, so a picture or sound that is used repeatedly is stored once.
int appendOnce(std::vector<QByteArray>& list, const QByteArray& bytes) {
    const auto known = std::ranges::find(list, bytes);
    return known != list.end() ? int(known - list.begin()) : append(list, bytes);
}

/// What `read` returns, with a failure reported at the element that asked for it.
QByteArray readFor(const Node& node, const std::function<QByteArray()>& read) {
    try {
        return read();
    } catch (const content::ContentError& error) {
        node.fail(error.what());
    }
}

QByteArray mediaFor(const Node& node, const QString& name, const decltype(Media::image)& supply) {
    return readFor(node, [&] {
        const QByteArray supplied = supply ? supply(name) : QByteArray();
        return supplied.isEmpty() ? content::readFile(node.resolved(name)) : supplied;
    });
}

QRectF canvasOf(const Node& root) {
    if (!root.has("viewBox"))
        return {0, 0, root.number("width", 1280), root.number("height", 720)};
    const std::vector<double> box = root.numbers("viewBox", 4);
    // The view box may move the origin but not scale: "0 0 640 360" with a width of 1280 is
    // refused, while leaving out width and height is fine.
    if (root.number("width", box[2]) != box[2] || root.number("height", box[3]) != box[3])
        root.failOn("viewBox", "the same size as width and height");
    return {box[0], box[1], box[2], box[3]};
}

class Compiler {
public:
    Compiler(const QByteArray& svg, const QString& path, const Media& media)
        : _sources(svg, path), _media(media) {}

    Movie run() {
        // Styles keep pointers to the nodes they came from, so the root has to live until the
        // whole tree is drawn.
        const Node root = _sources.root();
        // The root goes straight to layersOf and never through visit, which is where an element's
        // transform, opacity and frames are applied. Here they would be ignored without a word.
        for (const char* attribute : {"transform", "opacity", "clip-path", "mask", "data-keys", "data-show"})
            if (root.has(attribute))
                root.fail(QString("%1 is not supported on <svg>").arg(attribute));
        const QRectF canvas = canvasOf(root);
        _movie.canvas = canvas.size();
        _movie.frameRate = root.number("data-rate", _movie.frameRate);

        const Context context{.style = Style().appliedTo(root),
                              .frameCount = ownFrameCount(root).value_or(1),
                              .synced = root.flag("data-synced")};
        Layers layers = layersOf(root, context);
        // This has to come before finish, which moves the timeline out of the layers.
        if (!root.has("data-box"))
            layers.timeline.box = canvas;
        finish(layers);
        return std::move(_movie);
    }

private:
    void visit(const Node& node, const Context& outer, Layers& layers) {
        Context context = outer;
        context.style = outer.style.appliedTo(node);
        context.matrix = ownTransform(node).then(outer.matrix);
        context.frames = shownFrames(node, outer.frames, outer.frameCount);
        if (node.has("data-synced"))
            context.synced = node.flag("data-synced");
        // Recorded in the layers around the element, since it is their look that changes with the
        // frame. placementOf reads it to decide whether their timeline needs more than one frame.
        layers.timed |= node.has("data-show") || node.has("data-keys");

        const double opacity = std::clamp(node.fraction("opacity", 1), 0.0, 1.0);
        // placeAlone takes the opacity along, so placeFaded is left with elements that have
        // nothing but an opacity to set them apart.
        if (standsAlone(node))
            placeAlone(node, context, outer.matrix, opacity, layers);
        else if (opacity < 1)
            placeFaded(node, context, opacity, layers);
        else
            draw(node, context, layers);
    }

    /// Adds what the element holds, whatever it says about its placement.
    void draw(const Node& node, const Context& context, Layers& layers) {
        if (isShape(node))
            addMark(context.style.figure(node, _sources), context, layers);
        else if (node.tag == "text")
            addMark(context.style.label(node), context, layers);
        else if (node.tag == "image")
            addMark(picture(node, context), context, layers);
        // Children follow the element's own mark and so are painted over it.
        for (const Node& child : node.children)
            visit(child, context, layers);
    }

    Layers layersOf(const Node& node, const Context& context) {
        Layers layers{emptyTimeline(node, context.frameCount)};
        for (const auto& [frame, name] : pairsOf(node, "data-sounds", ':'))
            layers.timeline.cues.push_back({frameOf(node, "data-sounds", frame, context.frameCount),
                                            appendOnce(_movie.sounds, mediaFor(node, name, _media.sound))});
        // The source may list cues in any order. A stable sort keeps the written order of those
        // that fall on the same frame.
        std::ranges::stable_sort(layers.timeline.cues, {}, &Cue::frame);
        draw(node, context, layers);
        return layers;
    }

    void placeFaded(const Node& node, const Context& context, double opacity, Layers& layers) {
        Context inner = context;
        // Without this, marks inside a group with data-show would bring frames of their own, and
        // the content could never pass as one graphic.
        inner.enclosingFrames = context.frames;
        Layers content = layersOf(node, inner);
        std::vector<Mark>& marks = content.run.marks;
        // A group at 0.5 that holds one filled circle becomes a half transparent circle in the
        // outer run. The mark's matrix already leads to the outer timeline, so it can move over as
        // it is, but the group's frames have to be given again.
        if (content.isOneGraphic() && marks.size() == 1 && fadeAlone(marks.front(), opacity))
            return extendRun(std::move(marks.front()), context.ownFrames(), layers);
        Placement placement = placementOf(content, node, context);
        placement.keys.front().pose.alpha = opacity;
        place(std::move(placement), layers);
    }

    void placeAlone(const Node& node, const Context& context, const Matrix& parent, double opacity,
                    Layers& layers) {
        const QPointF origin = originOf(node);
        Pose rest = poseOf(Matrix::translation(origin.x(), origin.y()).then(context.matrix));
        rest.alpha = opacity;
        // Inverting the pose rather than context.matrix keeps the sum right whatever a pose can
        // hold: inner.matrix followed by the pose is context.matrix again. For an unnamed 40 by 20
        // rectangle at 0, 0 under translate(100 50), the origin is (20, 10), the pose sits at
        // (120, 60) and inner.matrix shifts by (-20, -10).
        const auto toPlacement = matrixOf(rest).inverted();
        if (!toPlacement)
            node.fail("the transform flattens the element");

        Context inner = context;
        inner.matrix = context.matrix.then(*toPlacement);
        // The scale has moved from the matrix into the pose, so it is remembered here for picture,
        // which would otherwise choose too few pixels.
        inner.zoom *= magnification(matrixOf(rest));
        inner.enclosingFrames = context.frames;

        Placement placement = node.has("data-field") ? field(node, context) : nested(node, context, inner);
        placement.name = node.value("data-name");
        placement.visible = !node.flag("data-hidden");
        placement.keys = keysOf(node, rest, parent, context.frameCount);
        // Tested this late because the kind is known only once the content has been gathered.
        if (placement.kind != Placement::Kind::Graphic && node.value("data-keys").contains("reveal"))
            node.fail("reveal needs still art without a name");
        // The mask goes into the same timeline just before the element, which refers to it by its
        // index there.
        if (const QString reference = maskOf(node); !reference.isEmpty())
            placement.mask = place(mask(node, reference, placement.keys, context, inner), layers);

        const auto isNamesake = [&](const Placement& other) { return other.name == placement.name; };
        if (node.has("data-name") && std::ranges::any_of(layers.timeline.placements, isNamesake))
            node.failOn("data-name", "a name that its clip does not have yet");
        place(std::move(placement), layers);
    }

    Placement field(const Node& node, const Context& context) {
        return {.kind = Placement::Kind::Field,
                .index = append(_movie.fields, context.style.field(node)),
                .frames = context.ownFrames()};
    }

    Placement nested(const Node& node, const Context& context, Context inner) {
        // A clip with its own frame count numbers its frames afresh, so the outer frames mean
        // nothing inside it. They still limit the clip itself, as placementOf takes them from
        // `context`.
        if (const auto frameCount = ownFrameCount(node)) {
            inner.frameCount = *frameCount;
            inner.frames = inner.enclosingFrames = {};
        }
        Layers content = layersOf(node, inner);
        // The box was given in the element's units, while the content is drawn in those of the
        // placement.
        if (content.timeline.box)
            content.timeline.box = inner.matrix.map(*content.timeline.box);
        return placementOf(content, node, context);
    }

    Placement mask(const Node& node, const QString& reference, std::vector<Keyframe> keys,
                   const Context& context, Context inner) {
        const Node shape = _sources.referenced(node, reference);
        if (shape.tag != "clipPath" && shape.tag != "mask")
            node.fail(reference + " is neither a <clipPath> nor a <mask>");
        // The shape must not inherit the fill or stroke of the element that it masks.
        inner.style = {};
        Layers content = layersOf(shape, inner);
        Placement placement = placementOf(content, shape, context);
        // The mask moves with the element, but fading and revealing are left to the element alone.
        for (Keyframe& key : keys)
            key.pose.alpha = key.pose.reveal = 1;
        placement.keys = std::move(keys);
        return placement;
    }

    /// The cheapest placement that shows `content`: a graphic if it can be one, else a timeline.
    Placement placementOf(Layers& content, const Node& node, const Context& context) {
        Placement placement{.frames = context.ownFrames()};
        if (content.isOneGraphic() && !isClip(node)) {
            placement.index = append(_movie.graphics, std::move(content.run));
            return placement;
        }
        // Without a frame count of its own, the content was built for the outer one. If something
        // in it is timed it has to keep step with the outer timeline; otherwise a single frame
        // shows it all.
        if (!ownFrameCount(node)) {
            if (content.timed)
                placement.follow = Placement::Follow::SameFrame;
            else
                content.timeline.frameCount = 1;
        } else if (context.synced) {
            placement.follow = Placement::Follow::FromEntry;
            // The frames are given in full here. ownFrames would leave them empty where an
            // enclosing placement has the same ones, and the entry would be lost.
            placement.frames = context.frames;
        }
        placement.kind = Placement::Kind::Timeline;
        placement.index = finish(content);
        return placement;
    }

    Picture picture(const Node& node, const Context& context) {
        QRectF rect = rectOf(node);
        const double side = std::min(rect.width(), rect.height());
        // A side of 100 units under scale(2), with no further zoom, needs 100 * 2 * 1 * 1.5 = 300
        // pixels. The figure matters for data-picture only; files and supplied images are stored
        // as they come.
        const double needed = side * magnification(context.matrix) * context.zoom * kPixelsPerUnit;
        const int pixels = qRound(std::clamp(node.number("data-pixels", needed), 1.0, kMaxPicturePixels));
        QByteArray bytes =
            node.has("data-picture")
                ? readFor(node, [&] { return content::notoPng(node.value("data-picture"), pixels); })
                : mediaFor(node, node.value("href"), _media.image);

        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        if ((reader.format() != "png" && reader.format() != "jpeg") || reader.size().isEmpty())
            node.failOn("href", "a PNG or JPEG picture");
        // "meet" shrinks the rectangle to the picture's proportions about its centre: a square
        // picture in 200 by 100 units takes the middle 100 by 100. The centre is saved first
        // because setSize keeps the top left corner.
        if (!node.choice<bool>("preserveAspectRatio", {{"none", true}, {"xMidYMid meet", false}})) {
            const QPointF centre = rect.center();
            rect.setSize(QSizeF(reader.size()).scaled(rect.size(), Qt::KeepAspectRatio));
            rect.moveCenter(centre);
        }
        return {.rect = rect, .image = appendOnce(_movie.images, bytes)};
    }

    // A template because each kind of mark has its own matrix, which the variant cannot reach
    // directly.
    void addMark(auto mark, const Context& context, Layers& layers) {
        mark.matrix = mark.matrix.then(context.matrix);
        extendRun(std::move(mark), context.ownFrames(), layers);
    }

    void extendRun(Mark mark, const Frames& frames, Layers& layers) {
        // A run has one set of frames, so a mark with different ones starts a new run.
        if (!sameFrames(frames, layers.runFrames))
            endRun(layers);
        layers.runFrames = frames;
        layers.run.marks.push_back(std::move(mark));
    }

    // Does nothing for an empty run, so callers may end runs freely without leaving empty graphics
    // behind.
    void endRun(Layers& layers) {
        if (!layers.run.marks.empty())
            layers.timeline.placements.push_back(
                {.index = append(_movie.graphics, std::exchange(layers.run, {})),
                 .frames = layers.runFrames});
    }

    int place(Placement placement, Layers& layers) {
        endRun(layers);
        // A placement that follows its timeline's frame makes that timeline depend on the frame
        // too. This carries the need for frames outwards through each level of nesting.
        layers.timed |= placement.follow != Placement::Follow::None;
        return append(layers.timeline.placements, std::move(placement));
    }

    // The timeline is moved away, so nothing may be added to these layers afterwards.
    int finish(Layers& layers) {
        endRun(layers);
        return append(_movie.timelines, std::move(layers.timeline));
    }

    Sources _sources;
    const Media& _media;
    Movie _movie;
};

} // namespace

Movie parse(const QByteArray& svg, const QString& path, const Media& media) {
    return Compiler(svg, path, media).run();
}

QByteArray compile(const QByteArray& svg, const QString& path, const Media& media) {
    const QByteArray bytes = encode(parse(svg, path, media));
    // Reading the bytes back applies the decoder's limits. The decoded movie is dropped, and as no
    // single element is to blame, the error names just the source.
    if (!decode(bytes))
        throw content::ContentError(path + ": a size, count or depth is beyond the limits of a movie");
    return bytes;
}

QByteArray compileFile(const QString& path, const Media& media) {
    return compile(content::readFile(path), path, media);
}

} // namespace svgmovie
