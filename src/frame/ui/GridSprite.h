#pragma once

#include "platform/display/Container.h"

/// A box of a logical size with an optional rounded background that greys while it has the focus: the base of
/// the grids, their cells and other small views.
class GridSprite : public Container {
public:
    static constexpr Rgb BGCOLOR = 0xFFFFFF;
    static constexpr Rgb LIGHTBGCOLOR = 0xB0B0B0;

    GridSprite(int w, int h, int ellipse = 0, bool bBg = true);

    virtual void drawBg();
    virtual void setFocus(bool b);
    bool isFocus() const { return _bFocus; }
    void setTouchEnable(bool b);
    virtual void unload() { removeChildren(); }

    int _width;
    int _height;
    bool _bFocus = false;
    QString _name;

protected:
    int _ellipse;
    bool _bHasBg;
    bool _bTouchEable = true;
    double _alpha = 1;
};
