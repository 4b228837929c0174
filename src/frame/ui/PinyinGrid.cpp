/*
 * The text is kept twice, in `_pyString` and in the clip's text field, and each `update` asks the
 * record model about that string anew, so the dot follows the current text and study state.
 */
#include "frame/ui/PinyinGrid.h"

#include "dataserver/model/RecordModel.h"
#include "frame/ui/BaseUI.h"

PinyinGrid::PinyinGrid(int w, int h, int row, int col) : PinyinGrid(w, h, row, col, "ClassPinyin") {
    if (_bg)
        _bg->setY(0);
}

PinyinGrid::PinyinGrid(int w, int h, int row, int col, const QString& clipClass)
    : HzGrid(w, h, row, col, clipClass) {
    if (_bg)
        _bg->setX(0);
}

// A null text keeps the present one, while an empty text that is not null replaces it.
void PinyinGrid::load(const QString& text, int, int, Rgb) {
    if (!text.isNull())
        setText(text);
}

void PinyinGrid::setText(const QString& py) {
    _pyString = py;
    BaseUI::setTextField(_bg, "pinyinTF", py);
}

void PinyinGrid::update() {
    _newflg = !RecordModel::getInstance().PyIsStudyed(_pyString);
    showChild("dot", _newflg);
    showChild("selectMc", _fouse);
}

void PinyinGrid2::update() {
    // Unlike other clips, this one has its focused look first.
    if (_bg)
        _bg->gotoAndStop(_fouse ? 1 : 2);
}
