// The player's brush on one stroke, pixel for pixel, so that medians can be fitted to it. The brush
// paints what can be reached in a straight line, within its radius, without leaving the stroke.
#pragma once

#include <QPolygon>

#include <vector>

namespace content {

/// Strokes lie in a square of this side, y growing downwards.
constexpr int kStrokeSquare = 450;

/// The pixels of a closed outline, in order.
QPolygon traced(const QPolygon& outline);

class Brush {
public:
    /// The inside of the outline is flooded from `seed`.
    Brush(const QPolygon& outline, QPoint seed);

    bool isInside(QPoint point) const;
    /// The outline and its inside.
    const QPolygon& pixels() const { return _pixels; }
    QPolygon unpainted() const;

    void paint(QPoint centre);

private:
    enum Pixel : char { Outside = 0, Outline = 1, Inside = 2, Painted = 4 };

    char at(QPoint point) const;
    void mark(QPoint point, Pixel kind);

    std::vector<char> _mask;
    QPolygon _pixels;
};

} // namespace content
