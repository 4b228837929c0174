#pragma once

#include "platform/core/Geometry.h"

#include <QRegion>

#include <memory>
#include <optional>

class Element;
class QImage;
class QPainter;

/// Paints the display, only where it has changed. Internal to the platform.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Looks at the display and tells where it differs from the last look; nearly free while nothing changes.
    /// The first look gives the whole display.
    QRegion prepare();
    /// Paints a region as `prepare` saw it. Nothing may change the display between the two. With `first`, a
    /// window's first picture, artwork that covers the screen is painted straight onto it, which gives the
    /// same pixels, and is kept as a bitmap from the next painting on.
    void paint(QPainter& painter, const QRegion& region, bool first = false);
    /// The next frame in which `prepare` has work: this one once the display has changed, the next while
    /// artwork waits to be painted exactly, the one in which a still screen gives back its memory; none after
    /// that.
    std::optional<qint64> frameWanted() const;

    /// Paints the content of an element over the pixels of an image.
    static void draw(const Element& element, const Matrix& matrix, QImage& target);
    /// Makes the bitmaps of an element's content where it would show on the display, visible or not.
    static void rasterizeAhead(const Element& element);

private:
    struct State;
    std::unique_ptr<State> _state;
};
