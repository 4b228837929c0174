#pragma once

#include "frame/ui/HzGridView.h"
#include "frame/ui/dialog/BaseDialog.h"

/// What the read-along dialogs share: a paged grid under an exit button, over a half-dark veil. A long press
/// acts like a short one.
class GridDialog : public BaseDialog {
public:
    GridDialog() { onDrawBackground(0, 0.5); }

    void keyHandle(const KeyEvent& e) override;

protected:
    /// Places the exit button and the grid, which takes the keys.
    void showGrid(const QStringList& items, const IGrid& cells, const GridConfig& config);
    /// Names the pinyin to whose rhyme the items belong.
    void showTitle(const QString& py);
    /// OK was pressed on an item.
    virtual void open(int index) = 0;
    void unload() override;

private:
    void focusGrid();

    Ref<HzGridView> _grid;
    Ref<MovieClip> _exitBtn;
};
