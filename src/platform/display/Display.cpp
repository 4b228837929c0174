/*
 * Walks the element tree from the root, parents before children, carrying down the matrix to the
 * screen and the window that the clips leave. forEachDrawn starts the walk with the display's size
 * as the window, and visibleTexts gathers its lines through it.
 */
#include "platform/display/Display.h"

#include "platform/core/Run.h"
#include "platform/display/Renderer.h"

namespace {

// The window is passed by value, so a clip narrows it for one branch and not for the siblings. An
// element clipped to nothing is still visited, with an empty window.
void visitDrawn(const Element& element, const Matrix& outer, QRectF window,
                const std::function<void(const Element&, const Matrix&, const QRectF&)>& visit) {
    // Leaves out everything inside the element as well.
    if (!element.drawn() || element.isMask() || element.alpha() <= 0)
        return;
    const Matrix matrix = element.matrix().then(outer);
    if (element.clip())
        window &= matrix.map(*element.clip());
    visit(element, matrix, window);
    for (const auto& child : element.children())
        visitDrawn(*child, matrix, window, visit);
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
    forEachDrawn([&](const Element& element, const Matrix& matrix, const QRectF& window) {
        // Each line becomes an entry of its own and empty ones are dropped.
        if (const QString text = element.shownText();
            !text.isEmpty() && window.intersects(matrix.map(element.bounds())))
            texts += text.split('\n', Qt::SkipEmptyParts);
    });
    return texts;
}

void Display::forEachDrawn(
    const std::function<void(const Element&, const Matrix&, const QRectF&)>& visit) const {
    visitDrawn(*this, {}, QRectF(QPointF(), _size), visit);
}

void Display::rasterizeAhead(const Element& element) const {
    if (element.onDisplay())
        Renderer::rasterizeAhead(element);
}
