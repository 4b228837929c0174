/*
 * Plays the items of a list one after another and routes the keys to the bar, the text chooser or
 * a study scene. `playCurrent` hands the item at `_curIndex` to `_media`, after a download where
 * files are missing; `onItemArrived` then opens the keys, and `onItemEnded` moves on through
 * `playNeighbour`, which asks `itemAfter` for the next index. While a study scene is open or the
 * application is in the background, the end of an item is only noted in `_isToNext`, and `resume`
 * acts on it later.
 */
#include "media/app/VideoScene.h"

#include "characters/ui/dialog/BanduDialog.h"
#include "dataserver/model/HzModel.h"
#include "frame/base/AlertManager.h"
#include "frame/qiko.h"
#include "frame/ui/dialog/WaitingDlg.h"
#include "frame/utils/BgSoundPlayer.h"
#include "frame/utils/SoundPlayer.h"
#include "frame/utils/Utils.h"
#include "media/ui/TextShowModeAlert.h"
#include "pinyin/ui/dialog/PyBanduDialog.h"
#include "platform/core/Loop.h"
#include "practice/app/HzTest1Scene.h"
#include "practice/app/PyTest1Scene.h"

namespace {

constexpr int kBarTick = 1000;
// The count is compared after it is raised, so ticks 1 to 3 refresh the bar and the fourth hides
// it, about 4 seconds after the last `showBar`.
constexpr int kBarTicksShown = 3;
/// The audio starts a moment after its layout, and only then has a length for the bar to show.
constexpr int kAudioStartUp = 200;
constexpr int kKeyDownsBeforeSeeking = 3;
constexpr int kSeekSeconds = 2;
constexpr double kHintMargin = 10;

} // namespace

// The total is counted from `_dataList`, which is declared before it and so initialised first; the
// parameter has been moved from by then.
VideoScene::VideoScene(Playlist dataList, int curIndex, const QString& py)
    : _dataList(std::move(dataList)), _curIndex(curIndex),
      _mediaTotal(std::visit([](const auto& list) { return static_cast<int>(list.size()); }, _dataList)),
      _curPy(py), _curPyBanduInfo(py.isEmpty() ? std::nullopt : HzModel::getPyTyBanduInfo(py)),
      _curtain(MovieClip::fromLibrary("VideoBg")), _media(make<BaseMediaSprite>()) {
    addChild(_curtain);
}

void VideoScene::load() {
    BaseScene::load();
    // A stored number outside the enum is pulled to the nearest end: 7 becomes 3, `Once`, and -1
    // becomes 0, `All`.
    _loopType = static_cast<LoopType>(std::clamp(Global::getLoopType(), 0, kLoopTypes - 1));
    keyEnable = false;
    _media->_loadComplete = {this, &VideoScene::onItemArrived};
    playCurrent();
}

void VideoScene::unload() {
    // Taking the pointer out before cancelling leaves the busy dialog's leave handler nothing to
    // cancel, should it still run.
    if (const Ref<MediaInfo> download = std::exchange(_download, nullptr))
        download->cancelDownloads();
    TextShowModeAlert::hideTopAlert();
    _media->unload();
    BgSoundPlayer::replay();
    BaseScene::unload();
}

void VideoScene::onItemArrived(bool arrived) {
    if (!arrived)
        return;
    if (!_bar) {
        buildParts();
        showArrowHint();
    }
    if (_media->isReadMode())
        hideBar();
    else
        Clock::after(kAudioStartUp, {this, &VideoScene::updateBar});
    keyEnable = true;
}

void VideoScene::buildParts() {
    removeChild(_curtain);
    addChild(_media);
    _musicStopped = !_media->isReadMode();
    if (_musicStopped)
        BgSoundPlayer::stop();
    _bar = make<MediaControlBar>();
    addUI(_bar, CENTER, _height - _bar->height());
    showBar();
    if (AlertManager::getManager().isFirstTime("videoScene_t1"))
        TopAlert::show(this, R"("红色线" 代表已教汉字,  "黑色线"代表可教汉字。)");
}

