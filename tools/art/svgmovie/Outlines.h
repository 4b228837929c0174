// The geometry of SVG's shapes, as lines and cubic curves.
#pragma once

#include "svgmovie/Node.h"

#include "platform/movie/Movie.h"

namespace svgmovie {

bool isShape(const Node& node);
movie::Path outlineOf(const Node& shape);
QRectF boundsOf(const movie::Path& path);
/// The element's x, y, width and height.
QRectF rectOf(const Node& node);

} // namespace svgmovie
