/*
 * Computes the placing, combining and inverting of affine maps, and the easing curves. The
 * functions keep no state beyond two constant Qt curves, and a map is never changed in place but
 * yields a new one.
 */
#include "platform/core/Geometry.h"

#include <QEasingCurve>
#include <QtMath>

#include <algorithm>

Matrix Matrix::placing(double x, double y, double scaleX, double scaleY, double degrees) {
    // Only an exact 0 leaves b and c at zero. A turn of 360 goes through the sine, whose rounding
    // error makes `isUpright` false.
    if (degrees == 0)
        return {scaleX, 0, 0, scaleY, x, y};
    const double sine = std::sin(qDegreesToRadians(degrees));
    const double cosine = std::cos(qDegreesToRadians(degrees));
    return {scaleX * cosine, scaleX * sine, -scaleY * sine, scaleY * cosine, x, y};
}

// The box stays centred on the mapped centre, and each side adds up what both old sides
// contribute. A 4 by 2 rectangle turned by 90 degrees becomes 2 by 4.
QRectF Matrix::map(const QRectF& rect) const {
    const QPointF centre = map(rect.center());
    const double width = std::abs(a * rect.width()) + std::abs(c * rect.height());
    const double height = std::abs(b * rect.width()) + std::abs(d * rect.height());
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

// Order matters: a move by 10 followed by a doubling moves by 20, the other way round by 10.
Matrix Matrix::then(const Matrix& outer) const {
    const QPointF origin = outer.map(QPointF(tx, ty));
    return {outer.a * a + outer.c * b,
            outer.b * a + outer.d * b,
            outer.a * c + outer.c * d,
            outer.b * c + outer.d * d,
            origin.x(),
            origin.y()};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // Refuses zero, subnormal, infinite and NaN determinants, by which a division would give
    // useless numbers.
    if (!std::isnormal(determinant))
        return std::nullopt;
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

double eased(Ease ease, double time) {
    static const QEasingCurve overshoot(QEasingCurve::OutBack);
    static const QEasingCurve oscillate(QEasingCurve::OutElastic);
    // Time outside 0 to 1 is clamped, but Overshoot and Oscillate may still return more than 1.
    const double t = std::clamp(time, 0.0, 1.0);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::Overshoot: return overshoot.valueForProgress(t);
    case Ease::Oscillate: return oscillate.valueForProgress(t);
    case Ease::Hold: return t < 1 ? 0 : 1;
    }
    return t;
}
