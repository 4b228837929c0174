/*
 * Shares the keys between two places of focus, the exit button and the grid. The grid reports when
 * the focus leaves it at the top, which moves the focus to the button, and reports a click, which
 * reaches the subclass through `open` with the item's index.
 */
#include "frame/ui/dialog/GridDialog.h"

#include "frame/utils/FocusUtil.h"

namespace {

constexpr int kGridTop = 120;

} // namespace

void GridDialog::showGrid(const QStringList& items, const IGrid& cells, const GridConfig& config) {
    _exitBtn = addCornerButton("ExitBtn", Align::Left);
    _grid = make<HzGridView>(_width, _height - kGridTop, items, cells, config);
    _grid->addEventListener(HzGridViewEvent::GRIDVIEW_TOTOP, this, [this] { setFocus(_exitBtn); });
    _grid->addEventListener(HzGridViewEvent::GRIDVIEW_ONCLICK, this,
                            [this](const HzGridViewEvent& e) { open(e._info.toInt()); });
    addUI(_grid, 0, kGridTop);
    focusGrid();
}

void GridDialog::showTitle(const QString& py) {
    if (const auto title = MovieClip::fromLibrary("PyBanduTitle")) {
        setTextField(title, "py", py);
        addUI(title, _width / 2.0, title->height() / 2);
    }
}

void GridDialog::focusGrid() {
    clearFocus({_exitBtn});
    _grid->setFocus(true);
}

void GridDialog::keyHandle(const KeyEvent& e) {
    BaseDialog::keyHandle(e);
    // Keys act on release, and not before `showGrid` or after `unload`, when there is no grid.
    if (!e.isUp() || !_grid)
        return;
    // Back ends the dialog from either place, but OK only from the button; on the grid it goes to
    // the grid's own handler.
    if (e.keyCode == Key::Back || (e.keyCode == Key::Ok && !_grid->isFocus()))
        endScene();
    else if (_grid->isFocus())
        _grid->keyHandle(e);
    else if (e.keyCode == Key::Down)
        focusGrid();
}

void GridDialog::unload() {
    FocusUtil::removeFocus();
    if (const auto grid = std::exchange(_grid, nullptr))
        grid->unload();
    BaseDialog::unload();
}