void VideoScene::showArrowHint() {
    const auto hint = MovieClip::fromLibrary(_media->isReadMode() ? "TishiNoPlayArrow" : "TishiArrow");
    if (!hint)
        return;
    hint->setAlpha(0.8);
    addUI(hint, _width - hint->width() - kHintMargin, _height - hint->height() - kHintMargin);
    Utils::playMovieClip(hint, {hint.get(), &Element::removeFromParent});
}

void VideoScene::playCurrent() {
    // The last picture of the old item stays until the new one has arrived.
    _media->unload(false);
    // `unload` has just cleared this listener, so it must be set again for each item, and after
    // that call.
    _media->_palyEndListener = {this, &VideoScene::onItemEnded};
    if (const auto* items = std::get_if<QList<Ref<MediaInfo>>>(&_dataList)) {
        if (const Ref<MediaInfo> item = items->value(_curIndex))
            loadWhenPresent(item, item->_avtid, item->_avid);
    } else if (const Ref<ReadInfo> reading = std::get<QList<Ref<ReadInfo>>>(_dataList).value(_curIndex)) {
        loadWhenPresent(reading->toMediaInfo(reading->_title, reading->_url), BaseMediaSprite::kReading,
                        reading->_id);
    }
}

void VideoScene::loadWhenPresent(const Ref<MediaInfo>& files, int type, int id) {
    // Waiting pays only when files are missing and can be fetched. Otherwise the load goes ahead
    // at once, and a reading without its files falls back to its text.
    if (!files || files->existData() || !Global::isWifi())
        return _media->load(type, id);
    keyEnable = false;
    // The key-up of a seek that ran into this item goes to the busy dialog.
    _longKeyCount = 0;
    _download = files;
    WaitingDlg::show(this, "正在下载数据...");
    // Back closes the busy dialog: the download stops and the class goes back where it came from. Another
    // user of the shared dialog may hide it meanwhile; the download then goes on unseen.
    WaitingDlg::whenLeft({this, [this] {
                              if (const Ref<MediaInfo> download = std::exchange(_download, nullptr)) {
                                  download->cancelDownloads();
                                  Loop::post({this, [this] { endScene(); }});
                              }
                          }});
    files->downloadData({this, [this, type, id](bool complete) {
                             // Cleared before the dialog hides, so that its leave handler, should
                             // hiding run it, finds no download and does not end the scene.
                             _download = nullptr;
                             if (!complete)
                                 Global::alert("数据下载失败");
                             WaitingDlg::hide();
                             _media->load(type, id);
                             // Opened here as well, because `onItemArrived` leaves the keys closed
                             // when the load fails.
                             keyEnable = true;
                         }});
}

void VideoScene::onItemEnded() {
    _isToNext = isStudying() || !qiko::_activity;
    if (!_isToNext)
        playNeighbour(1);
}

void VideoScene::playNeighbour(int step) {
    _isToNext = false;
    // With 5 items at index 4, a step of 1 leads to 0 under `All` and ends the scene under `Once`.
    // At index 0, a step of -1 leads to 4 under `All` but plays 0 again under `Once`. `One`
    // replays the same item, also from the bar's buttons.
    if (const auto index = itemAfter(_loopType, _curIndex, step, _mediaTotal)) {
        _curIndex = *index;
        playCurrent();
    } else {
        endScene();
    }
}

void VideoScene::pause() {
    // This does not stop an end delay already running in the view, so `onItemEnded` may still come
    // during a study scene; it then sets `_isToNext` instead of moving on.
    _media->stop();
}

void VideoScene::resume() {
    // An activation starts the music again, which would then play over the item.
    if (_musicStopped)
        BgSoundPlayer::stop();
    // A return from the background must not start the item under an open test or dialog; `study`
    // sees to resuming when that closes.
    if (isStudying())
        return;
    if (_isToNext)
        playNeighbour(1);
    else
        _media->play();
}

