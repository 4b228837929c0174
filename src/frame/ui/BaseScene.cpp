/*
 * Runs the life of every scene: the constructor puts it in the list and gives it the keys,
 * `startScene` or `popUpScene` shows and loads it, and `endScene` takes it off the list and hands
 * the keys back. Removal then follows, at once or after a fade, and there the opener hears the
 * result. What lies behind the front scene is a picture in one shared bitmap, repainted whenever a
 * scene goes. List membership is the only sign that a scene is alive, so most guards here ask
 * `hasEnded`. One shared timer books the time spent in each scene.
 */
#include "frame/ui/BaseScene.h"

#include "dataserver/model/HzModel.h"
#include "dataserver/model/LogModel.h"
#include "frame/qiko.h"
#include "frame/utils/BgSoundPlayer.h"
#include "frame/utils/FocusUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "pinyin/utils/PyExtraDataUtil.h"
#include "platform/core/Trace.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Tween.h"

#include <cxxabi.h>

namespace {

constexpr int kCornerButtonTop = 10;
constexpr int kUsagePeriod = 20'000;
// One day, 86400 seconds.
constexpr int kLongestBooking = 24 * 60 * 60;
constexpr int kFadeMilliseconds = BaseScene::ANIM_TIME * 1000;

struct Shared {
    /// As fine as the screen, so that it is sharp and costs one plain copy to paint.
    Ref<Bitmap> snapshot;
    Timer usageTimer;
};

constexpr PerRun<Shared> shared;

// Clearing the list does not go through `endScene`, so no time is booked here and no opener hears
// a result.
const Run::Reset kReset([] {
    BaseScene::_sceneArray.clear();
    BaseScene::_homeBtn = BaseScene::_nextBtn = BaseScene::_backBtn = nullptr;
});

qint64 secondsNow() {
    return Clock::dateTime().toSecsSinceEpoch();
}

Ref<MovieClip> makeButton(const QString& className, const QString& name) {
    auto button = MovieClip::fromLibrary(className);
    if (button) {
        button->setName(name);
        button->gotoAndStop(1);
    }
    return button;
}

/// A scene may end, or open another, while it is being called.
void forEachScene(void (BaseScene::*operation)()) {
    // The copy holds references, so a scene that ends during the loop stays valid, and the loop
    // survives changes to the list. With A, B and C listed, if A's call ends B and opens D, B is
    // skipped and D is not called.
    for (const auto& scene : std::vector(BaseScene::_sceneArray)) {
        if (!scene->hasEnded())
            (scene.get()->*operation)();
    }
}

QString classNameOf(const BaseScene& scene) {
    // The demangler allocates the name with malloc, hence the `free`. On failure it gives null,
    // which becomes an empty text. Only the part after the last `::` is kept.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(scene).name(), nullptr, nullptr, nullptr), &std::free);
    return QString::fromUtf8(name.get()).section("::", -1);
}

} // namespace

BaseScene::BaseScene(Role role)
    : BaseUI(Global::WIDTH, Global::HEIGHT), _role(role), _reportTime(secondsNow()) {
    // An unseen first child gives the scene its full size.
    addNew<Container>()->drawing().fillRect({0, 0, Global::WIDTH, Global::HEIGHT}, 0, 0);
    _sceneArray.emplace_back(this);
    qiko::setKeyFunction(this);
    if (role == Role::Main)
        LogModel::getInstansce().setInfo(LogModel::APP_C, 1);
    // The scenes share one timer. The end of a main scene stops it, and the next scene to be made
    // starts it again.
    if (!shared->usageTimer.running())
        shared->usageTimer.repeat(kUsagePeriod, {Run::owner(), &BaseScene::saveLogAll});
}

