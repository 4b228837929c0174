#pragma once

#include <QRectF>

#include <optional>

/// A colour as 0xRRGGBB.
using Rgb = quint32;
/// A colour with its opacity as 0xAARRGGBB, not premultiplied.
using Argb = quint32;

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Scales, then turns clockwise by `degrees`, then moves.
    static Matrix placing(double x, double y, double scaleX, double scaleY, double degrees);

    QPointF map(QPointF point) const {
        return {a * point.x() + c * point.y() + tx, b * point.x() + d * point.y() + ty};
    }
    /// The upright rectangle around the mapped one.
    QRectF map(const QRectF& rect) const;
    /// This map followed by `outer`.
    Matrix then(const Matrix& outer) const;
    std::optional<Matrix> inverted() const;
    bool isUpright() const { return b == 0 && c == 0; }

    bool operator==(const Matrix&) const = default;
};

/// How a change is spread over its time.
enum class Ease {
    Linear,
    In,
    Out, ///< Quadratic; the default of tweens.
    InOut,
    Overshoot, ///< Passes the goal and comes back.
    Oscillate, ///< Swings about the goal and dies down.
    Hold,      ///< Stays at the start and jumps at the end.
};

/// The share of the way covered after `time`, from 0 to 1, of the duration.
double eased(Ease ease, double time);
