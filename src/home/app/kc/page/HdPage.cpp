#include "home/app/kc/page/HdPage.h"

#include "dataserver/entry/NewLessonInfo.h"
#include "frame/inter/GridImps.h"
#include "frame/ui/Global.h"
#include "frame/ui/GridView.h"

namespace {

constexpr HdGrid::Type HD_TYPES[] = {HdGrid::TYPE_LYL, HdGrid::TYPE_ZYZ, HdGrid::TYPE_GYG, HdGrid::TYPE_CYC,
                                     HdGrid::TYPE_YYY};

} // namespace

HdPage::HdPage(int width, int height) : GridPage(width, height) {
    showGrid(make<GridView>(width, height, HD_TYPES, HdGridImp(),
                            GridConfig{.col = 3, .hSpace = 30, .vPading = 24}));
}

void HdPage::open(int /*index*/) {
    const QString characters = openLesson()._hzKsInfo;
    if (characters.isEmpty())
        Global::alert("本课没有学习任何汉字哦");
}
