/*
 * Holds an image that callers read, write and draw into, and offers it to the renderer as artwork.
 * Changes raise the revision and report new content, while a fill of the whole bitmap is only
 * noted until something asks for the pixels. Decoding can also run on the worker; a wanted size
 * then adds one or more scaling steps, a frame apart, before the callback gets the bitmap, or null
 * on failure.
 */
#include "platform/display/Bitmap.h"

#include "platform/core/Clock.h"
#include "platform/core/Loop.h"
#include "platform/display/Images.h"
#include "platform/display/PixelMemory.h"
#include "platform/display/Renderer.h"

#include <QPainter>

namespace {

constexpr int kLongestSide = 8192;
/// A picture that is scaled as it is decoded gets this many rows a frame.
constexpr int kRowsAFrame = 96;

} // namespace

// Sides are clamped to between 1 and 8192, so 0 becomes 1. The format chosen here settles how
// later colours are stored.
Bitmap::Bitmap(int pixelWidth, int pixelHeight, Argb fill)
    : Bitmap(PixelMemory::blankImage(
          {std::clamp(pixelWidth, 1, kLongestSide), std::clamp(pixelHeight, 1, kLongestSide)},
          qAlpha(fill) == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied)) {
    // The pixels come zeroed, and a full screen of them is worth not touching twice.
    if (fill != 0)
        this->fill(fill);
}

Bitmap::Bitmap(const QImage& pixels) : _pixels(std::make_unique<QImage>(pixels)) {}

Bitmap::~Bitmap() = default;

Ref<Bitmap> Bitmap::decode(const QByteArray& bytes) {
    const QImage image = Images::decode(bytes);
    return image.isNull() ? nullptr : Ref<Bitmap>::adopt(new Bitmap(image));
}

bool Bitmap::isPicture(const QByteArray& bytes) {
    return !Images::formatOf(bytes).isEmpty();
}

void Bitmap::decode(const QByteArray& bytes, Callback<void(Ref<Bitmap>)> done) {
    decode(bytes, {}, std::move(done));
}

void Bitmap::decode(const QByteArray& bytes, QSize cover, Callback<void(Ref<Bitmap>)> done) {
    Loop::compute<QImage>([bytes] { return Images::decode(bytes); },
                          {done.owner(), [cover, done](const QImage& image) {
                               if (image.isNull())
                                   return done(nullptr);
                               if (cover.isEmpty())
                                   return done(Ref<Bitmap>::adopt(new Bitmap(image)));
                               // A 1920 x 1080 picture with a cover of 400 x 400 becomes 711 x
                               // 400: the height just fits and the width runs over.
                               const QSize size = image.size()
                                                      .scaled(cover, Qt::KeepAspectRatioByExpanding)
                                                      .boundedTo({kLongestSide, kLongestSide});
                               if (size == image.size() || size.isEmpty())
                                   return done(Ref<Bitmap>::adopt(new Bitmap(image)));
                               // Not in the frame that has decoded it.
                               const auto scaling = std::make_shared<Scaling>(image, size, done);
                               Clock::after(1, {done.owner(), [scaling] { scaleBand(scaling); }});
                           }});
}

struct Bitmap::Scaling {
    Scaling(const QImage& source, QSize size, Callback<void(Ref<Bitmap>)> done)
        : source(source), scaled(size, source.format()), done(std::move(done)) {}

    QImage source;
    QImage scaled;
    /// The first row that is still to be drawn.
    int row = 0;
    Callback<void(Ref<Bitmap>)> done;
};

