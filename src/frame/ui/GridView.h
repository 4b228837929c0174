#pragma once

#include "frame/ui/PagedGrid.h"

/// A paged grid of records. It acts on every key that it is given, focused or not, and shows a change of
/// focus at its next `update`.
class GridView : public PagedGrid {
public:
    /// `datas` is any list of what the factory's cells take.
    template <class List>
    GridView(int w, int h, const List& datas, const IGrid& grid = GridImp<HzGrid>(),
             const GridConfig& config = {})
        : PagedGrid(w, h, static_cast<int>(std::size(datas)), Layout().with(config, INT_MIN)),
          _dataArray(std::begin(datas), std::end(datas)) {
        build(grid);
    }

    /// Empty outside the list.
    std::any getCurData(int i) const { return i >= 0 && i < hzTotals() ? _dataArray[i] : std::any(); }

private:
    void build(const IGrid& grid);
    void fill(HzGrid& cell, int index) override { cell.setDatas(getCurData(index), index); }
    void leaveAtTop() override;

    std::vector<std::any> _dataArray;
};
