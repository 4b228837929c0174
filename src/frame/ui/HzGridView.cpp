#include "frame/ui/HzGridView.h"

HzGridView::HzGridView(int w, int h, QStringList hzArray, const IGrid& grid, const GridConfig& config)
    : PagedGrid(w, h, static_cast<int>(hzArray.size()), Layout{.vPading = 10}.with(config, 1)),
      _hzArray(std::move(hzArray)) {
    if (_hzArray.isEmpty())
        return;
    const int textSize = std::min(cellSize().width(), cellSize().height()) * 3 / 5;
    for (const QString& text : _hzArray.mid(0, pageSize()))
        addCell(grid).load(text, 0, textSize);
    addArrows(1, 10);
    update();
    setClip(QRect(0, 0, w, h));
}

QStringList HzGridView::split(const QString& characters) {
    return characters.split("", Qt::SkipEmptyParts);
}

void HzGridView::setFocus(bool b) {
    _bFocus = b;
    update();
}

void HzGridView::keyHandle(const KeyEvent& e) {
    if (_bFocus)
        PagedGrid::keyHandle(e);
}

void HzGridView::leaveAtTop() {
    dispatchEvent(HzGridViewEvent(HzGridViewEvent::GRIDVIEW_TOTOP));
    _bFocus = false;
}
