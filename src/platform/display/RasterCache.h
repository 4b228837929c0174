#pragma once

#include "platform/core/Geometry.h"

#include <QImage>

class Artwork;

/// Artwork painted into pixels.
struct Raster {
    QImage image;
    /// From the artwork's units to the image's pixels.
    Matrix matrix;
    /// A part of the image through which nothing shows; may be empty.
    QRect opaque;
};

/// The bitmaps of artwork, kept within a budget that follows the size of the display. Internal to the
/// platform.
namespace RasterCache {

/// The artwork under the scale and turn of `matrix`; none when that would be too large to keep.
std::optional<Raster> exact(const Artwork& artwork, const Matrix& matrix);
/// A bitmap that is fine enough to be scaled and turned by `matrix` while the artwork moves.
std::optional<Raster> near(const Artwork& artwork, const Matrix& matrix);
/// The bitmap of the artwork under the scale and turn of `matrix` where one has been made; none otherwise.
std::optional<Raster> made(const Artwork& artwork, const Matrix& matrix);

/// To be called after every painting, so that the cache can tell which bitmaps are in use.
void endRound();
/// Counts the bitmap of the artwork under the scale and turn of `matrix` as in use, for artwork that is still
/// shown although no painting has needed it lately.
void keep(const Artwork& artwork, const Matrix& matrix);
/// Gives back every bitmap that the last painting did not use and that was not kept since, for a display that
/// has come to rest.
void trim();
void setDisplaySize(QSize size);
void forget(quint64 identity);

} // namespace RasterCache
