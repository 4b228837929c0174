#include "platform/display/Halo.h"

#include "platform/display/Compositor.h"
#include "platform/display/Images.h"
#include "platform/display/PixelMemory.h"

#include <QHashFunctions>
#include <QPainter>

#include <numeric>
#include <span>

namespace {

/// The blur is worked out on a grid so coarse that it reaches this many cells to either side.
constexpr int kReach = 2;
constexpr int kPasses = 2;
constexpr double kMostCells = 40'000;

/// Averages every value with its neighbours along lines of `length` values that lie `step` apart.
void blurLines(std::vector<float>& values, int lines, int lineStep, int length, int step) {
    std::vector<float> padded(length + 2 * kReach);
    for (int line = 0; line < lines; ++line) {
        float* first = values.data() + static_cast<ptrdiff_t>(line) * lineStep;
        for (int i = 0; i < length; ++i)
            padded[i + kReach] = first[i * step];
        for (int i = 0; i < length; ++i)
            first[i * step] =
                std::accumulate(&padded[i], &padded[i] + 2 * kReach + 1, 0.0F) / (2 * kReach + 1);
    }
}

/// The look of an element and its revision. An element that is only shared artwork looks like every other
/// of that artwork, and so do their halos: a row of equal cards blurs one shadow for each scale. Any other
/// element's halo is its own, revised with it.
std::pair<quint64, quint64> lookOf(const Element& element) {
    const Artwork* artwork = element.artwork();
    if (artwork && artwork->isShared() && element.children().empty() && !element.clip())
        return {qHashMulti(0x4C4F4F4B, artwork->identity(), artwork->revision()), 0};
    return {element.serial(), element.contentRevision()};
}

quint64 fingerprintOf(quint64 look, const Filter& filter) {
    return qHashMulti(0, look, filter.color, filter.alpha, filter.blur, filter.strength, filter.offset.x(),
                      filter.offset.y());
}

} // namespace

Halo::Halo(const Element& element, const Filter& filter)
    : Artwork(fingerprintOf(lookOf(element).first, filter), lookOf(element).second), _element(element),
      _filter(filter) {
    const QRectF bounds = element.clip() ? element.bounds() & *element.clip() : element.bounds();
    const double room = std::max(filter.blur, 1.0) * 1.25;
    if (!bounds.isEmpty())
        _silhouette = bounds.adjusted(-room, -room, room, room);
}

void Halo::paint(QPainter& painter) const {
    const double density = std::min(2 * kReach / std::max(_filter.blur, 1.0),
                                    std::sqrt(kMostCells / (_silhouette.width() * _silhouette.height())));
    const QSize size = Images::pixelsOf({QPointF(), _silhouette.size() * density}).size();
    QImage image = PixelMemory::blankImage(size);
    if (image.isNull())
        return;
    const Matrix toGrid =
        Matrix::translation(-_silhouette.x(), -_silhouette.y()).then(Matrix::scaling(density, density));
    {
        QPainter gridPainter(&image);
        composite(gridPainter, listContent(_element, toGrid, image.rect()), image.rect(), Caching::Off);
    }

    const std::span pixels(reinterpret_cast<QRgb*>(image.bits()), size_t(size.width()) * size.height());
    std::vector<float> cover(pixels.size());
    std::ranges::transform(pixels, cover.begin(), [](QRgb pixel) { return float(qAlpha(pixel)); });
    for (int pass = 0; pass < kPasses; ++pass) {
        blurLines(cover, size.height(), size.width(), size.width(), 1);
        blurLines(cover, size.width(), 1, size.height(), size.width());
    }
    const double alpha = std::clamp(_filter.alpha, 0.0, 1.0);
    std::ranges::transform(cover, pixels.begin(), [&](float value) {
        const auto opacity = static_cast<QRgb>(std::clamp(value * _filter.strength, 0.0, 255.0) * alpha);
        return qPremultiply(opacity << 24 | (_filter.color & 0xFFFFFF));
    });

    painter.setRenderHint(QPainter::Antialiasing, false);
    Images::paint(painter, {extent().topLeft(), QSizeF(size) / density}, image);
}