void VideoScene::keyHandle(const KeyEvent& e) {
    // The first layout may never arrive, and a download may trickle on: Back always leaves.
    if (!keyEnable && e.isUp() && e.keyCode == Key::Back)
        endScene();
    BaseScene::keyHandle(e);
    if (e.isUp())
        _longKeyCount = 0;
}

void VideoScene::keyDownHandle(const KeyEvent& e) {
    if (e.keyCode != Key::Left && e.keyCode != Key::Right)
        return;
    if (++_longKeyCount <= kKeyDownsBeforeSeeking || _media->isReadMode())
        return;
    // At 1 second, Left asks for -1; `seek` clamps to the item's length, so no check is needed
    // here.
    _media->seek(_media->getCurTime() + (e.keyCode == Key::Left ? -kSeekSeconds : kSeekSeconds));
    showBar();
}

void VideoScene::keyUpHandle(const KeyEvent& e) {
    switch (e.keyCode) {
    case Key::Left:
    case Key::Right: onSideKey(e); break;
    case Key::Up: onUp(); break;
    case Key::Down: onDown(); break;
    case Key::Ok: onOk(e); break;
    case Key::Back:
        if (barShown())
            hideBar();
        else
            endScene();
        break;
    case Key::Menu: break;
    }
}

void VideoScene::onSideKey(const KeyEvent& e) {
    const bool left = e.keyCode == Key::Left;
    if (barShown()) {
        const int index = _menuIndex + (left ? -1 : 1);
        if (index < 0 || index >= MediaControlBar::MENU_ITEM_MAX)
            return;
        _menuIndex = index;
        showBar();
    } else if (TextShowModeAlert* chooser = TextShowModeAlert::getTopAlert()) {
        chooser->onKeyHandle(e);
    } else if (_media->loadOkFlg()) {
        left ? openTest() : openReadAlong();
    }
}

void VideoScene::onUp() {
    if (barShown())
        return hideBar();
    // A reading scrolls first, and the chooser opens only once `scrollUp` reports that nothing
    // moved, as it does for an item without a reading text.
    if (_media->scrollUp())
        return;
    if (TextShowModeAlert::getTopAlert())
        TextShowModeAlert::hideTopAlert();
    else
        openChooser();
}

void VideoScene::onDown() {
    if (_media->isReadMode()) {
        _media->scrollDown();
        return;
    }
    _menuIndex = MediaControlBar::MENU_ITEM_PLAY_BTN;
    showBar();
    if (AlertManager::getManager().isFirstTime("videoScene_t2"))
        Global::alert("长按左键快退，长按右键快进");
}

void VideoScene::onOk(const KeyEvent& e) {
    if (TextShowModeAlert* chooser = TextShowModeAlert::getTopAlert()) {
        chooser->onKeyHandle(e);
        return;
    }
    if (!barShown())
        _menuIndex = MediaControlBar::MENU_ITEM_PLAY_BTN;
    pressButton();
    // The next or previous button may have ended the scene, as at the end of the list under
    // `Once`.
    if (!hasEnded())
        showBar();
}

void VideoScene::pressButton() {
    switch (_menuIndex) {
    case MediaControlBar::MENU_ITEM_PRE_BTN: playNeighbour(-1); break;
    case MediaControlBar::MENU_ITEM_NEXT_BTN: playNeighbour(1); break;
    case MediaControlBar::MENU_ITEM_PLAY_BTN:
        if (_media->isPlaying())
            _media->stop();
        else
            _media->play();
        break;
    case MediaControlBar::MENU_ITEM_LOOP_BTN:
        _loopType = static_cast<LoopType>((static_cast<int>(_loopType) + 1) % kLoopTypes);
        Global::setLoopType(static_cast<int>(_loopType));
        break;
    default: break;
    }
}

void VideoScene::showBar() {
    if (!_bar || (_media->isReadMode() && !_download))
        return hideBar();
    _bar->setVisible(true);
    _barTicks = 0;
    _barTimer.repeat(kBarTick, {this, [this] { ++_barTicks > kBarTicksShown ? hideBar() : updateBar(); }});
    updateBar();
    // The bar and the chooser exclude each other, since the side keys and OK would otherwise have
    // two takers.
    TextShowModeAlert::hideTopAlert();
}

