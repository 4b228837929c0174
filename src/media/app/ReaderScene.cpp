/*
 * Shows the readings named by the current lesson in a one-row grid and plays them. The lesson's
 * string of ids, split at "#", becomes `_readings`, which feeds both the grid and the player, so a
 * grid index is also an index of the playlist.
 */
#include "media/app/ReaderScene.h"

#include "dataserver/model/OrganizateModel.h"
#include "frame/inter/GridImps.h"
#include "frame/ui/GridView.h"
#include "frame/utils/CommUtil.h"
#include "media/app/VideoScene.h"

namespace {

constexpr int kGridTop = 160;
constexpr GridConfig kOneRow{.col = 4, .row = 1, .vSpace = 0, .hSpace = 65, .hPading = 60, .vPading = 0};

} // namespace

void ReaderScene::load() {
    BaseScene::load();
    initUI(currentLesson().has_value(), "还未添加任何阅读课时，快去TorvaLanbo中添加吧");
}

void ReaderScene::initGrids(const QString& hzStr) {
    const QStringList ids = CommUtil::spliteString(hzStr, "#", false, false);
    if (ids.isEmpty())
        Global::alert("还未添加任何阅读内容，快去TorvaLanbo中添加吧");
    _readings = OrganizateModel::getReadInfos(ids);
    setGrid(make<GridView>(_width, _height - kGridTop, _readings, ReadGridImp(), kOneRow), kGridTop);
}

void ReaderScene::choose(int index) {
    make<VideoScene>(_readings, index)->startScene();
}
