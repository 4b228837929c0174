/*
 * Shows the lesson's pinyin in a grid, or a prompt without any, and opens the clicked entry.
 */
#include "home/app/kc/page/PyPage.h"

#include "dataserver/entry/NewLessonInfo.h"
#include "frame/inter/GridImps.h"
#include "frame/ui/HzGridView.h"
#include "pinyin/app/PyScene.h"

PyPage::PyPage(int width, int height) : GridPage(width, height), _pinyin(itemsOf(openLesson()._pyKsInfo)) {
    if (_pinyin.isEmpty())
        showPrompt("无拼音内容\n快去TorvaLanbo中添加吧");
    else
        showGrid(make<HzGridView>(width, height, _pinyin, PinyinGridImp()));
}

void PyPage::open(int index) {
    // Redraws the grid once the study page has closed.
    make<PyScene>(_pinyin, index)->startScene({this, &PyPage::updateFocus});
}