void BaseScene::loadGlobal() {
    if (!shared->snapshot) {
        shared->snapshot = make<Bitmap>(qRound(Global::WIDTH * Global::_scaleX),
                                        qRound(Global::HEIGHT * Global::_scaleY), 0xFFFFFFFF);
        // Added before the first scene, the picture lies beneath all of them.
        Global::_uic->addChild(shared->snapshot);
    }
    _homeBtn = makeButton("HomeBtn", "_homeBtn");
    _nextBtn = makeButton("NextBtn", "_nextBtn");
    _backBtn = makeButton("BackBtn", {});
}

void BaseScene::unloadGlobal() {
    if (const auto snapshot = std::exchange(shared->snapshot, nullptr))
        snapshot->removeFromParent();
    shared->usageTimer.stop();
    _homeBtn = _nextBtn = nullptr;
}

void BaseScene::saveScene(const BaseScene* scene) {
    if (scene && shared->snapshot)
        shared->snapshot->draw(*scene, Matrix::scaling(Global::_scaleX, Global::_scaleY));
}

// `remove` calls this once the ended scene is off the list. With S0, S1, D1 and D2 left, the D's
// being dialogs, the walk goes back from D2 to S1, then paints S1 and D1 in that order.
void BaseScene::refreshSnapshot() {
    if (_sceneArray.empty() || !_sceneArray.back()->isDialog()) {
        saveScene(getTopScene());
        return;
    }
    // A dialog is in front again. It needs the screen below it and the dialogs between, and no ghost of
    // itself.
    const auto front = std::prev(_sceneArray.end());
    auto scene = front;
    // The walk also stops at the first entry, so a list of dialogs alone does not run past its
    // start.
    while (scene != _sceneArray.begin() && (*scene)->isDialog())
        --scene;
    for (; scene != front; ++scene)
        saveScene(*scene);
}

BaseScene* BaseScene::getTopScene() {
    // With three entries this looks at 2 and then 1, never at 0. An empty list fails the first
    // test, so the wrapped index is never used.
    for (size_t index = _sceneArray.size(); index-- > 1;) {
        if (!_sceneArray[index]->isDialog())
            return _sceneArray[index];
    }
    return nullptr;
}

void BaseScene::pauseSceneAll() {
    forEachScene(&BaseScene::pause);
}

void BaseScene::resumeSceneAll() {
    forEachScene(&BaseScene::resume);
}

void BaseScene::saveLogAll() {
    LogModel::Counts counts;
    for (const auto& scene : _sceneArray) {
        // Taking the usage restarts each scene's count, so what `endScene` books later does not
        // overlap with this.
        if (!scene->hasEnded())
            counts.push_back(scene->takeUsage());
    }
    LogModel::getInstansce().add(counts);
}

QStringList BaseScene::sceneNames() {
    QStringList names;
    for (const auto& scene : _sceneArray)
        names.append(classNameOf(*scene));
    return names;
}

QString BaseScene::keyOwnerName() {
    const BaseScene* owner = qiko::_keyFunction;
    return owner ? classNameOf(*owner) : QString();
}

bool BaseScene::startScene(ExitHandler exited) {
    return popUpScene(Global::_uic, std::move(exited));
}

bool BaseScene::popUpScene(const Element* parent, ExitHandler exited) {
    // `parent` is only tested; the scene always goes into `Global::_uic`. A scene that already has
    // a parent was started before and is refused.
    if (!parent || !Global::_uic || this->parent() || hasEnded())
        return false;
    // Registered before `load`, because a scene may end while it loads and its result must still
    // be heard.
    if (exited)
        addEventListener(CustomEvent::EXIT_SCENE, exited.owner(),
                         [exited](const CustomEvent& e) { exited(e._info); });
    setScale(Global::_scaleX, Global::_scaleY);
    Global::_uic->addChild(this);
    load();
    return true;
}

bool BaseScene::startSceneAndFinish(BaseScene* oldScene) {
    if (!oldScene) {
        trace("结束场景为NULL");
        return false;
    }
    // The picture has to be taken first, since unloading empties the old scene.
    saveScene(oldScene);
    oldScene->endScene();
    if (!startScene()) {
        trace("启动场景失败");
        return false;
    }
    return true;
}

