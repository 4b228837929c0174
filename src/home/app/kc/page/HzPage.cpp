/*
 * Shows the lesson's characters in a grid, or a prompt without any, and opens the clicked one.
 */
#include "home/app/kc/page/HzPage.h"

#include "characters/app/HzScene.h"
#include "dataserver/entry/NewLessonInfo.h"
#include "frame/ui/HzGridView.h"

HzPage::HzPage(int width, int height)
    : GridPage(width, height), _characters(HzGridView::split(openLesson()._hzKsInfo)) {
    if (_characters.isEmpty())
        showPrompt("无汉字内容\n快去TorvaLanbo中添加吧");
    else
        showGrid(make<HzGridView>(width, height, _characters));
}

void HzPage::open(int index) {
    // Redraws the grid on return, as studying may have changed its marks.
    make<HzScene>(_characters, index)->startScene({this, [this] { updateFocus(); }});
}
