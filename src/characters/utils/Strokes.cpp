/*
 * Draws a stroke into its mask in a fixed order: the closed outline, then the filled inside, then
 * the median on top.
 */
#include "characters/utils/Strokes.h"

Strokes::Strokes(QList<QPoint> outline, QList<QPoint> median)
    : outlinePoints(std::move(outline)), inlinePoints(std::move(median)), _mask(ORG_WIDTH * ORG_HEIGHT) {
    // The modulo joins the last point to the first; a gap there would let the fill escape.
    for (int i = 0; i < outlineTotals(); ++i)
        markLine(outlinePoints[i], outlinePoints[(i + 1) % outlineTotals()], TYPE_OUTLINE);
    // The median comes last, or it would wall off one half of the stroke.
    if (inlineTotals() > 1)
        fillFrom(inlinePoints[1]);
    for (int i = 1; i < inlineTotals(); ++i)
        markLine(inlinePoints[i - 1], inlinePoints[i], TYPE_INLINE);
}

void Strokes::mark(QPoint p, Type type) {
    if (inSquare(p))
        _mask[indexOf(p)] |= type;
}

void Strokes::markLine(QPoint from, QPoint to, Type type) {
    walkLine(from, to, [&](QPoint p) {
        mark(p, type);
        return true;
    });
}

// The seed must lie inside the outline. The fill spreads in four directions only, so a line whose
// pixels touch just at their corners still holds it. Marking before pushing puts each pixel on the
// stack at most once.
void Strokes::fillFrom(QPoint seed) {
    std::vector<QPoint> pending;
    const auto reach = [&](QPoint p) {
        if (!inSquare(p) || typeAt(p) != TYPE_NONE)
            return;
        mark(p, TYPE_FILL);
        pending.push_back(p);
    };
    reach(seed);
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            reach(p + step);
    }
}
