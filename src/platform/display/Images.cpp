/*
 * Decodes image bytes, draws images without ragged reductions and rounds rectangles to whole
 * pixels. decode trusts only the format that formatOf names, paint chooses its method by scaleOf,
 * and both rounding functions end in fromEdges. No state is kept between calls.
 */
#include "platform/display/Images.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace {

constexpr qint64 kMostPixels = 4096 * 4096;
constexpr double kFarthest = 1e6;
/// Rounding errors must not add a row of pixels to a picture that fits the screen exactly.
constexpr double kSlack = 1e-3;

// Casting a NaN or a value beyond the range of int is undefined, so both are dealt with before the
// cast.
int toPixel(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kFarthest, kFarthest));
}

// QRect's corner points are inclusive, hence the - 1: edges 0 and 10 give pixels 0 to 9, and equal
// edges give an empty rectangle.
QRect fromEdges(double left, double top, double right, double bottom) {
    return {QPoint(toPixel(left), toPixel(top)), QPoint(toPixel(right) - 1, toPixel(bottom) - 1)};
}

} // namespace

/// The format is told from the first bytes, so that no other decoder ever sees a download.
QByteArray Images::formatOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG"))
        return "png";
    if (bytes.startsWith("GIF8"))
        return "gif";
    if (bytes.startsWith("BM"))
        return "bmp";
    // The JPEG decoder fills a picture that is cut short with grey, so look for the end mark first.
    if (bytes.startsWith("\xFF\xD8") && bytes.lastIndexOf("\xFF\xD9") > bytes.lastIndexOf("\xFF\xDA"))
        return "jpeg";
    return {};
}

QImage Images::decode(const QByteArray& bytes) {
    const QByteArray format = formatOf(bytes);
    if (format.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    // The size is asked for before the pixels are read, so an oversized picture is turned away
    // undecoded. The product is 64 bits wide so that it cannot overflow.
    if (size.isEmpty() || qint64{size.width()} * size.height() > kMostPixels)
        return {};
    QImage image = reader.read();
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

void Images::paint(QPainter& painter, const QRectF& rect, const QImage& image) {
    if (image.isNull())
        return;
    const QSizeF shown = rect.size() * scaleOf(painter.transform());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // An image 100 pixels wide that shows at 50 is below 70 and is reduced first, provided that
    // its height shrinks as much.
    if (shown.width() < image.width() * kPlainReduction &&
        shown.height() < image.height() * kPlainReduction) {
        // A side that rounds to 0 would give a null image and paint nothing.
        const QSize size = shown.toSize().expandedTo({1, 1});
        painter.drawImage(rect, image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        painter.drawImage(rect, image);
    }
}

QRect Images::pixelsOf(const QRectF& rect) {
    return fromEdges(std::floor(rect.left() + kSlack), std::floor(rect.top() + kSlack),
                     std::ceil(rect.right() - kSlack), std::ceil(rect.bottom() - kSlack));
}

// Edges 0.4 and 10.6 become 0 and 11, so pixels 0 to 10. Rectangles that share an edge round it
// alike and neither overlap nor leave a gap.
QRect Images::snapped(const QRectF& rect) {
    return fromEdges(std::floor(rect.left() + 0.5), std::floor(rect.top() + 0.5),
                     std::floor(rect.right() + 0.5), std::floor(rect.bottom() + 0.5));
}

QColor Images::color(Rgb rgb, double alpha) {
    QColor result = QColor::fromRgb(rgb);
    result.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return result;
}

double Images::scaleOf(const QTransform& transform) {
    return std::max(std::hypot(transform.m11(), transform.m12()),
                    std::hypot(transform.m21(), transform.m22()));
}
