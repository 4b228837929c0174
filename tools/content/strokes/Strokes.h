// The strokes of a character in writing order: their shapes, the way of the brush and their names.
#pragma once

#include "strokes/Brush.h"

#include <QChar>

namespace content {

struct Stroke {
    QPolygon outline;
    /// In the direction of writing. Every point lies inside the outline, and the brush, set on each in
    /// turn, covers the stroke.
    QPolygon median;
    /// Its row of content/stroke_kinds.tsv.
    QChar kind;
};

/// Cached; may be called from several threads. Throws ContentError for a character without shapes.
QList<Stroke> strokesOf(QChar character);

} // namespace content
