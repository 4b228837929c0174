#include "platform/display/Likeness.h"

#include "platform/display/Compositor.h"
#include "platform/display/Element.h"
#include "platform/display/PaintList.h"

#include <QHashFunctions>
#include <QPainter>

namespace {

constexpr int kFarthest = 1 << 20;

} // namespace

Likeness::Likeness(const Element& element, double scale)
    : Artwork(qHashMulti(0x4C494B45, element.serial()), element.contentRevision()), _element(element) {
    const QRect everywhere(QPoint(-kFarthest, -kFarthest), QPoint(kFarthest, kFarthest));
    const QRect pixels = boundsOf(listContent(element, Matrix::scaling(scale, scale), everywhere));
    if (!pixels.isEmpty() && scale > 0)
        _extent = QRectF(QPointF(pixels.topLeft()) / scale, QSizeF(pixels.size()) / scale);
}

void Likeness::paint(QPainter& painter) const {
    // The parts are listed in the target's pixels, so that each is copied from the bitmap that it has at that
    // scale, as at rest, or else scaled from one of about that scale: this picture serves only while the
    // element moves, and at rest its parts are painted exactly again.
    const QTransform t = painter.transform();
    const Matrix matrix{t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
    const QRect window(0, 0, painter.device()->width(), painter.device()->height());
    painter.save();
    painter.resetTransform();
    composite(painter, listContent(_element, matrix, window), window, Caching::Near);
    painter.restore();
}
