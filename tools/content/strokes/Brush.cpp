/*
 * Paints on a mask of one byte per pixel that knows which pixels belong to a stroke. The
 * constructor marks the traced outline, then floods the inside from the seed, and lists each
 * marked pixel once in _pixels. Each paint() adds the Painted bit along rays from a centre, and
 * unpainted() returns the listed pixels that still lack it.
 */
#include "strokes/Brush.h"

#include <QRect>

#include <cmath>

namespace content {
namespace {

constexpr int kRadius = 32;
constexpr QRect kSquare(0, 0, kStrokeSquare, kStrokeSquare);

size_t indexOf(QPoint point) {
    return size_t(point.y()) * kStrokeSquare + point.x();
}

// The pixels from the origin up to, but without, `end`.
QPolygon lineTo(QPoint end) {
    // One step per pixel of the longer side leaves no gaps: (4, 2) gives (0, 0), (1, 1), (2, 1),
    // (3, 2). An end at the origin gives an empty line.
    const int steps = std::max(std::abs(end.x()), std::abs(end.y()));
    QPolygon line;
    for (int i = 0; i < steps; ++i) {
        line << QPoint(int(std::floor(double(end.x() * i) / steps + 0.5)),
                       int(std::floor(double(end.y() * i) / steps + 0.5)));
    }
    return line;
}

struct Ray {
    QPoint end;
    QPolygon pixels;
};

// One ray to each point of a lattice of half units that lies on the rim.
std::vector<Ray> makeRays() {
    std::vector<Ray> rays;
    for (double x = -kRadius; x <= kRadius; x += 0.5) {
        for (double y = -kRadius; y <= kRadius; y += 0.5) {
            const QPoint end(int(std::floor(x)), int(std::floor(y)));
            // The rim is about one unit wide, from 31.5 to 32.5. Several lattice points can floor
            // to the same pixel, and only the first makes a ray.
            if (std::abs(x * x + y * y - kRadius * kRadius) < kRadius &&
                std::ranges::count(rays, end, &Ray::end) == 0)
                rays.push_back({end, lineTo(end)});
        }
    }
    return rays;
}

} // namespace

QPolygon traced(const QPolygon& outline) {
    QPolygon pixels;
    for (qsizetype i = 0; i < outline.size(); ++i) {
        // Each side omits its end, which the next side starts with, so no corner is doubled; the
        // modulo closes the outline.
        for (const QPoint step : lineTo(outline[(i + 1) % outline.size()] - outline[i]))
            pixels << outline[i] + step;
    }
    return pixels;
}

Brush::Brush(const QPolygon& outline, QPoint seed) : _mask(kStrokeSquare * kStrokeSquare) {
    for (const QPoint pixel : traced(outline))
        mark(pixel, Outline);
    const qsizetype firstInside = _pixels.size();
    mark(seed, Inside);
    // _pixels serves as the queue and grows while the loop runs. Steps go only to the four direct
    // neighbours, so the flood cannot slip through a diagonal outline.
    for (qsizetype i = firstInside; i < _pixels.size(); ++i) {
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            mark(_pixels.at(i) + step, Inside);
    }
}

bool Brush::isInside(QPoint point) const {
    return at(point) & Inside;
}

QPolygon Brush::unpainted() const {
    QPolygon left = _pixels;
    left.removeIf([&](QPoint pixel) { return at(pixel) & Painted; });
    return left;
}

void Brush::paint(QPoint centre) {
    static const std::vector<Ray> rays = makeRays();
    for (const Ray& ray : rays) {
        // A ray that would end beyond the square is dropped whole, not shortened.
        if (!kSquare.contains(centre + ray.end))
            continue;
        for (const QPoint step : ray.pixels) {
            if (at(centre + step) == Outside)
                break;
            // The bit is added, so an Inside pixel becomes 6 and isInside() still holds.
            _mask[indexOf(centre + step)] |= Painted;
        }
    }
}

char Brush::at(QPoint point) const {
    // As unsigned, a negative coordinate becomes huge, so one comparison checks both bounds.
    const bool isInSquare = unsigned(point.x()) < kStrokeSquare && unsigned(point.y()) < kStrokeSquare;
    return isInSquare ? _mask[indexOf(point)] : char(Outside);
}

void Brush::mark(QPoint point, Pixel kind) {
    // at() also answers Outside beyond the square, hence the second test before the mask is
    // written.
    if (at(point) != Outside || !kSquare.contains(point))
        return;
    _mask[indexOf(point)] = kind;
    _pixels << point;
}

} // namespace content
