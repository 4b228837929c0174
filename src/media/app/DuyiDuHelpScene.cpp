#include "media/app/DuyiDuHelpScene.h"

#include "dataserver/ui/dialog/DownloadScene.h"
#include "dataserver/utils/LocalData.h"
#include "frame/Installation.h"

void DuyiDuHelpScene::load() {
    BaseScene::load();
    loadSwf("data/swf_ui/duyidu_help.swf");
}

void DuyiDuHelpScene::keyHandle(const KeyEvent& e) {
    BaseScene::keyHandle(e);
    if (hasEnded() || !e.isUp() || !mainMovieClip())
        return;
    if (e.keyCode == Key::Ok || e.keyCode == Key::Back) {
        endScene();
        return;
    }
    countForWipe(e.keyCode);
    countForDownload(e.keyCode);
}

void DuyiDuHelpScene::countForWipe(Key key) {
    const auto& settings = Installation::current().maintenance;
    if (key != settings.wipeKey || ++_wipeCount <= settings.wipeThreshold)
        return;
    _wipeCount = 0;
    Global::alert(LocalData::wipe() ? "已清除本地所有数据" : "部分本地数据未能清除");
}

void DuyiDuHelpScene::countForDownload(Key key) {
    const auto& settings = Installation::current().maintenance;
    if (key != (_awaitsSecondKey ? settings.secondDownloadKey : settings.firstDownloadKey))
        return;
    _awaitsSecondKey = !_awaitsSecondKey;
    if (++_downloadCount <= settings.downloadThreshold)
        return;
    _downloadCount = -1;
    make<DownloadScene>(Global::STR_NEW_ROOT_URL() + "/edu_data/")->startScene();
}
