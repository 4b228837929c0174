/*
 * Keeps one image up to date for as long as the object lives. Each paint redraws just the region
 * that the renderer reports, and reading or saving the picture paints first.
 */
#include "platform/device/OffscreenWindow.h"

#include "platform/display/Display.h"
#include "platform/display/Renderer.h"

#include <QImage>
#include <QPainter>

namespace {

/// For PNG this trades size for speed and loses nothing.
constexpr int kPngQuality = 80;

} // namespace

OffscreenWindow::OffscreenWindow(QSize size)
    : _renderer(std::make_unique<Renderer>()),
      _picture(std::make_unique<QImage>(size, QImage::Format_RGB32)) {
    Display::root().setSize(size);
}

// Defined where Renderer and QImage are complete, which their unique_ptr needs.
OffscreenWindow::~OffscreenWindow() = default;

qint64 OffscreenWindow::paint() {
    const QRegion region = _renderer->prepare();
    if (region.isEmpty())
        return 0;
    QPainter painter(_picture.get());
    _renderer->paint(painter, region);
    qint64 pixels = 0;
    // Rectangles of a region do not overlap, so no pixel counts twice.
    for (const QRect& rect : region)
        pixels += qint64{rect.width()} * rect.height();
    return pixels;
}

const QImage& OffscreenWindow::picture() {
    paint();
    return *_picture;
}

bool OffscreenWindow::savePng(const QString& path) {
    return picture().save(path, "PNG", kPngQuality);
}
