/*
 * Splits the lesson's string into items for the grid and opens `HzScene` with the whole list and
 * the chosen index.
 */
#include "home/app/StudyScene.h"

#include "characters/app/HzScene.h"
#include "frame/ui/HzGridView.h"

namespace {

constexpr int kGridTop = 120;

} // namespace

void StudyScene::load() {
    BaseScene::load();
    if (!Global::_userInfo->_orgInfo)
        return initUI(false, "获取课程信息失败");
    const auto lesson = currentLesson();
    initUI(lesson && !lesson->_hzStr.isEmpty(), "还未添加任何汉字课时，快去TorvaLanbo中添加吧");
}

void StudyScene::initGrids(const QString& hzStr) {
    _hzArray = HzGridView::split(hzStr);
    setGrid(make<HzGridView>(_width, _height - kGridTop, _hzArray), kGridTop);
    // Reached when a newly chosen lesson is empty; on entry `load` has already turned such a
    // lesson away.
    if (_hzArray.isEmpty())
        reportEmptyLesson("此课时还未添加汉字，快去后台添加吧！");
}

void StudyScene::choose(int index) {
    make<HzScene>(_hzArray, index)->startScene({this, [this] { redrawGrid(); }});
}
