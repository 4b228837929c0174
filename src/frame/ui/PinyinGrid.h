#pragma once

#include "frame/ui/HzGrid.h"

/// The cell of one pinyin, with a dot while that is not yet studied.
class PinyinGrid : public HzGrid {
public:
    PinyinGrid(int w, int h, int row, int col);

    void load(const QString& text, int type = 0, int textSize = 0, Rgb charCol = 0) override;
    void setText(const QString& py) override;
    QString getText() const override { return _pyString; }
    void update() override;

protected:
    PinyinGrid(int w, int h, int row, int col, const QString& clipClass);

private:
    QString _pyString;
};

/// A flatter pinyin cell without a dot.
class PinyinGrid2 : public PinyinGrid {
public:
    PinyinGrid2(int w, int h, int row, int col) : PinyinGrid(w, h, row, col, "ClassPinyin2") {}

    void update() override;
};
