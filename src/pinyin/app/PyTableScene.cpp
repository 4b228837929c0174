/*
 * Moves a cursor over an 8 by 8 board of pinyin and opens the study page for the cell under it. A
 * released key goes either to the exit button or to the board, depending on which holds the focus.
 * showCursor() draws from _index and that focus, so both must be settled before it is called. The
 * study page hands back a pinyin, and the cursor moves to its cell.
 */
#include "pinyin/app/PyTableScene.h"

#include "dataserver/model/LogModel.h"
#include "frame/utils/FocusUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "pinyin/app/PyScene.h"
#include "pinyin/utils/PyTables.h"

using PyTables::pyTable;

namespace {

constexpr int kColumns = 8;
constexpr int kCells = kColumns * kColumns;

} // namespace

std::optional<int> PyTableScene::neighbourOf(int index, Key arrow) {
    if (arrow == Key::Up && index < kColumns)
        return std::nullopt;
    const int step = arrow == Key::Left    ? -1
                     : arrow == Key::Right ? 1
                     : arrow == Key::Up    ? -kColumns
                                           : kColumns;
    // Adding kCells keeps the dividend from going negative: Left from 0 gives 63, and Down from 60
    // gives 4.
    const int cell = (index + step + kCells) % kCells;
    // An empty cell is stepped over in the same direction, so Up through an empty top cell ends in
    // none.
    return pyTable[cell].isEmpty() ? neighbourOf(cell, arrow) : cell;
}

QString PyTableScene::usageKey() const {
    return LogModel::XYX4;
}

void PyTableScene::load() {
    BaseScene::load();
    loadSwf("data/swf_ui/py_table.swf");
}

void PyTableScene::loadComplete(MovieClip* clip) {
    BaseScene::loadComplete(clip);
    clip->stopAll();
    _exitBtn = addCornerButton("ExitBtn", Align::Left);
    showCursor();
}

void PyTableScene::showCursor() {
    if (_cursorCell)
        _cursorCell->gotoAndStop(1);
    if (!isFocus(_exitBtn))
        _cursorCell = setMovieClipFrame(mainMovieClip(), "item_" + QString::number(_index), 2);
}

void PyTableScene::keyUpHandle(const KeyEvent& e) {
    BaseScene::keyUpHandle(e);
    if (hasEnded() || !mainMovieClip() || e.keyCode == Key::Menu)
        return;
    if (isFocus(_exitBtn))
        onExitButtonKey(e.keyCode);
    else
        onCellKey(e.keyCode);
}

void PyTableScene::onExitButtonKey(Key key) {
    if (key == Key::Ok) {
        endScene();
    } else if (key == Key::Down) {
        // The focus has to go first, since showCursor() lights no cell while the exit button holds
        // it.
        FocusUtil::removeFocus();
        _exitBtn->gotoAndStop(1);
        showCursor();
        SoundPlayer::playSelect();
    }
}

void PyTableScene::onCellKey(Key key) {
    if (key == Key::Ok) {
        make<PyScene>(pyTable, _index)->startScene({this, &PyTableScene::onStudied});
        return;
    }
    if (const auto cell = neighbourOf(_index, key))
        _index = *cell;
    else
        setFocus(_exitBtn);
    showCursor();
    SoundPlayer::playSelect();
}

void PyTableScene::onStudied(const QVariant& lastPy) {
    // An empty result would match an empty cell of the table.
    if (const QString py = lastPy.toString(); !py.isEmpty() && pyTable.contains(py)) {
        _index = static_cast<int>(pyTable.indexOf(py));
        showCursor();
    }
}
