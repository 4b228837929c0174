#include "platform/display/Compositor.h"

#include "platform/display/Artwork.h"
#include "platform/display/Images.h"
#include "platform/display/PixelMemory.h"
#include "platform/display/RasterCache.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <ranges>

namespace {

/// A layer is painted in strips of this many pixels, which stay in the processor's cache.
constexpr int kStripPixels = 160'000;
constexpr double kSamePixels = 1e-4;

/// How one item gets onto the target.
struct Step {
    const PaintItem* item;
    QRect area;
    /// The part of the area that nothing in front hides.
    QRegion shown;
    /// None for a layer and for artwork that is painted afresh.
    std::optional<Raster> raster;
    /// From the raster's pixels to the target's.
    Matrix placing;
    /// Where the raster lands, when it needs no scaling.
    std::optional<QPoint> corner;
    /// For artwork painted straight onto the target in place of its raster: the whole pixels that it covers
    /// opaquely there.
    QRect straight;
};

std::optional<QPoint> cornerOf(const Matrix& m) {
    if (std::abs(m.a - 1) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d - 1) > kSamePixels)
        return std::nullopt;
    return Images::snapped({m.tx, m.ty, 1, 1}).topLeft();
}

std::optional<Raster> rasterOf(const PaintItem& item, Caching caching = Caching::On) {
    const Artwork& artwork = *item.artwork;
    if (artwork.isCheap())
        return std::nullopt;
    const bool rough = item.rough || caching == Caching::Near;
    if (const QImage* image = artwork.image(); image && (rough || cornerOf(item.matrix))) {
        // A picture scaled ahead as it shows is copied.
        if (const auto ahead = caching == Caching::Near && !cornerOf(item.matrix)
                                   ? RasterCache::made(artwork, item.matrix)
                                   : std::nullopt)
            return ahead;
        return Raster{*image, {}, image->hasAlphaChannel() ? QRect() : image->rect()};
    }
    return rough ? RasterCache::near(artwork, item.matrix) : RasterCache::exact(artwork, item.matrix);
}

/// The whole pixels of the target that artwork covers opaquely, when it may be painted straight onto a
/// target whose painter has no transform of its own and gives the same pixels there as its raster would:
/// its raster would land at the target's corner, painted with the item's own matrix, and all that shows of
/// it lies where it is opaque whatever lies below. Otherwise none.
std::optional<QRect> straightOnto(const PaintItem& item, const QRegion& shown) {
    const Artwork& artwork = *item.artwork;
    if (item.alpha < 1 || item.rough || artwork.isCheap() || artwork.image() || !item.matrix.isUpright())
        return std::nullopt;
    Matrix unmoved = item.matrix;
    unmoved.tx = unmoved.ty = 0;
    const QRect pixels = Images::pixelsOf(unmoved.map(artwork.extent()));
    if (item.matrix.tx != -pixels.left() || item.matrix.ty != -pixels.top())
        return std::nullopt;
    const QRectF ground = item.matrix.map(artwork.opaqueGround());
    const QRect whole =
        QRect(QPoint(static_cast<int>(std::ceil(ground.left())), static_cast<int>(std::ceil(ground.top()))),
              QPoint(static_cast<int>(std::floor(ground.right())) - 1,
                     static_cast<int>(std::floor(ground.bottom())) - 1));
    if (ground.isEmpty() || !(shown - whole).isEmpty())
        return std::nullopt;
    return whole;
}

Step plan(const PaintItem& item, const QRegion& shown, Caching caching) {
    Step step{&item, shown.boundingRect(), shown};
    if (item.artwork && caching == Caching::Later) {
        if (const auto straight = straightOnto(item, shown)) {
            step.straight = *straight;
            return step;
        }
    }
    if (item.artwork && caching != Caching::Off)
        step.raster = rasterOf(item, caching);
    if (step.raster) {
        step.placing = step.raster->matrix.inverted().value_or(Matrix()).then(item.matrix);
        step.corner = cornerOf(step.placing);
    }
    return step;
}

/// Whether a placing keeps a raster's rows or its columns as they are and squeezes or stretches only the
/// other way, as for something that is being turned over about an upright or level axis.
bool turnsOver(const Matrix& placing) {
    return placing.isUpright() &&
           (std::abs(placing.a - 1) < kSamePixels || std::abs(placing.d - 1) < kSamePixels);
}

