/*
 * Turns the lesson's string, separated by "#" or commas, into one syllable list that the grid and
 * the study page share, so the index of a chosen cell is also the index at which PyScene opens.
 */
#include "pinyin/app/PinyinScene.h"

#include "frame/inter/GridImps.h"
#include "frame/ui/HzGridView.h"
#include "frame/utils/CommUtil.h"
#include "pinyin/app/PyScene.h"

namespace {

constexpr int kGridTop = 120;

} // namespace

void PinyinScene::load() {
    BaseScene::load();
    initUI(currentLesson().has_value(), "还未添加任何拼音课时，快去TorvaLanbo中添加吧");
}

void PinyinScene::initGrids(const QString& hzStr) {
    _pyArray = CommUtil::spliteString(CommUtil::replaceString(hzStr, "#", ","), ",", false, false);
    setGrid(make<HzGridView>(_width, _height - kGridTop, _pyArray, PinyinGridImp()), kGridTop);
    if (!currentLesson())
        reportEmptyLesson("此课时还未添加拼音，快去Lanbo中添加吧");
}

void PinyinScene::choose(int index) {
    make<PyScene>(_pyArray, index)->startScene({this, [this] { redrawGrid(); }});
}
