#pragma once

#include "frame/ui/CharView.h"
#include "platform/movie/MovieClip.h"

#include <any>

/// The base of all grid cells, and itself the cell of one character, with a dot while that is not yet
/// studied.
class HzGrid : public CharView {
public:
    HzGrid(int w, int h, int row, int col);

    void load(const QString& text, int type = 0, int textSize = 0, Rgb charCol = 0) override;
    void setText(const QString& hz) override;
    /// The cell's item, and the item's index in the whole list.
    virtual void setDatas(const std::any& data, int position);
    void setFocus(bool b) override;
    /// Redraws the cell from its item and `_fouse`.
    virtual void update();

    QString _hzString;
    bool _fouse = false;
    /// The character was not yet studied when the cell was last drawn.
    bool _newflg = false;
    int _row;
    int _col;

protected:
    /// For a kind of cell with another library clip, which is fitted into the cell and centred.
    HzGrid(int w, int h, int row, int col, const QString& clipClass);

    void showChild(const QString& name, bool shown) const;
    /// The item, when it is of that type.
    template <class Item>
    const Item* item() const {
        return std::any_cast<Item>(&_data);
    }

    /// Null when the library lacks the clip.
    Ref<MovieClip> _bg;
    std::any _data;
    int _position = -1;
};

/// A character offered as an answer: its dot belongs to the focus.
class HzGridBandu : public HzGrid {
public:
    HzGridBandu(int w, int h, int row, int col) : HzGrid(w, h, row, col) {}

    void update() override {
        showChild("dot", _fouse);
        showChild("selectMc", _fouse);
    }
};

/// The base of the cells that show a record and take no text from their grid.
class DataGrid : public HzGrid {
public:
    void load(const QString&, int, int, Rgb) override {}

protected:
    using HzGrid::HzGrid;
};
