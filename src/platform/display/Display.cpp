#include "platform/display/Display.h"

#include "platform/core/Run.h"

namespace {

void gatherTexts(const Element& element, const Matrix& outer, QRectF window, QStringList& texts) {
    if (!element.drawn() || element.isMask() || element.alpha() <= 0)
        return;
    const Matrix matrix = element.matrix().then(outer);
    if (element.clip())
        window &= matrix.map(*element.clip());
    if (const QString text = element.shownText(); !text.isEmpty()) {
        if (window.intersects(matrix.map(element.bounds())))
            texts += text.split('\n', Qt::SkipEmptyParts);
    }
    for (const auto& child : element.children())
        gatherTexts(*child, matrix, window, texts);
}

} // namespace

Display& Display::root() {
    return perRun<Display>();
}

void Display::setSize(QSize size) {
    _size = size;
    contentChanged();
}

QStringList Display::visibleTexts() const {
    QStringList texts;
    gatherTexts(*this, {}, QRectF(QPointF(), _size), texts);
    return texts;
}
