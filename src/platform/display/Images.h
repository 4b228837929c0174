#pragma once

#include "platform/core/Geometry.h"

#include <QColor>
#include <QImage>
#include <QTransform>

class QPainter;

/// Small things that the painting code shares. Internal to the platform.
namespace Images {

/// "png", "gif", "bmp" or "jpeg", told from the first bytes, so that no other decoder ever sees a download;
/// empty for anything else.
QByteArray formatOf(const QByteArray& bytes);

/// In a format that is quick to paint; null for what is no whole picture of a sane size. Any thread may call
/// it.
QImage decode(const QByteArray& bytes);

/// Below this scale, blending four neighbours no longer takes in every pixel.
constexpr double kPlainReduction = 0.7;

/// Stretches an image over a rectangle, without the ragged look of a plain reduction.
void paint(QPainter& painter, const QRectF& rect, const QImage& image);

/// The whole pixels that a rectangle touches.
QRect pixelsOf(const QRectF& rect);
/// The pixels whose centres a rectangle holds.
QRect snapped(const QRectF& rect);

QColor color(Rgb rgb, double alpha);

inline QTransform transform(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

/// The larger of the factors by which a map stretches its two axes.
double scaleOf(const QTransform& transform);

} // namespace Images
