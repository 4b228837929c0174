#include "frame/ui/HzGrid.h"

#include "dataserver/model/RecordModel.h"

HzGrid::HzGrid(int w, int h, int row, int col) : HzGrid(w, h, row, col, "ClassFont") {}

HzGrid::HzGrid(int w, int h, int row, int col, const QString& clipClass)
    : CharView(h, w, 0, false), _row(row), _col(col), _bg(MovieClip::fromLibrary(clipClass)) {
    setTouchEnable(false);
    if (!_bg)
        return;
    _bg->stopAll();
    _bg->setScale(std::min(w / _bg->width(), h / _bg->height()));
    _bg->setPosition((w - _bg->width()) / 2, (h - _bg->height()) / 2);
    addChild(_bg);
}

void HzGrid::load(const QString& text, int type, int textSize, Rgb charCol) {
    if (text.isNull())
        return;
    CharView::load(text, type, textSize, charCol);
    _hzString = text;
    update();
}

void HzGrid::setText(const QString& hz) {
    CharView::setText(hz);
    _hzString = hz;
}

void HzGrid::setDatas(const std::any& data, int position) {
    _data = data;
    _position = position;
}

void HzGrid::setFocus(bool b) {
    if (std::exchange(_fouse, b) != b)
        update();
}

void HzGrid::update() {
    _newflg = !RecordModel::getInstance().HzIsStudyed(_hzString);
    showChild("dot", _newflg);
    showChild("selectMc", _fouse);
}

void HzGrid::showChild(const QString& name, bool shown) const {
    if (Element* part = _bg ? _bg->child(name) : nullptr)
        part->setVisible(shown);
}
