#include "frame/ui/GridSprite.h"

GridSprite::GridSprite(int w, int h, int ellipse, bool bBg)
    : _width(w), _height(h), _ellipse(ellipse), _bHasBg(bBg) {
    GridSprite::drawBg();
}

void GridSprite::drawBg() {
    if (!_bTouchEable || !_bHasBg)
        return;
    drawing().clear();
    drawing().fillRoundRect(QRect(0, 0, _width, _height), _ellipse, _bFocus ? LIGHTBGCOLOR : BGCOLOR, _alpha);
}

void GridSprite::setFocus(bool b) {
    _bFocus = b;
    drawBg();
}

void GridSprite::setTouchEnable(bool b) {
    _bTouchEable = b;
    setPointerEnabled(b);
}