bool BaseScene::hasEnded() const {
    return std::ranges::find(_sceneArray, this, &Ref<BaseScene>::get) == _sceneArray.end();
}

bool BaseScene::endScene(bool bReturn) {
    if (!parent() || hasEnded())
        return false;
    // The list and the parent both let go of the scene below; this reference keeps it alive until
    // the return.
    const Ref<BaseScene> held = this;
    if (_role == Role::Main)
        shared->usageTimer.stop();
    saveLogToDatabase();

    // From here on `hasEnded` is true, so a second `endScene`, during the fade or from an exit
    // handler, returns false and the scene is unloaded only once.
    std::erase(_sceneArray, held);
    // A scene that ends beneath another leaves the keys where they are.
    if (qiko::_keyFunction == this) {
        qiko::_keyFunction = {};
        if (bReturn && !_sceneArray.empty()) {
            // A scene that opened this one by a long press never saw that press end.
            _sceneArray.back()->_keyDowns = 0;
            qiko::setKeyFunction(_sceneArray.back());
        }
    }

    // With a fade the keys have already moved on, but the opener hears the result only after 600
    // ms.
    if (_animaVisible)
        exitAnimation();
    else
        remove();
    return true;
}

void BaseScene::enterAnimation() {
    setAlpha(0);
    Tween::to(this, ANIM_TIME, {.alpha = 1});
    // By the clock and not by the tween, which a screen that removes all tweens would take with it.
    Clock::after(kFadeMilliseconds, {this, [this] {
                                         // A scene ended 300 ms into its fade-in is already fading
                                         // out when this fires at 600 ms; without the test it
                                         // would flash back to full.
                                         if (!hasEnded())
                                             setAlpha(1);
                                     }});
}

void BaseScene::exitAnimation() {
    Tween::to(this, ANIM_TIME, {.alpha = 0});
    Clock::after(kFadeMilliseconds, {this, &BaseScene::remove});
}

// The order matters. `unload` reports the result while the callbacks still exist, and a scene
// opened by that report is in the list before the picture is repainted. The callbacks are dropped
// last.
void BaseScene::remove() {
    unload();
    refreshSnapshot();
    removeFromParent();
    dropCallbacks();
}

void BaseScene::load() {
    dispatchEvent(CustomEvent(CustomEvent::ENTER_SCENE));
    if (_animaVisible)
        enterAnimation();
    // An override builds its content after this, so what is noted is the focus from before the
    // scene set its own. The weak reference does not keep that element alive.
    _focusAtLoad = FocusUtil::_target;
}

void BaseScene::unload() {
    if (_layout)
        _layout->stopAll();
    removeChildren();
    // Given back before the exit event, so that a handler which sets another focus has the last
    // word.
    if (_focusAtLoad && !FocusUtil::isFocus(_focusAtLoad))
        FocusUtil::setFocus(_focusAtLoad);
    dispatchEvent(CustomEvent(CustomEvent::EXIT_SCENE, _eventInfo));
}

// Key-downs are counted per scene, not per key. Downs 1 and 2 call only `keyDownHandle`; the third
// raises the count to 3, above `LONG_KEY_DELAY`, and calls `onLongKeyHandle` first. An up after
// three or more downs is a long one.
void BaseScene::keyHandle(const KeyEvent& e) {
    if (!keyEnable)
        return;
    e.preventDefault();
    if (e.isUp()) {
        // Reset before the hook runs, so a hook that opens or ends a scene leaves no old count
        // behind.
        if (std::exchange(_keyDowns, 0) > LONG_KEY_DELAY)
            onLongKeyUpHandle(e);
        else
            keyUpHandle(e);
        return;
    }
    // The count stays at 3, so a held key gives one long press however many downs follow.
    if (_keyDowns <= LONG_KEY_DELAY) {
        ++_keyDowns;
        if (_keyDowns > LONG_KEY_DELAY)
            onLongKeyHandle(e);
    }
    keyDownHandle(e);
}

