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
};

std::optional<QPoint> cornerOf(const Matrix& m) {
    if (std::abs(m.a - 1) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d - 1) > kSamePixels)
        return std::nullopt;
    return Images::snapped({m.tx, m.ty, 1, 1}).topLeft();
}

std::optional<Raster> rasterOf(const PaintItem& item) {
    const Artwork& artwork = *item.artwork;
    if (artwork.isCheap())
        return std::nullopt;
    if (const QImage* image = artwork.image(); image && (item.rough || cornerOf(item.matrix)))
        return Raster{*image, {}, image->hasAlphaChannel() ? QRect() : image->rect()};
    return item.rough ? RasterCache::near(artwork, item.matrix) : RasterCache::exact(artwork, item.matrix);
}

Step plan(const PaintItem& item, const QRegion& shown, Caching caching) {
    Step step{&item, shown.boundingRect(), shown};
    if (item.artwork && caching == Caching::On)
        step.raster = rasterOf(item);
    if (step.raster) {
        step.placing = step.raster->matrix.inverted().value_or(Matrix()).then(item.matrix);
        step.corner = cornerOf(step.placing);
    }
    return step;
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
        // Content in a shape hides what lies behind the inside of the shape wherever a piece of it is opaque:
        // a picture, or the white behind one.
        const auto shape = shapeOf(item.mask);
        if (!shape || !item.outline.isEmpty())
            return {};
        QRect largest;
        for (const PaintItem& part : item.content) {
            if (!part.artwork)
                continue;
            const QRect hidden = hiddenBy(plan(part, part.bounds, caching), caching);
            if (qint64{hidden.width()} * hidden.height() > qint64{largest.width()} * largest.height())
                largest = hidden;
        }
        return insideOf(*shape) & largest & step.area;
    }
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

void paintLayer(QPainter& painter, const PaintItem& layer, const QRect& area, Caching caching) {
    if (!layer.outline.isEmpty()) {
        QPainterPath outline;
        outline.addPolygon(layer.outline);
        painter.setClipPath(outline, Qt::IntersectClip);
    }
    // A mask of one shape is filled with the content in one go, which spares a picture of the mask and its
    // blending: a disc that opens over the whole screen stays cheap. Well inside the shape an opaque layer
    // shows its content as it is, which is painted straight onto the target; only the edge needs a picture.
    if (const auto shape = shapeOf(layer.mask)) {
        const QRectF inside = shape->boundingRect() & QRectF(area);
        if (inside.isEmpty())
            return;
        const QRect part = inside.toAlignedRect() & area;
        QRegion edge = part;
        if (const QRect middle = layer.alpha >= 1 ? insideOf(*shape) & part : QRect(); !middle.isEmpty()) {
            painter.save();
            painter.setClipRect(middle, Qt::IntersectClip);
            composite(painter, layer.content, middle, caching);
            painter.restore();
            edge -= middle;
        }
        for (const QRect& rect : edge) {
            QImage image = PixelMemory::blankImage(rect.size());
            paintAside(image, layer.content, rect, caching);
            QBrush content(image);
            content.setTransform(QTransform::fromTranslate(rect.left(), rect.top()));
            painter.save();
            painter.setClipRect(rect, Qt::IntersectClip);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(content);
            painter.drawPath(*shape);
            painter.restore();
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
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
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
