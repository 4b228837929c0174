/*
 * Turns the data of a movie into things that can be painted and played. MovieAssets makes artwork,
 * images and sounds when they are first asked for; artwork and sounds are kept, while images sit
 * in a small cache and may be decoded again. GraphicArtwork measures its marks with the `extentOf`
 * overloads and paints them with MarkPainter, both building on the same paths and pens. It refers
 * back to the assets for its pictures, so it must not outlive them. The indices and point counts
 * are used unchecked, as `decode` has settled them.
 */
#include "platform/movie/MovieAssets.h"

#include "platform/display/Images.h"
#include "platform/text/Glyphs.h"

#include <QPainter>
#include <QPainterPath>

using namespace movie;

namespace {

// Counts decoded pixels, not file size: an image of 1280 by 720 at four bytes a pixel needs
// 3,686,400 bytes and is over this limit of 3,145,728.
constexpr int kImageCacheBytes = 3 << 20;
/// Curves are cut into lines at this enlargement, so that they stay smooth on a large screen.
constexpr double kFlatteningScale = 4;
constexpr double kMiterLimit = 2;

QPainterPath pathOf(const Figure& figure) {
    QPainterPath path;
    path.setFillRule(figure.evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    // Moves along with the verbs and has no bounds check, so the points must match the verbs
    // exactly.
    const QPointF* point = figure.path.points.data();
    for (const Path::Verb verb : figure.path.verbs) {
        switch (verb) {
        case Path::Verb::Move: path.moveTo(*point++); break;
        case Path::Verb::Line: path.lineTo(*point++); break;
        case Path::Verb::Cubic:
            // Two control points, then the end point.
            path.cubicTo(point[0], point[1], point[2]);
            point += 3;
            break;
        case Path::Verb::Close: path.closeSubpath(); break;
        }
    }
    return path;
}

QBrush brushOf(const Paint& paint) {
    if (paint.kind == Paint::Kind::None)
        return {};
    if (paint.kind == Paint::Kind::Solid)
        return QColor::fromRgba(paint.color);

    // Both kinds are reduced to the base class, which holds all of their data, so that one
    // variable serves either.
    QGradient gradient = paint.kind == Paint::Kind::Linear
                             ? QGradient(QLinearGradient(paint.from, paint.to))
                             : QGradient(QRadialGradient(paint.from, paint.radius));
    // Qt keeps one colour for each offset, so a sharp edge needs its two stops a hair apart.
    double least = 0;
    for (const Paint::Stop& stop : paint.stops) {
        // Two stops at 0.5 become 0.5 and 0.500001. The cap at 1 is needed because Qt refuses
        // offsets beyond it.
        const double offset = std::min(std::max(stop.offset, least), 1.0);
        gradient.setColorAt(offset, QColor::fromRgba(stop.color));
        least = offset + 1e-6;
    }
    QBrush brush(gradient);
    brush.setTransform(Images::transform(paint.matrix));
    return brush;
}

/// Whether it covers all that it fills, without a pixel that lets anything through.
bool isOpaque(const Paint& paint) {
    if (paint.kind == Paint::Kind::Solid)
        return qAlpha(paint.color) == 255;
    // A gradient without any extent, its two ends in one point or its radius zero, does not count
    // as covering.
    const bool spread = paint.kind == Paint::Kind::Linear
                            ? paint.from != paint.to
                            : paint.kind == Paint::Kind::Radial && paint.radius > 0;
    // Colours between stops are blends of them, so it is enough that each stop is opaque.
    return spread && paint.matrix.inverted() && !paint.stops.empty() &&
           std::ranges::all_of(paint.stops,
                               [](const Paint::Stop& stop) { return qAlpha(stop.color) == 255; });
}

bool isStroked(const Figure& figure) {
    // Callers ask this before `penOf`, which divides by the width.
    return figure.stroke.paint.kind != Paint::Kind::None && figure.stroke.width > 0;
}

QPen penOf(const Stroke& stroke) {
    // Both tables are indexed by the enum's value and must keep the order of Cap and Join.
    constexpr Qt::PenCapStyle kCaps[] = {Qt::FlatCap, Qt::RoundCap, Qt::SquareCap};
    constexpr Qt::PenJoinStyle kJoins[] = {Qt::SvgMiterJoin, Qt::RoundJoin, Qt::BevelJoin};
    QPen pen(brushOf(stroke.paint), stroke.width, Qt::SolidLine, kCaps[static_cast<int>(stroke.cap)],
             kJoins[static_cast<int>(stroke.join)]);
    pen.setMiterLimit(kMiterLimit);
    if (!stroke.dashes.empty()) {
        QList<qreal> pattern;
        // Qt measures dashes in pen widths, so 12 units at a width of 4 become 3. The lower limit
        // keeps a dash of zero length, a dot with round caps, from vanishing.
        for (const double length : stroke.dashes)
            pattern.append(std::max(length / stroke.width, 0.01));
        pen.setDashPattern(pattern);
    }
    return pen;
}

/// The first `budget` units of a path; what it used is taken from the budget.
QPainterPath beginningOf(const QPainterPath& path, double& budget) {
    QPainterPath part;
    // The path is enlarged before it is cut into lines, and the points are scaled back below,
    // which gives finer pieces.
    for (const QPolygonF& line :
         path.toSubpathPolygons(QTransform::fromScale(kFlatteningScale, kFlatteningScale))) {
        if (budget <= 0)
            break;
        part.moveTo(line.first() / kFlatteningScale);
        for (qsizetype i = 1; i < line.size() && budget > 0; ++i) {
            const QLineF piece(line[i - 1] / kFlatteningScale, line[i] / kFlatteningScale);
            // With a budget of 10 and pieces of 6 and 8, the first is drawn whole and the second
            // up to 4 / 8 = 0.5 of its length. A piece of no length takes the other branch, so
            // nothing is divided by zero.
            part.lineTo(piece.length() > budget ? piece.pointAt(budget / piece.length()) : piece.p2());
            budget -= piece.length();
        }
    }
    return part;
}

QRectF extentOf(const Figure& figure) {
    const QPainterPath path = pathOf(figure);
    if (!isStroked(figure))
        return Images::transform(figure.matrix).map(path).boundingRect();
    // Mitered corners and square caps can reach further than half the width, so the stroke's real
    // outline is measured. It is measured as a solid line, which spares cutting it into dashes.
    if (figure.stroke.join == Stroke::Join::Miter || figure.stroke.cap == Stroke::Cap::Square) {
        QPen solid = penOf(figure.stroke);
        solid.setStyle(Qt::SolidLine);
        return figure.matrix.map(QPainterPathStroker(solid).createStroke(path).boundingRect() |
                                 path.boundingRect());
    }
    const double reach = figure.stroke.width / 2;
    return figure.matrix.map(path.boundingRect().adjusted(-reach, -reach, reach, reach));
}

QRectF extentOf(const Label& label) {
    const double reach = label.outlineWidth / 2;
    const QRectF letters = Glyphs::outline(label.text, label.format).boundingRect();
    // Text without visible letters, such as spaces, gives a null rectangle, which adds nothing
    // when extents are united.
    return letters.isEmpty() ? QRectF() : label.matrix.map(letters.adjusted(-reach, -reach, reach, reach));
}

QRectF extentOf(const Picture& picture) {
    return picture.matrix.map(picture.rect);
}

/// Paints the marks of a graphic one after another.
struct MarkPainter {
    void operator()(const Figure& figure) {
        const QPainterPath path = pathOf(figure);
        // Fills are painted whole even while the lines are still being revealed.
        if (figure.fill.kind != Paint::Kind::None)
            painter.fillPath(path, brushOf(figure.fill));
        // `beginningOf` takes what it draws from `ink`, so the next figure goes on with what is
        // left.
        if (isStroked(figure))
            painter.strokePath(ink ? beginningOf(path, *ink) : path, penOf(figure.stroke));
    }

    void operator()(const Label& label) const {
        const QPainterPath letters = Glyphs::outline(label.text, label.format);
        // Multiplies into the painter's opacity, which `paintRevealed` sets back before the next
        // mark.
        painter.setOpacity(painter.opacity() * label.alpha);
        if (label.outlineWidth > 0) {
            // Stroked first, so the letters cover the inner half: of an outline 4 wide, 2 show.
            painter.strokePath(letters, QPen(QColor::fromRgba(label.outlineColor), label.outlineWidth,
                                             Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
        painter.fillPath(letters, QColor::fromRgb(label.format.color));
    }

    void operator()(const Picture& picture) const {
        painter.setOpacity(painter.opacity() * picture.alpha);
        Images::paint(painter, picture.rect, assets.image(picture.image));
    }

    QPainter& painter;
    MovieAssets& assets;
    /// The length of line that is left to draw; none for all of it.
    std::optional<double> ink;
};

} // namespace

GraphicArtwork::GraphicArtwork(const Graphic& graphic, MovieAssets& assets)
    : Artwork(graphic.fingerprint), _graphic(graphic), _assets(assets) {}

QRectF GraphicArtwork::extent() const {
    if (!_extent) {
        // Starts as a null rectangle, so the first mark's extent is taken as it is and the origin
        // is not drawn in.
        _extent.emplace();
        for (const auto& mark : _graphic.marks)
            *_extent |= std::visit([](const auto& each) { return extentOf(each); }, mark);
    }
    return *_extent;
}

void GraphicArtwork::paintRevealed(QPainter& painter, double share) const {
    MarkPainter marker{painter, _assets, std::nullopt};
    if (share < 1) {
        // The ink is a share of all stroked figures together, drawn in turn. With lengths 30 and
        // 10, a share of 0.9 gives 36: the first whole and 6 of the second.
        marker.ink = 0;
        for (const auto& mark : _graphic.marks) {
            if (const auto* figure = std::get_if<Figure>(&mark); figure && isStroked(*figure))
                *marker.ink += pathOf(*figure).length() * share;
        }
    }

    const QTransform outer = painter.transform();
    const double opacity = painter.opacity();
    for (const auto& mark : _graphic.marks) {
        std::visit(
            [&](const auto& each) {
                // The mark's own matrix applies first, then the transform the painter came with.
                painter.setTransform(Images::transform(each.matrix) * outer);
                painter.setOpacity(opacity);
                marker(each);
            },
            mark);
    }
}

QRectF GraphicArtwork::opaqueGround() const {
    // The first mark, when it is an upright rectangle filled with an opaque colour or gradient.
    const auto* ground = _graphic.marks.empty() ? nullptr : std::get_if<Figure>(&_graphic.marks.front());
    // Under an upright matrix a rectangle stays a rectangle, so its mapped bounds are exactly what
    // it covers.
    if (!ground || !ground->matrix.isUpright() || !isOpaque(ground->fill))
        return {};
    const QPolygonF outline = pathOf(*ground).toFillPolygon();
    const QRectF bounds = outline.boundingRect();
    const auto isCorner = [&bounds](QPointF point) {
        return (point.x() == bounds.left() || point.x() == bounds.right()) &&
               (point.y() == bounds.top() || point.y() == bounds.bottom());
    };
    // A closed outline repeats its first point, so a rectangle has four or five. A point away from
    // the corners of the bounds means another shape.
    if (outline.size() < 4 || outline.size() > 5 || !std::ranges::all_of(outline, isCorner))
        return {};
    return ground->matrix.map(bounds);
}

QString GraphicArtwork::text() const {
    QStringList lines;
    for (const auto& mark : _graphic.marks) {
        if (const auto* label = std::get_if<Label>(&mark))
            lines.append(label->text);
    }
    return lines.join('\n');
}

MovieAssets::MovieAssets(std::shared_ptr<const Movie> movie)
    : _movie(std::move(movie)), _graphics(_movie->graphics.size()), _images(kImageCacheBytes),
      _sounds(_movie->sounds.size()) {}

const GraphicArtwork& MovieAssets::graphic(int index) {
    // The artwork is held by pointer, so the reference returned stays good for as long as the
    // assets live.
    auto& artwork = _graphics[index];
    if (!artwork)
        artwork = std::make_unique<GraphicArtwork>(_movie->graphics[index], *this);
    return *artwork;
}

QImage MovieAssets::image(int index) {
    if (const QImage* kept = _images.object(index))
        return *kept;
    const QImage decoded = Images::decode(_movie->images[index]);
    // The cache owns the copy and may drop it at once if it is too large, so the result returned
    // is the local image and not the cached one.
    _images.insert(index, new QImage(decoded), decoded.sizeInBytes());
    return decoded;
}

Sound* MovieAssets::sound(int index) {
    // Later requests for the same index get the sound made by the first.
    auto& sound = _sounds[index];
    if (!sound)
        sound = Sound::fromBytes(_movie->sounds[index]);
    return *sound;
}
