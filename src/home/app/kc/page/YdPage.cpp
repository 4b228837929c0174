/*
 * Looks up the lesson's readings and shows them on a shelf of one row with four columns, or a
 * prompt if none is found.
 */
#include "home/app/kc/page/YdPage.h"

#include "dataserver/entry/NewLessonInfo.h"
#include "dataserver/entry/ReadInfo.h"
#include "dataserver/model/OrganizateModel.h"
#include "frame/inter/GridImps.h"
#include "frame/ui/GridView.h"
#include "media/app/VideoScene.h"

YdPage::YdPage(int width, int height)
    : GridPage(width, height), _readings(OrganizateModel::getReadInfos(itemsOf(openLesson()._ydKsInfo))) {
    constexpr GridConfig kShelf{.col = 4, .row = 1, .vSpace = 0, .hSpace = 48, .hPading = 60, .vPading = 0};
    if (_readings.isEmpty())
        showPrompt("无阅读内容\n快去TorvaLanbo中添加吧");
    else
        showGrid(make<GridView>(width, height, _readings, ReadGridImp(), kShelf));
}

void YdPage::open(int index) {
    // Gets the whole list with the index, which counts in the same order as the grid.
    make<VideoScene>(_readings, index)->startScene();
}