void BaseScene::keyUpHandle(const KeyEvent& e) {
    if (e.keyCode == Key::Back)
        endScene();
}

void BaseScene::loadSwf(const QString& path, Callback<void(MovieClip*)> complete) {
    _layoutComplete = std::move(complete);
    // Each request has its own number. If a second load starts before the first has answered, the
    // first finds 2 in place of its 1 and is ignored, failure included.
    MovieClip::load(path, {this, [this, request = ++_layoutRequest](const Ref<MovieClip>& clip) {
                               if (request != _layoutRequest)
                                   return;
                               if (clip)
                                   loadComplete(clip);
                               else
                                   loadError();
                           }});
}

void BaseScene::loadComplete(MovieClip* clip) {
    _layout = clip;
    // Taken out before the call, so that `complete` may itself start another load with a new
    // handler.
    if (const auto complete = std::exchange(_layoutComplete, nullptr)) {
        complete(clip);
        return;
    }
    removeChildren();
    addUI(clip);
}

void BaseScene::loadError() {
    endScene();
    Global::alert("场景加载失败");
}

void BaseScene::showBtn(bool bShowHome, bool bShowNext, bool bShowBack) {
    if (bShowHome)
        addUI(_homeBtn);
    // Both buttons go to the same top right place; if both are asked for, Back lies in front.
    for (MovieClip* button : {bShowNext ? _nextBtn.get() : nullptr, bShowBack ? _backBtn.get() : nullptr}) {
        if (button)
            addUI(button, Global::WIDTH - button->width());
    }
}

Ref<MovieClip> BaseScene::addCornerButton(const QString& className, Align side) {
    auto button = makeButton(className, {});
    if (button)
        addUI(button, side == Align::Left ? 0 : Global::WIDTH - button->width(), kCornerButtonTop);
    return button;
}

// Last report at 1000 and now 1020 gives 20 seconds. A clock set back, or a jump of more than a
// day, gives 0. The report time moves to now in either case, so only that one span is lost.
std::pair<QString, int> BaseScene::takeUsage() {
    const qint64 now = secondsNow();
    const qint64 seconds = now - std::exchange(_reportTime, now);
    // A box without a clock battery jumps by years when it learns the time from the network.
    return {usageKey(), seconds > 0 && seconds <= kLongestBooking ? static_cast<int>(seconds) : 0};
}

void BaseScene::saveLogToDatabase() {
    LogModel::getInstansce().add({takeUsage()});
}

void BaseScene::openPdSoundPlayer() {
    _blendSounds = std::make_shared<PyExtraDataUtil>();
}

Bytes BaseScene::getPdSoundData(const QString& py) const {
    return _blendSounds ? getPdSoundDataByExtra(HzModel::getPyExtraByPy(py)) : std::nullopt;
}

Bytes BaseScene::getPdSoundDataByExtra(const std::optional<PyExtraInfo>& pyExtra) const {
    return _blendSounds && pyExtra ? _blendSounds->getSoundData(pyExtra->getPdSound()) : std::nullopt;
}

// `complete` is dropped when there is no recording; a caller that must go on regardless needs
// `playPdSoundByExtra`.
void BaseScene::playPdSound(const QString& py, Action complete) const {
    if (const Bytes recording = getPdSoundData(py))
        SoundPlayer::playSoundByteArray(*recording, std::move(complete));
}

void BaseScene::playPdSoundByExtra(const std::optional<PyExtraInfo>& pyExtra, Action complete) const {
    if (const Bytes recording = getPdSoundDataByExtra(pyExtra))
        SoundPlayer::playSoundByteArray(*recording, std::move(complete));
    else
        complete();
}

void BaseScene::pauseBgSound() {
    BgSoundPlayer::pause();
}

void BaseScene::resumeBgSound() {
    BgSoundPlayer::replay();
}
