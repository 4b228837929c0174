/*
 * Offers five activities in a grid and starts the chosen one with the lesson's characters. The
 * grid does not depend on the lesson, so this page never shows a prompt, and a lesson without
 * characters is met by a message in open.
 */
#include "home/app/kc/page/HdPage.h"

#include "dataserver/entry/NewLessonInfo.h"
#include "frame/inter/GridImps.h"
#include "frame/ui/Global.h"
#include "frame/ui/GridView.h"
#include "practice/app/PracticeScene.h"
#include "practice/app/game/CycGameScene.h"
#include "practice/app/game/GygGameScene.h"
#include "practice/app/game/YyyGameScene.h"
#include "practice/app/game/ZyzGameScene.h"

namespace {

// The order is that of the cells, and open uses the clicked index to look up the type: cell 3 is
// TYPE_CYC and starts CycGameScene.
constexpr HdGrid::Type HD_TYPES[] = {HdGrid::TYPE_LYL, HdGrid::TYPE_ZYZ, HdGrid::TYPE_GYG, HdGrid::TYPE_CYC,
                                     HdGrid::TYPE_YYY};

Ref<BaseScene> makeActivity(HdGrid::Type type, const QString& characters) {
    const Activity::List list = Activity::listOf(characters);
    switch (type) {
    case HdGrid::TYPE_ZYZ: return make<ZyzGameScene>(list, true);
    case HdGrid::TYPE_GYG: return make<GygGameScene>(list, true);
    case HdGrid::TYPE_CYC: return make<CycGameScene>(list, true);
    case HdGrid::TYPE_YYY: return make<YyyGameScene>(list, true);
    // Leaves the switch for the PracticeScene below, which takes the text itself and not the list.
    case HdGrid::TYPE_LYL: break;
    }
    return make<PracticeScene>(characters);
}

} // namespace

HdPage::HdPage(int width, int height) : GridPage(width, height) {
    showGrid(make<GridView>(width, height, HD_TYPES, HdGridImp(),
                            GridConfig{.col = 3, .hSpace = 30, .vPading = 24}));
}

void HdPage::open(int index) {
    const QString characters = openLesson()._hzKsInfo;
    if (characters.isEmpty())
        Global::alert("本课没有学习任何汉字哦");
    else
        makeActivity(HD_TYPES[index], characters)->startScene();
}
