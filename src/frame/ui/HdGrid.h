#pragma once

#include "frame/ui/BaseUI.h"
#include "frame/ui/HzGrid.h"

/// The cell of one of a lesson's five activities; its item is the `Type`.
class HdGrid : public DataGrid {
public:
    enum Type { TYPE_LYL, TYPE_ZYZ, TYPE_GYG, TYPE_CYC, TYPE_YYY };

    HdGrid(int w, int h, int row, int col) : DataGrid(w, h, row, col, "HdItem") {}

    void update() override {
        if (const auto* type = item<Type>(); type && _bg)
            _bg->gotoAndStop(*type + 1);
        BaseUI::setMovieClipFrame(_bg, "bg", _fouse ? 2 : 1);
    }
};
