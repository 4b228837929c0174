#pragma once

#include "frame/inter/IGrid.h"
#include "frame/ui/HdGrid.h"
#include "frame/ui/LessonGrid.h"
#include "frame/ui/PinyinGrid.h"
#include "frame/ui/ReadGrid.h"
#include "frame/ui/TeachingGrid.h"

// The factories that screens hand to their grids.
using NewLessonGridImp = GridImp<NewLessonGrid>;
using LessonGridImp = GridImp<LessonGrid>;
using ReadGridImp = GridImp<ReadGrid>;
using HdGridImp = GridImp<HdGrid>;
using TeachingGridImp = GridImp<TeachingGrid>;
using BanduGridImp = GridImp<HzGridBandu>;

/// Type 0 makes pinyin cells with the not-yet-studied dot, any higher type plain ones.
class PinyinGridImp : public IGrid {
public:
    explicit PinyinGridImp(int type = 0) : _type(type) {}

    Ref<HzGrid> getGrid(int w, int h, int row, int col) const override {
        if (_type > 0)
            return make<PinyinGrid2>(w, h, row, col);
        return make<PinyinGrid>(w, h, row, col);
    }

private:
    int _type;
};
