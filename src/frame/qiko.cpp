#include "frame/qiko.h"

#include "dataserver/model/HzModel.h"
#include "dataserver/model/LogModel.h"
#include "dataserver/model/MediaModel.h"
#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/ZipUtil.h"
#include "frame/model/ShareObjectModel.h"
#include "frame/ui/BaseScene.h"
#include "frame/ui/PhoneRemote.h"
#include "frame/utils/BgSoundPlayer.h"
#include "frame/utils/SoundPlayer.h"
#include "home/app/StartScene.h"
#include "media/ui/EncSprite.h"
#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "platform/input/Keypad.h"

namespace {

/// A screen whose shape is nearer than this to the design's is filled, stretching the picture a little.
constexpr double kAspectTolerance = 0.17;

const Run::Reset kReset([] {
    qiko::_this = {};
    qiko::_keyFunction = {};
    qiko::_activity = qiko::MOBILE_DEBUG = false;
});

void initDefaultKsc() {
    if (Global::kscUnZip())
        return;
    const auto archive = make<ZipUtil>("data/av_ksc.zip");
    archive->unZipProgress = {Run::owner(), [](int done, int total) {
                                  if (done == total)
                                      Global::setKscUnZip(true);
                              }};
    archive->unZip();
}

/// The dictionary has only the common characters, and every title must be open to a search.
QStringList keypadCandidates(const QString& pinyin) {
    QStringList candidates =
        Global::_data->getHzBySpelling(pinyin) + MediaModel::getInstance().getTitleHzBySpelling(pinyin);
    candidates.removeDuplicates();
    return candidates;
}

} // namespace

void qiko::launch() {
    launchBare();
    _this->load();
}

void qiko::launchBare() {
    const auto document = Display::root().addNew<qiko>();
    document->setUpDisplay();
    document->openServices();
    _activity = true;
}

qiko::qiko() {
    _this = this;
    addEventListener(CustomEvent::EXIT_APP, this, &qiko::unload);
    addEventListener(CustomEvent::LOGOUT_USER, this, &qiko::logoutUser);
    MOBILE_DEBUG = Global::_so->value("isDebug").toBool();
    if (!MOBILE_DEBUG)
        addEventListener(PointerEvent::CLICK, this, &qiko::debugClickHandle);
}

void qiko::setUpDisplay() {
    Display& display = Display::root();
    display.addEventListener(Display::ACTIVATE, this, &qiko::handleActivate);
    display.addEventListener(Display::DEACTIVATE, this, &qiko::handleDeActivate);
    display.addEventListener(Display::CLOSE, this, &qiko::close);
    display.addEventListener(KeyEvent::DOWN, this, &qiko::keyHandle);
    display.addEventListener(KeyEvent::UP, this, &qiko::keyHandle);

    Global::_uic = addNew<Container>();
    Global::_visibleWidth = display.size().width();
    Global::_visibleHeight = display.size().height();
    initScale(Global::_visibleWidth, Global::_visibleHeight);
    if (MOBILE_DEBUG)
        initPhoneDebug();
}

void qiko::initScale(int width, int height) {
    const double w = width, h = height;
    Global::_scaleX = w / Global::WIDTH;
    Global::_scaleY = h / Global::HEIGHT;
    if (std::abs(w / h - double{Global::WIDTH} / Global::HEIGHT) < kAspectTolerance)
        return;

    Global::_scaleX = Global::_scaleY = std::min(Global::_scaleX, Global::_scaleY);
    const QSizeF picture = QSizeF(Global::WIDTH, Global::HEIGHT) * Global::_scaleX;
    setPosition((w - picture.width()) / 2, (h - picture.height()) / 2);
    drawing().fillRect({-w / 2, -h / 2, 2 * w, 2 * h}, 0);
    const auto letterbox = Global::_uic->addNew<Container>();
    letterbox->drawing().fillRect({QPointF(), picture}, 0);
    Global::_uic->setMask(letterbox);
}

void qiko::openServices() {
    SoundPlayer::load();
    HzModel::load();
    BaseScene::loadGlobal();
    Global::_data->loadDefault();
    Keypad::setCandidateSource(keypadCandidates);
}

void qiko::load() {
    initDefaultKsc();
    openStartScene();
    BgSoundPlayer::load();
    Global::keepAwake(true);
    for (const QString& folder : {AppFile::getAppRoot(), Files::folders().storage})
        Files::sweepDrafts(folder);
}

void qiko::openStartScene() {
    const auto scene = make<StartScene>();
    _startScene = scene;
    scene->startScene();
}

BaseScene* qiko::setKeyFunction(BaseScene* handler) {
    if (!handler)
        return nullptr;
    BaseScene* previous = std::exchange(_keyFunction, handler);
    BaseScene::saveScene(previous);
    for (const auto& scene : BaseScene::_sceneArray)
        scene->setVisible(scene == handler);
    return previous;
}

void qiko::runKeyEvent(Key keyCode) {
    Display::root().dispatchEvent(KeyEvent(KeyEvent::UP, keyCode));
}

void qiko::runKeyDownEvent(Key keyCode) {
    Display::root().dispatchEvent(KeyEvent(KeyEvent::DOWN, keyCode));
}

void qiko::keyHandle(const KeyEvent& e) {
    if (e.keyCode == Key::Back)
        e.preventDefault();
    if (const Ref<BaseScene> receiver = _keyFunction.get())
        receiver->keyHandle(e);
}

void qiko::handleActivate() {
    _activity = true;
    BgSoundPlayer::replay();
    BaseScene::resumeSceneAll();
}

void qiko::handleDeActivate() {
    _activity = false;
    BgSoundPlayer::pause();
    SoundPlayer::stop();
    EncSprite::stopAll();
    BaseScene::pauseSceneAll();
}

void qiko::debugClickHandle() {
    removeEventListener(PointerEvent::CLICK, this);
    initPhoneDebug();
    MOBILE_DEBUG = true;
    Global::_so->set("isDebug", true);
}

void qiko::initPhoneDebug() {
    addChildAt(make<PhoneRemote>(*this), childIndex(Global::_uic) + 1);
}

void qiko::logoutUser() {
    Global::setAccount({});
    Global::_userInfo->unload();
    for (const auto& child : std::vector(Global::_uic->children())) {
        if (auto* scene = dynamic_cast<BaseScene*>(child.get()))
            scene->endScene();
    }
    openStartScene();
}

void qiko::close() {
    // Unlike a screen that asks to exit, the open scenes have not ended and booked their time.
    BaseScene::saveLogAll();
    unload();
}

void qiko::unload() {
    // No key, click or activation reaches the player from here on.
    dropCallbacks();
    if (_startScene)
        _startScene->endScene();
    LogModel::getInstansce().release();
    BaseScene::unloadGlobal();
    Global::_data->unload();
    ShareObjectModel::getInstansce().close();
    HzModel::unload();
    MediaModel::close();
    SoundPlayer::unload();
    BgSoundPlayer::unload();
    Device::current().exit();
}