void Bitmap::scaleBand(const std::shared_ptr<Scaling>& scaling) {
    // A strong reduction blends the whole picture at once; anything else is drawn as the screen would draw
    // it, a band of rows at a time, in the frames that follow one another.
    const QSize size = scaling->scaled.size();
    const bool reduced = size.width() < scaling->source.width() * Images::kPlainReduction &&
                         size.height() < scaling->source.height() * Images::kPlainReduction;
    // The next band is asked for only once this one has come back, so no two bands work on the
    // shared state at once.
    Loop::compute<bool>(
        [scaling, reduced] {
            // Null when the memory could not be had. Reporting it as finished ends the chain, and
            // the callback below passes null on.
            if (scaling->scaled.isNull())
                return true;
            // Every pixel of the band is drawn, so what the memory held before does not show.
            QPainter painter(&scaling->scaled);
            // Copies alpha as it is; the default mode would blend translucent pixels with leftover
            // memory.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            if (!reduced)
                painter.setClipRect(QRect(0, scaling->row, scaling->scaled.width(), kRowsAFrame));
            // The target is the whole picture for every band and the clip picks the rows, so all
            // bands are sampled on the same grid. 200 rows take three passes, from 0, 96 and 192;
            // then the row is 288 and the work ends.
            Images::paint(painter, scaling->scaled.rect(), scaling->source);
            scaling->row = reduced ? scaling->scaled.height() : scaling->row + kRowsAFrame;
            return scaling->row >= scaling->scaled.height();
        },
        {scaling->done.owner(), [scaling](bool finished) {
             if (scaling->scaled.isNull())
                 return scaling->done(nullptr);
             if (finished)
                 return scaling->done(Ref<Bitmap>::adopt(new Bitmap(scaling->scaled)));
             Clock::after(1, {scaling->done.owner(), [scaling] { scaleBand(scaling); }});
         }});
}

int Bitmap::pixelWidth() const {
    return _pixels->width();
}

int Bitmap::pixelHeight() const {
    return _pixels->height();
}

Argb Bitmap::pixel(int x, int y) const {
    if (!_pixels->valid(x, y))
        return 0;
    // Premultiplied storage rounds, so a translucent colour may read back slightly different from
    // the one set.
    return qUnpremultiply(reinterpret_cast<const QRgb*>(pixels().constScanLine(y))[x]);
}

void Bitmap::setPixel(int x, int y, Argb color) {
    if (!_pixels->valid(x, y))
        return;
    QRgb& pixel = reinterpret_cast<QRgb*>(pixels().scanLine(y))[x];
    // Stored forms are compared: 0x00FF0000 premultiplies to 0, so setting it on a clear pixel is
    // no change.
    if (const Argb value = stored(color); std::exchange(pixel, value) != value)
        changed();
}

void Bitmap::fill(Argb color) {
    fillRect(_pixels->rect(), color);
}

void Bitmap::fillRect(const QRect& rect, Argb color) {
    const QRect area = rect & _pixels->rect();
    if (area == _pixels->rect()) {
        // Replaces a fill that still waits, since this one covers it.
        _unfilled = stored(color);
    } else {
        QImage& image = pixels();
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + area.left(), area.width(),
                        stored(color));
    }
    changed();
}

void Bitmap::draw(const Element& element, const Matrix& matrix) {
    Renderer::draw(element, matrix, pixels());
    changed();
}

void Bitmap::setSmoothing(bool smoothing) {
    if (std::exchange(_smoothing, smoothing) != smoothing)
        changed();
}

bool Bitmap::savePng(const QString& path) const {
    return pixels().save(path, "PNG");
}

QRectF Bitmap::bounds() const {
    return _pixels->rect();
}

void Bitmap::paint(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, _smoothing);
    if (_smoothing)
        Images::paint(painter, bounds(), pixels());
    else
        painter.drawImage(bounds(), pixels());
}

const QImage* Bitmap::image() const {
    return _smoothing ? &pixels() : nullptr;
}

// Code that touches the contents has to come through here, or it would miss a waiting fill; direct
// use of the image is for its size and format. The exchange clears the note, so a fill goes in
// once and cannot wipe out later drawing.
QImage& Bitmap::pixels() const {
    if (const auto fill = std::exchange(_unfilled, std::nullopt))
        _pixels->fill(*fill);
    return *_pixels;
}

void Bitmap::changed() {
    revise();
    contentChanged();
}

// Half-transparent red, 0x80FF0000, becomes 0xFFFF0000 in an opaque bitmap and 0x80800000 in one
// with alpha.
Argb Bitmap::stored(Argb color) const {
    return _pixels->format() == QImage::Format_RGB32 ? color | 0xFF000000 : qPremultiply(color);
}
