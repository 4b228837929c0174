/*
 * Centres one text in a box, and adds a border and an underline for character tiles. `load`
 * chooses the font and lays the text out, while `setText` only swaps the words. After `unload` the
 * field is gone, so a later `load` does nothing.
 */
#include "frame/ui/CharView.h"

#include "frame/ui/AppStyle.h"

CharView::CharView(int h, int w, int ellipse, bool bBg)
    : GridSprite(w == 0 ? h : w, h, ellipse == -1 ? h / 5 : ellipse, bBg) {}

void CharView::load(const QString& text, int type, int textSize, Rgb charCol) {
    if (text.isNull() || !_hztf)
        return;
    // A box 120 high gets text of size 96.
    _textSize = textSize > 0 ? textSize : qRound(_height * 4 / 5.0);
    _hztf->setFormat(type == 0   ? AppStyle::getHzFormat(_textSize, Align::Center, charCol)
                     : type == 1 ? AppStyle::getPyFormat(_textSize, Align::Center, charCol)
                                 : AppStyle::getEngFormat(_textSize, Align::Center, false, charCol));
    _name = _char = text;
    _hztf->setText(text);
    _hztf->setSize(_width, _hztf->textHeight() + 5);
    _hztf->setPosition(0, (_height - _hztf->height()) / 2);
    _hztf->setPointerEnabled(false);
    addChild(_hztf);
}

void CharView::setText(const QString& hz) {
    _char = hz;
    if (_hztf)
        _hztf->setText(hz);
}

void CharView::unload() {
    GridSprite::unload();
    _hztf = nullptr;
}

HzGrid2::HzGrid2(int h, int w, int ellipse, bool bBg) : CharView(h, w, ellipse, bBg) {
    // A virtual call made by a base constructor would not reach this class, so the tile draws
    // itself here.
    HzGrid2::drawBg();
}

void HzGrid2::setStudyed(bool studyed) {
    _studyed = studyed;
    drawBg();
}

void HzGrid2::drawBg() {
    // Cleared first, so that `setStudyed(false)` also takes the red line away.
    drawing().clear();
    CharView::drawBg();
    if (_bTouchEable && _bHasBg)
        drawing().strokeRoundRect(QRect(0, 0, _width, _height), _ellipse, 2, 0xA0A0A0);
    if (_studyed)
        drawing().line({_width * 0.25, _height - 8.0}, {_width * 0.75, _height - 8.0}, 4, 0xFF0000);
}
