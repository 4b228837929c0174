#pragma once

#include "platform/display/PaintList.h"

class QPainter;

/// With `Later`, artwork that would be made into a bitmap is painted straight onto the target instead, where
/// that gives the very same pixels, and made into its bitmap the next time it is painted: for a first
/// picture, which someone is waiting for. With `Near`, artwork that has no bitmap at its very scale is
/// painted from one of about that scale, as while it moves.
enum class Caching { On, Off, Later, Near };
enum class Ground { Keep, Black };

/// Paints the part of a list that lies in `area`, leaving out what opaque items hide. Internal to the
/// platform.
void composite(QPainter& painter, const PaintList& items, const QRect& area, Caching caching,
               Ground ground = Ground::Keep);
/// Makes the bitmaps that painting the list would make, and paints nothing.
void rasterizeAhead(const PaintList& items);