/// The outline of a mask that is one opaque shape, in the target's pixels.
std::optional<QPainterPath> shapeOf(const PaintList& mask) {
    QPainterPath outline;
    if (mask.size() != 1 || !mask.front().artwork || mask.front().alpha < 1 ||
        !mask.front().artwork->soleShape(outline))
        return std::nullopt;
    return Images::transform(mask.front().matrix).map(outline);
}

/// Whole pixels well inside a shape, found by moving in from its bounds: enough for the rounded cards and
/// discs that lie over a shadow or a backdrop.
QRect insideOf(const QPainterPath& shape) {
    const QRectF bounds = shape.boundingRect();
    const double side = std::min(bounds.width(), bounds.height());
    for (const double share : {0.02, 0.035, 0.05, 0.08, 0.16}) {
        const double inset = share * side;
        const QRectF inner = bounds.adjusted(inset, inset, -inset, -inset);
        if (!inner.isEmpty() && shape.contains(inner))
            return Images::snapped(inner).adjusted(1, 1, -1, -1);
    }
    return {};
}

/// A shape's outline in straight lines, finer than a pixel would show.
QPolygonF outlineOf(const QPainterPath& shape) {
    constexpr double kFiner = 4;
    QPolygonF outline = shape.toFillPolygon(QTransform::fromScale(kFiner, kFiner));
    for (QPointF& point : outline)
        point /= kFiner;
    return outline;
}

/// The part of a closed outline that lies in a rectangle, cut side by side; a shape that is not convex
/// may leave lines along the rectangle's sides, which enclose nothing.
QPolygonF clipped(QPolygonF outline, const QRectF& rect) {
    struct Side {
        bool across;
        double limit;
        bool below;
    };
    const Side sides[] = {{false, rect.left(), false},
                          {false, rect.right(), true},
                          {true, rect.top(), false},
                          {true, rect.bottom(), true}};
    for (const Side& side : sides) {
        const auto along = [&side](const QPointF& p) { return side.across ? p.y() : p.x(); };
        const auto inside = [&](const QPointF& p) {
            return side.below ? along(p) <= side.limit : along(p) >= side.limit;
        };
        const auto cut = [&](const QPointF& a, const QPointF& b) {
            return a + (b - a) * ((side.limit - along(a)) / (along(b) - along(a)));
        };
        QPolygonF kept;
        for (qsizetype i = 0; i < outline.size(); ++i) {
            const QPointF& from = outline[(i + outline.size() - 1) % outline.size()];
            const QPointF& to = outline[i];
            if (inside(to) != inside(from))
                kept << cut(from, to);
            if (inside(to))
                kept << to;
        }
        outline = std::move(kept);
    }
    return outline;
}

/// Where an upright line at height `y` runs inside a shape's outline, from the leftmost crossing to the
/// rightmost one.
std::optional<std::pair<double, double>> chordOf(const QPolygonF& outline, double y) {
    std::optional<std::pair<double, double>> chord;
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
        if ((a.y() <= y) == (b.y() <= y))
            continue;
        const double x = a.x() + (y - a.y()) / (b.y() - a.y()) * (b.x() - a.x());
        chord = chord ? std::pair(std::min(chord->first, x), std::max(chord->second, x)) : std::pair(x, x);
    }
    return chord;
}

/// Whole pixels well inside a shape as a stack of bands, each as wide as the shape allows all along it, so
/// that only a thin rim of a large disc is left to be blended along its edge. Where the edge slants, as near
/// the top and bottom of a disc, the bands are made lower, since the rim beside a band is as wide as the
/// edge moves along its height.
QRegion bandsInside(const QPainterPath& shape, const QPolygonF& outline, const QRect& part) {
    constexpr int kBands = 16, kLeastBand = 12;
    // A band is halved while that spares more of the rim than about this many pixels on a side, which is
    // worth more than painting one more piece of the rim aside.
    constexpr double kSpared = 2048;
    const QRect bounds = Images::snapped(shape.boundingRect()) & part;
    const int tallest = std::max(kLeastBand, bounds.height() / kBands);
    QRegion inside;
    for (int top = bounds.top(), height = tallest; top <= bounds.bottom(); top += height) {
        // In a convex shape the band lies within the narrower of its chords above and below, which are
        // taken a pixel further out, so that no pixel of the band is touched by the edge's blending.
        const auto chords = [&](int rows) {
            return std::pair(chordOf(outline, top - 1),
                             chordOf(outline, std::min(top + rows, bounds.bottom() + 1) + 1));
        };
        const auto slant = [&](int rows) {
            const auto [upper, lower] = chords(rows);
            if (!upper || !lower)
                return double(bounds.width());
            return std::max(std::abs(upper->first - lower->first), std::abs(upper->second - lower->second));
        };
        height = tallest;
        while (height / 2 >= kLeastBand && slant(height) * height / 2 > kSpared)
            height /= 2;
        const int bottom = std::min(top + height, bounds.bottom() + 1);
        const auto [upper, lower] = chords(height);
        if (!upper || !lower)
            continue;
        const int left = static_cast<int>(std::ceil(std::max(upper->first, lower->first))) + 1;
        const int right = static_cast<int>(std::floor(std::min(upper->second, lower->second))) - 1;
        const QRect band = QRect(left, top, right - left, bottom - top) & part;
        // A shape that is not convex may bend in between.
        if (!band.isEmpty() && shape.contains(QRectF(band)))
            inside += band;
    }
    return inside;
}

