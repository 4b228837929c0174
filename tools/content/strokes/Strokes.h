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
    /// The package's own line through the stroke, which keeps the turns that the brush's way smooths.
    QPolygonF path;
    /// Its row of content/stroke_kinds.tsv.
    QChar kind;
    /// The package's line leaves out its hook or its fold, which was seen by hand (content/stroke_fixes.tsv).
    bool isTurnUntraced = false;
};

/// Cached; may be called from several threads. Throws ContentError for a character without shapes.
QList<Stroke> strokesOf(QChar character);

/// Why a stroke of this shape cannot bear the name, or nothing: a hook (钩) must turn back in the last
/// half of its way, a fold (折) must turn somewhere, and a simple stroke must run its way (a 提 rises to
/// the right). The package's lines stop before the upward flick of 竖弯钩 and 横折弯钩 and the tip of
/// 横斜钩, so their hooks go unchecked, and so do the others that it leaves out.
QString shapeFault(const Stroke& stroke, const QString& name);

} // namespace content
