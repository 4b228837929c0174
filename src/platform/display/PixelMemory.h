#pragma once

#include <QImage>

/// Memory for large bitmaps. On the heap they would leave holes that never close, and taking fresh memory
/// page by page costs more than painting it. Internal to the platform, and for its own thread only.
namespace PixelMemory {

/// A transparent image, or a black one in a format without alpha; null when there is no memory for it.
QImage blankImage(QSize size, QImage::Format format = QImage::Format_ARGB32_Premultiplied);
/// Gives back what was kept for reuse.
void dropSpares();

} // namespace PixelMemory