/// The pixels that a raster covers opaquely once it is placed, when the placing keeps it upright.
QRect opaqueOf(const Step& step) {
    if (step.corner)
        return step.raster->opaque.translated(*step.corner);
    if (!step.placing.isUpright() || step.raster->opaque.isEmpty())
        return {};
    return Images::snapped(step.placing.map(QRectF(step.raster->opaque))).adjusted(1, 1, -1, -1);
}

QRect hiddenBy(const Step& step, Caching caching) {
    const PaintItem& item = *step.item;
    if (item.alpha < 1)
        return {};
    if (!item.artwork) {
        // Opaque content in a shape hides what lies behind the inside of the shape wherever a piece of it is
        // opaque: a picture, or the white behind one. Of several pieces only the plain shapes are looked at,
        // so that none is made into a bitmap that this painting may not need.
        const auto shape = shapeOf(item.mask);
        if (!shape || !item.outline.isEmpty())
            return {};
        const Caching looking = item.content.size() == 1 ? caching : Caching::Off;
        QRect largest;
        for (const PaintItem& part : item.content) {
            if (!part.artwork)
                continue;
            const QRect hidden = hiddenBy(plan(part, part.bounds, looking), looking);
            if (qint64{hidden.width()} * hidden.height() > qint64{largest.width()} * largest.height())
                largest = hidden;
        }
        return insideOf(*shape) & largest & step.area;
    }
    if (!step.straight.isEmpty())
        return step.straight & step.area;
    if (step.raster) {
        if (const QRect opaque = opaqueOf(step) & step.area; !opaque.isEmpty())
            return opaque;
    }
    if (const auto rect = item.artwork->soleRectangle(); rect && item.matrix.isUpright())
        return Images::snapped(item.matrix.map(*rect)).adjusted(1, 1, -1, -1) & step.area;
    // A bitmap of another size blurs the edge of a shape a little further in.
    const int blurred = step.raster && !step.corner ? 2 : 0;
    if (QPainterPath outline; item.matrix.isUpright() && item.artwork->soleShape(outline))
        return insideOf(Images::transform(item.matrix).map(outline))
                   .adjusted(blurred, blurred, -blurred, -blurred) &
               step.area;
    return {};
}

/// Paints the items of `area` into the top left corner of `image`, which is cleared there first.
void paintAside(QImage& image, const PaintList& items, const QRect& area, Caching caching) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(QPoint(), area.size()), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRect(QRect(QPoint(), area.size()));
    painter.translate(-area.topLeft());
    composite(painter, items, area, caching);
}

/// How much of each pixel of `rect` the piece of an outline covers, in a clear image of the rectangle's size.
void coverPiece(QImage& image, const QPolygonF& piece, Qt::FillRule rule, const QRect& rect) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.translate(-rect.topLeft());
    painter.drawPolygon(piece, rule);
}

