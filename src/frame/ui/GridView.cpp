#include "frame/ui/GridView.h"

void GridView::build(const IGrid& grid) {
    if (_dataArray.empty())
        return;
    for (int slot = 0; slot < pageSize(); ++slot)
        fill(addCell(grid), slot);
    addArrows(0.8, 4);
    update();
}

void GridView::leaveAtTop() {
    _bFocus = false;
    dispatchEvent(HzGridViewEvent(HzGridViewEvent::GRIDVIEW_TOTOP));
}
