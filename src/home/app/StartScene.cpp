/*
 * Drives the launch from the intro clip to the main menu. `loadComplete` and `loadError` both end
 * in `startUp`, so login, version label and data updates work with or without the pictures. Keys
 * stay off until the intro reaches "start", go off again while a login runs, and come back when it
 * fails. A success plays the clip on to "end" and then opens the menu.
 */
#include "home/app/StartScene.h"

#include "dataserver/utils/LxDataUpdateUtil.h"
#include "dataserver/utils/MediaUpdateUtil.h"
#include "frame/Installation.h"
#include "frame/qiko.h"
#include "frame/ui/dialog/WaitingDlg.h"
#include "frame/utils/SoundPlayer.h"
#include "home/app/MainScene.h"

namespace {

constexpr int kGreetingDelay = 1000;
constexpr int kVersionSize = 20;
constexpr int kVersionMargin = 10;
constexpr Rgb kPlainGround = 0x9FD8F0;

void updateData() {
    const auto packages = make<MediaUpdateUtil>();
    // The two database updates wait for the packages. The listener belongs to `Run::owner()` and
    // not to the scene, which may have handed over by then.
    packages->completeListener = {Run::owner(), [] {
                                      make<LxDataUpdateUtil>(LxDataUpdateUtil::LX_HZ_XB_DB)->update();
                                      make<LxDataUpdateUtil>(LxDataUpdateUtil::LX_CY_LAB)->update();
                                  }};
    packages->load();
}

} // namespace

void StartScene::load() {
    BaseScene::load();
    // `keyUpHandle` uses `_LoginController` unchecked, and that exists only from `startUp` on.
    keyEnable = false;
    loadSwf("data/swf_ui/start.swf");
}

void StartScene::loadComplete(MovieClip* clip) {
    BaseScene::loadComplete(clip);
    _intro = dynamic_cast<MovieClip*>(clip->childAt(0));
    startUp();
}

void StartScene::loadError() {
    // No screen lies beneath this one, so it stays and does its work without its pictures.
    Global::alert("场景加载失败");
    setBackground(kPlainGround);
    addUI(createTextEng("按 OK 键开始", Global::DIALOG_TEXT_SIZE), CENTER, CENTER);
    startUp();
}

void StartScene::startUp() {
    // Must precede `playTo`, which may call its action at once and so enable the keys.
    _LoginController = make<LoginController>(LoginController::Success{this, &StartScene::loginSuccess},
                                             LoginController::Failure{this, &StartScene::loginError});
    playTo("start", {this, [this] { keyEnable = true; }});
    showVersion();
    _soundTimer.once(kGreetingDelay, {this, [] { SoundPlayer::playSound("data/sound/start.mp3"); }});
    updateData();
}

void StartScene::showVersion() {
    const auto version = createTextEng("v" + Global::appVersionLabel(), kVersionSize);
    version->setWidth(version->textWidth() + kVersionMargin);
    addUI(version, kVersionMargin, _height - version->textHeight() - kVersionMargin);
}

void StartScene::playTo(const QString& label, const Action& reached) {
    // A label that the clip lacks would never be reached, and the watch would run on without
    // calling `reached`.
    if (!_intro || !_intro->frameOfLabel(label))
        return reached();
    _intro->play();
    _frameWatch.everyFrame({this, [this, label, reached] {
                                if (_intro->currentLabel() != label)
                                    return;
                                _intro->stop();
                                // Stopped before `reached` runs, so the action happens once.
                                _frameWatch.stop();
                                reached();
                            }});
}

void StartScene::keyUpHandle(const KeyEvent& e) {
    if (e.keyCode == Key::Ok) {
        // Keeps a second OK from starting another login while this one runs.
        keyEnable = false;
        WaitingDlg::show(this, "正在登录...");
        _LoginController->login(Installation::current().institutionCode);
    } else if (e.keyCode == Key::Back && Global::isAndroid() && _exit.press()) {
        endScene();
        qiko::_this->dispatchEvent(CustomEvent(CustomEvent::EXIT_APP));
    }
}

void StartScene::loginSuccess() {
    // The keys may be on here, since `loginError` enables them before it calls `sign`.
    keyEnable = false;
    Global::alert("登录成功");
    WaitingDlg::hide();
    playTo("end", {this, &StartScene::handOver});
}

void StartScene::loginError(const QString& msg, LoginController::FailureType type) {
    keyEnable = true;
    WaitingDlg::hide();
    if (!msg.isEmpty())
        Global::alert(msg);
    if (type == LoginController::Refused)
        _LoginController->sign();
}

void StartScene::handOver() {
    _animaVisible = true;
    make<MainScene>()->startSceneAndFinish(this);
}

void StartScene::unload() {
    _soundTimer.stop();
    _frameWatch.stop();
    BaseScene::unload();
}
