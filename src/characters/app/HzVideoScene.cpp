#include "characters/app/HzVideoScene.h"

#include "characters/app/FontStory.h"
#include "frame/base/AlertManager.h"
#include "frame/utils/BgSoundPlayer.h"
#include "media/ui/EncSprite.h"
#include "media/ui/VideoController.h"

namespace {

constexpr int kStripHeight = 50;
constexpr int kTicksPerSecond = 2;
constexpr int kSeekStep = 5000;
constexpr int kHintTime = 5000;
constexpr double kMarkScale = 0.5;
constexpr double kReplayScale = 1.3;

} // namespace

void HzVideoScene::load() {
    BaseScene::load();
    setBackground(0);
    _movie = addNew<EncSprite>(_width, _height);
    _strip = make<VideoController>(_width, kStripHeight);
    addUI(_strip, 0, _height - kStripHeight);
    _mark = addCentred("VideoFastBtn", kMarkScale);
    _replayBtn = addCentred("ReplayBtn", kReplayScale);
    _movie->load(_hzInfo->getDataById(HzInfo::HZ_ENC4).value_or(QByteArray()));

    showStrip();
    if (AlertManager::getManager().isFirstTime("hzVideoScene_t1"))
        Global::alert("↑按向上键查看汉字背后的故事\n↓长按向下键开启或关闭选播模式", kHintTime);
    _frameTimer.everyFrame({this, &HzVideoScene::onFrame});
}

Ref<MovieClip> HzVideoScene::addCentred(const QString& className, double scale) {
    auto clip = MovieClip::fromLibrary(className);
    if (clip) {
        clip->setScale(scale);
        clip->setVisible(false);
        addUI(clip, CENTER, CENTER);
    }
    return clip;
}

void HzVideoScene::showStrip(int seconds) {
    _strip->setVisible(true);
    _strip->showTime(_movie->getCurTime(), _movie->getTotalTime());
    _ticksLeft = seconds * kTicksPerSecond;
    if (!_stripTimer.running())
        _stripTimer.repeat(1000 / kTicksPerSecond, {this, &HzVideoScene::onStripTick});
}

void HzVideoScene::onStripTick() {
    if (_dialogOpen || --_ticksLeft >= 0)
        return;
    _stripTimer.stop();
    _strip->setVisible(false);
}

void HzVideoScene::showMark(Mark mark) {
    if (!_mark)
        return;
    _mark->setVisible(mark != Mark::None);
    _mark->gotoAndStop(static_cast<int>(mark));
}

void HzVideoScene::onFrame() {
    if (_strip->visible())
        _strip->showTime(_movie->getCurTime(), _movie->getTotalTime());
    if (_movie->isPlaying() && _movie->curFrame() >= _movie->totalFrame())
        setFinished(true);
}

void HzVideoScene::setFinished(bool finished) {
    _finished = finished;
    if (finished)
        _movie->stop();
    showMark(Mark::None);
    if (_replayBtn)
        _replayBtn->setVisible(finished);
}

void HzVideoScene::keyHandle(const KeyEvent& e) {
    BaseScene::keyHandle(e);
    if (hasEnded() || (_finished && e.keyCode != Key::Ok && e.keyCode != Key::Back))
        return;
    if (e.isDown())
        onKeyDown(e.keyCode);
    else
        onKeyUp(e.keyCode);
}

void HzVideoScene::onKeyDown(Key key) {
    if (key == Key::Left || key == Key::Right)
        seekBy(key == Key::Left ? -kSeekStep : kSeekStep);
}

void HzVideoScene::onKeyUp(Key key) {
    switch (key) {
    case Key::Up: openStory(); break;
    case Key::Down: showStrip(); break;
    case Key::Left:
    case Key::Right: showMark(Mark::None); break;
    case Key::Ok: togglePlaying(); break;
    case Key::Back: endScene(); break;
    default: break;
    }
}

void HzVideoScene::seekBy(int milliseconds) {
    const int target = _movie->getCurTime() + milliseconds;
    if (target < 0 || target > _movie->getTotalTime())
        return;
    showStrip();
    showMark(milliseconds < 0 ? Mark::Back : Mark::Forward);
    _movie->seek(target);
    // A movie that has landed on its last frame would start over before the next look.
    onFrame();
}

void HzVideoScene::togglePlaying() {
    if (_movie->isPlaying()) {
        _movie->stop();
        showStrip();
        showMark(Mark::Paused);
        return;
    }
    setFinished(false);
    if (_movie->curFrame() >= _movie->totalFrame())
        _movie->seek(0);
    _movie->play();
}

void HzVideoScene::openStory() {
    if (_hzInfo->_story.isEmpty())
        return Global::alert("暂无汉字故事，期待后续更新");
    setDialogOpen(true);
    make<FontStory>(_hzInfo->_hz, _hzInfo->_story)->popUpScene(this, {this, [this] {
                                                                          setDialogOpen(false);
                                                                      }});
}

void HzVideoScene::setDialogOpen(bool open) {
    _dialogOpen = open;
    if (open)
        pause();
    else
        resume();
}

void HzVideoScene::pause() {
    _movie->stop();
}

void HzVideoScene::resume() {
    BgSoundPlayer::stop();
    if (!_dialogOpen && !_finished && _movie->play())
        showMark(Mark::None);
}

void HzVideoScene::unload() {
    _movie->unload();
    BaseScene::unload();
}