void paintLayer(QPainter& painter, const PaintItem& layer, const QRect& area, Caching caching) {
    if (!layer.outline.isEmpty()) {
        QPainterPath outline;
        outline.addPolygon(layer.outline);
        painter.setClipPath(outline, Qt::IntersectClip);
    }
    // A mask of one shape needs no picture of the whole mask: a disc that opens over the whole screen stays
    // cheap. Well inside the shape an opaque layer shows its content as it is, which is painted straight
    // onto the target in bands; only the thin rim left around them is painted aside, piece by piece, and
    // masked by the piece of the outline that crosses it. Filling the whole outline for each piece, or
    // filling it with the content as a brush, would cost many times as much as the pixels it touches.
    if (const auto shape = shapeOf(layer.mask)) {
        const QRectF inside = shape->boundingRect() & QRectF(area);
        if (inside.isEmpty())
            return;
        const QRect part = inside.toAlignedRect() & area;
        const QPolygonF outline = outlineOf(*shape);
        const QRegion middle = layer.alpha >= 1 ? bandsInside(*shape, outline, part) : QRegion();
        for (const QRect& rect : middle) {
            painter.save();
            painter.setClipRect(rect, Qt::IntersectClip);
            composite(painter, layer.content, rect, caching);
            painter.restore();
        }
        const QRegion edge = QRegion(part) - middle;
        for (const QRect& around : edge) {
            const QPolygonF piece = clipped(outline, around);
            if (piece.size() < 3)
                continue;
            // Pixels that the piece does not touch stay as they are: beside a band they are mostly the
            // corners of the shape's bounds, outside it.
            const QRect rect = piece.boundingRect().toAlignedRect() & around;
            if (rect.isEmpty())
                continue;
            QImage image = PixelMemory::blankImage(rect.size()), cover = PixelMemory::blankImage(rect.size());
            if (image.isNull() || cover.isNull())
                continue;
            paintAside(image, layer.content, rect, caching);
            coverPiece(cover, piece, shape->fillRule(), rect);
            QPainter masker(&image);
            masker.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            masker.drawImage(0, 0, cover);
            masker.end();
            painter.drawImage(rect.topLeft(), image);
        }
        return;
    }
    const int rows = std::max(1, kStripPixels / area.width());
    // One picture serves every strip, and a second one the mask.
    QImage image = PixelMemory::blankImage({area.width(), std::min(rows, area.height())});
    QImage mask;
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        const QRect strip = QRect(area.left(), top, area.width(), rows) & area;
        paintAside(image, layer.content, strip, caching);
        if (!layer.mask.empty()) {
            if (mask.isNull())
                mask = PixelMemory::blankImage(image.size());
            paintAside(mask, layer.mask, strip, caching);
            QPainter masker(&image);
            masker.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            masker.drawImage(0, 0, mask);
        }
        painter.drawImage(strip.topLeft(), image, QRect(QPoint(), strip.size()));
    }
}

void paint(QPainter& painter, const Step& step, Caching caching) {
    const PaintItem& item = *step.item;
    painter.setOpacity(item.alpha);
    if (step.corner) {
        for (const QRect& rect : step.shown) {
            const QRect part = rect.translated(-*step.corner) & step.raster->image.rect();
            if (!part.isEmpty())
                painter.drawImage(part.topLeft() + *step.corner, step.raster->image, part);
        }
        return;
    }

    painter.save();
    // A layer is painted aside whole; anything else only where it shows.
    if (item.artwork && step.shown.rectCount() > 1)
        painter.setClipRegion(step.shown, Qt::IntersectClip);
    else
        painter.setClipRect(step.area, Qt::IntersectClip);
    if (step.raster) {
        painter.setTransform(Images::transform(step.placing), true);
        // Turned over about an axis, its rows or its columns land as they are, and across them the nearest
        // pixel shows nothing in motion that a blend of neighbours would not.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !(item.rough && turnsOver(step.placing)));
        painter.drawImage(0, 0, step.raster->image);
    } else if (item.artwork) {
        painter.setTransform(Images::transform(item.matrix), true);
        painter.setRenderHint(QPainter::Antialiasing);
        item.artwork->paint(painter);
    } else {
        paintLayer(painter, item, step.area, caching);
    }
    painter.restore();
}

} // namespace

void composite(QPainter& painter, const PaintList& items, const QRect& area, Caching caching, Ground ground) {
    // Onto a target that is moved or scaled, the same painting would round a little differently.
    if (caching == Caching::Later && !painter.transform().isIdentity())
        caching = Caching::On;
    // From the front, so that what is hidden is not even made into a bitmap.
    std::vector<Step> steps;
    QRegion open = area;
    for (const PaintItem& item : items | std::views::reverse) {
        if (!open.intersects(item.bounds))
            continue;
        const QRegion shown = open & item.bounds;
        if (shown.isEmpty())
            continue;
        steps.push_back(plan(item, shown, caching));
        if (const QRect hidden = hiddenBy(steps.back(), caching); !hidden.isEmpty())
            open -= hidden;
    }

    if (ground == Ground::Black) {
        for (const QRect& rect : open)
            painter.fillRect(rect, Qt::black);
    }
    for (const Step& step : steps | std::views::reverse)
        paint(painter, step, caching);
    painter.setOpacity(1);
}

void rasterizeAhead(const PaintList& items) {
    for (const PaintItem& item : items) {
        if (item.artwork)
            rasterOf(item);
        rasterizeAhead(item.content);
        rasterizeAhead(item.mask);
    }
}
