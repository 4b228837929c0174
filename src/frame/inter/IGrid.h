#pragma once

#include "frame/ui/HzGrid.h"

/// Makes the cells of a grid.
class IGrid {
public:
    virtual ~IGrid() = default;

    virtual Ref<HzGrid> getGrid(int w, int h, int row, int col) const = 0;
};

/// The factory of one kind of cell.
template <class Cell>
class GridImp : public IGrid {
public:
    Ref<HzGrid> getGrid(int w, int h, int row, int col) const override { return make<Cell>(w, h, row, col); }
};
