#pragma once

#include "platform/display/Artwork.h"
#include "platform/display/Element.h"

#include <QByteArray>

/// An element made of pixels, which can be read, written and drawn into.
class Bitmap : public Element, private Artwork {
public:
    /// With an opaque `fill` the bitmap stays opaque for good, and is quicker to paint.
    Bitmap(int pixelWidth, int pixelHeight, Argb fill = 0);
    ~Bitmap() override;

    /// A PNG, JPEG, GIF or BMP picture; null for anything else, and for one that is damaged or absurdly
    /// large.
    static Ref<Bitmap> decode(const QByteArray& bytes);
    /// Whether the bytes are in one of the formats of `decode`, as their beginning and, for a JPEG, its end
    /// mark tell. Nothing is decoded.
    static bool isPicture(const QByteArray& bytes);
    /// The same on the worker thread.
    static void decode(const QByteArray& bytes, Callback<void(Ref<Bitmap>)> done);
    /// The same, and scaled smoothly, keeping its shape, until it just covers `cover` pixels; an empty
    /// `cover` keeps its size. The scaling is spread over the frames that follow, a band of rows in each, and
    /// looks as the screen would scale the picture. A picture shown at that size then costs the frame that
    /// first shows it a copy.
    static void decode(const QByteArray& bytes, QSize cover, Callback<void(Ref<Bitmap>)> done);

    int pixelWidth() const;
    int pixelHeight() const;
    /// 0 outside the bitmap.
    Argb pixel(int x, int y) const;
    /// Ignored outside the bitmap.
    void setPixel(int x, int y, Argb color);
    void fill(Argb color);
    void fillRect(const QRect& rect, Argb color);

    /// Draws the content of an element over the present pixels, `matrix` leading from its own units to the
    /// pixels. The element's own place, scale, opacity and visibility play no part.
    void draw(const Element& element, const Matrix& matrix = {});

    /// Whether the pixels are blended when the bitmap is scaled; on by default.
    void setSmoothing(bool smoothing);
    bool savePng(const QString& path) const;

    QRectF bounds() const override;
    const Artwork* artwork() const override { return this; }

private:
    /// A picture on its way to the size at which it is shown.
    struct Scaling;

    explicit Bitmap(const QImage& pixels);
    /// Scales the next band of rows on the worker, and the band after it in the next frame.
    static void scaleBand(const std::shared_ptr<Scaling>& scaling);

    QRectF extent() const override { return bounds(); }
    void paint(QPainter& painter) const override;
    const QImage* image() const override;
    void changed();
    Argb stored(Argb color) const;
    /// With the last fill of the whole bitmap put in, which waits until the pixels are needed: a full screen
    /// that others hide at first costs the first picture nothing.
    QImage& pixels() const;

    std::unique_ptr<QImage> _pixels;
    mutable std::optional<Argb> _unfilled;
    bool _smoothing = true;
};
