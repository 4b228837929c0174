#pragma once

#include <QList>
#include <QPoint>

#include <cmath>
#include <vector>

/// One stroke of a character: its outline, the median along which it is written, and a mask that tells what
/// each pixel of the writing square is to it.
class Strokes {
public:
    static constexpr int ORG_WIDTH = 450;
    static constexpr int ORG_HEIGHT = 450;

    /// The bits of a mask byte.
    enum Type : quint8 {
        TYPE_NONE = 0,
        TYPE_OUTLINE = 1,
        TYPE_INLINE = 2,
        TYPE_FILL = 4,
        TYPE_FILL_FILL = 8
    };

    Strokes(QList<QPoint> outline, QList<QPoint> median);

    static bool inSquare(QPoint p) {
        return p.x() >= 0 && p.x() < ORG_WIDTH && p.y() >= 0 && p.y() < ORG_HEIGHT;
    }

    /// Visits the pixels of a line, without its end point, for as long as `visit` returns true.
    template <class Visitor>
    static void walkLine(QPoint from, QPoint to, Visitor visit) {
        const QPoint span = to - from;
        const int steps = std::max(std::abs(span.x()), std::abs(span.y()));
        for (int step = 0; step < steps; ++step) {
            const auto part = [=](int length) {
                return static_cast<int>(std::floor(1.0 * length * step / steps + 0.5));
            };
            if (!visit(from + QPoint(part(span.x()), part(span.y()))))
                return;
        }
    }

    int outlineTotals() const { return static_cast<int>(outlinePoints.size()); }
    int inlineTotals() const { return static_cast<int>(inlinePoints.size()); }
    /// 0 outside the square.
    quint8 typeAt(QPoint p) const { return inSquare(p) ? _mask[indexOf(p)] : quint8{TYPE_NONE}; }
    /// Adds a bit; ignored outside the square.
    void mark(QPoint p, Type type);

    const QList<QPoint> outlinePoints;
    const QList<QPoint> inlinePoints;

private:
    static size_t indexOf(QPoint p) {
        return static_cast<size_t>(p.y()) * ORG_WIDTH + static_cast<size_t>(p.x());
    }

    void markLine(QPoint from, QPoint to, Type type);
    void fillFrom(QPoint seed);

    std::vector<quint8> _mask;
};
