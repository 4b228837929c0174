#pragma once

#include "frame/base/HzGridViewEvent.h"
#include "frame/inter/IGrid.h"
#include "platform/input/InputEvents.h"

/// The shape of a grid's page; what is left out keeps the view's default.
struct GridConfig {
    std::optional<int> col, row, vSpace, hSpace, hPading, vPading;
};

/// What `GridView` and `HzGridView` share: one page of cells that is refilled as the arrows walk through the
/// list. It never takes the focus or the keys by itself; its screen sets `_bFocus` and `_curIndex`, calls
/// `update` and passes keys on. It reports its edges and OK by `HzGridViewEvent`s.
class PagedGrid : public GridSprite {
public:
    /// Shows the page of `_curIndex`.
    void update();
    virtual void keyHandle(const KeyEvent& e);

    int hzTotals() const { return _hzTotals; }
    /// The cell in a slot of the page; null when there is none.
    HzGrid* getGrid(int slot) const;

    /// The focused item's index in the whole list.
    int _curIndex = 0;

protected:
    struct Layout {
        int col = 4, row = 2, vSpace = -8, hSpace = 5, hPading = 50, vPading = 0;

        /// With those values of `config` that are at least `least`.
        Layout with(const GridConfig& config, int least) const;
    };

    PagedGrid(int w, int h, int count, const Layout& layout);

    int pageSize() const { return _layout.col * _layout.row; }
    QSize cellSize() const;
    HzGrid& addCell(const IGrid& factory);
    void addArrows(double scale, double margin);

    virtual void fill(HzGrid& cell, int index) = 0;
    /// Drops the focus and reports the top edge.
    virtual void leaveAtTop() = 0;

private:
    void moveLeft();
    void moveRight();
    void moveTo(int index);
    int lastPage() const { return std::max(_hzTotals - 1, 0) / pageSize(); }

    Layout _layout;
    int _hzTotals;
    Ref<Container> _main;
    std::vector<Ref<HzGrid>> _hzGridArray;
    Ref<MovieClip> _leftArraw, _rightArraw;
};
