#pragma once

#include "frame/ui/HzGrid.h"

/// The cell of a `LessonInfo` of an old-kind course: its number in the list and its name. It glows in the
/// focus.
class LessonGrid : public DataGrid {
public:
    static constexpr Rgb GLOW_COLOR = 0xE99100;

    LessonGrid(int w, int h, int row = 0, int col = 0) : DataGrid(w, h, row, col, "LessonItem") {}

    void update() override;

protected:
    void showFocus() const;
    /// The name stands `drop` below the middle of the cell.
    void showLesson(int number, const QString& name, double drop) const;
};

/// The cell of a shared `NewLessonInfo`, numbered by its place in its week.
class NewLessonGrid : public LessonGrid {
public:
    using LessonGrid::LessonGrid;

    void setDatas(const std::any& data, int position) override;
    void update() override;
};