void VideoScene::hideBar() {
    _barTimer.stop();
    if (_bar)
        _bar->setVisible(false);
}

void VideoScene::updateBar() {
    _bar->showTime(_media->getCurTime(), _media->getTotalTime());
    _bar->showButtons(_menuIndex, _media->isPlaying(), _loopType);
}

void VideoScene::openChooser() {
    const auto chooser = TextShowModeAlert::show(this, "选择文本显示模式");
    chooser->addEventListener(CustomEvent::TEXT_SHOW_MODE_CHANGE, this, [] {
        // The mode is global, so every player on the scene stack rebuilds its text, also one lying
        // under another; the subtitle switch below reaches this player only.
        for (const auto& scene : _sceneArray) {
            if (auto* player = dynamic_cast<VideoScene*>(scene.get()))
                player->onTextShowModeChanged(true);
        }
    });
    chooser->addEventListener(CustomEvent::SUBTITLE_SHOW_CHANGE, this,
                              [this] { _media->setSubtitleShow(Global::SubtitleIsShowOn()); });
    if (_media->isReadMedia())
        chooser->setEnable(false);
    SoundPlayer::playEffect("tishi");
}

void VideoScene::onTextShowModeChanged(bool change) {
    _media->onTextShowModeChange(Global::getTextShowMode(), change);
}

void VideoScene::openTest() {
    const QString text = _media->getCurHzString();
    if (text.trimmed().isEmpty() || (Global::pyIsShowOn() && _media->isReadMode()))
        return Global::alert("这里没有测试题哦");
    const QStringList lines = _media->getStringAll();
    if (Global::pyIsShowOn())
        study(_hzTestScene, make<PyTest1Scene>(lines, _media->getCurHzStringLine(), _media->curMediaInfo()));
    else
        study(_hzTestScene, make<HzTest1Scene>(lines, text, _media->isReadMedia()));
}

void VideoScene::openReadAlong() {
    const bool pinyin = Global::pyIsShowOn();
    // A player opened for a pinyin studies the characters stored for that pinyin, whatever line is
    // current, except in read mode, where the passage itself is used.
    if (!_curPy.isEmpty() && !_media->isReadMode()) {
        if (!_curPyBanduInfo)
            return Global::alert("没有可学习的汉字");
        QString syllables;
        for (const HzPy& pair : _curPyBanduInfo->hzPys())
            syllables += pair.py + ' ';
        if (pinyin)
            study(_banduDialog, make<PyBanduDialog>(syllables, _curPyBanduInfo->hzs(), false));
        else
            study(_banduDialog, make<BanduDialog>(_curPyBanduInfo->hzs(), _curPyBanduInfo->hzPys(), false));
        return;
    }
    const QString text = _media->getCurHzString();
    if (text.isEmpty() || (pinyin && _media->isReadMode()))
        return Global::alert(pinyin ? "没有可学习的拼音" : "没有可学习的汉字");
    if (pinyin)
        study(_banduDialog, make<PyBanduDialog>(text, _media->getCurHzStringLine()));
    else
        study(_banduDialog, make<BanduDialog>(text, _media->getCurStrPyInfo()));
}

void VideoScene::study(Weak<BaseScene>& slot, const Ref<BaseScene>& scene) {
    slot = scene;
    // The item goes on until the new scene has entered, so one that never enters does not leave it
    // paused.
    scene->addEventListener(CustomEvent::ENTER_SCENE, this, [this] {
        pause();
        SoundPlayer::playEffect("tishi");
    });
    scene->startScene({this, [this, &slot](const QVariant& result) {
                           // Emptied before `resume`, which returns early while `isStudying`. An
                           // item that ended meanwhile moves on even when there was nothing to
                           // study.
                           slot = {};
                           if (_isToNext || result.toInt() != BanduDialog::kNothingToStudy)
                               resume();
                       }});
}
