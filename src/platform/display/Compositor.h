#pragma once

#include "platform/display/PaintList.h"

class QPainter;

enum class Caching { On, Off };
enum class Ground { Keep, Black };

/// Paints the part of a list that lies in `area`, leaving out what opaque items hide. Internal to the
/// platform.
void composite(QPainter& painter, const PaintList& items, const QRect& area, Caching caching,
               Ground ground = Ground::Keep);
/// Makes the bitmaps that painting the list would make, and paints nothing.
void rasterizeAhead(const PaintList& items);
