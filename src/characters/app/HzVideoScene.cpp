/*
 * Plays a character's movie under a time strip and a layer of marks. Keys steer it, while a frame
 * timer watches for the end of the movie and, in selective play, keeps the cursor on the chosen
 * segments. An open dialog holds back the strip's countdown, the following of segments and the
 * resuming of play. A change of mode has to go through applyMode, which marks the segments and
 * then gives them to the strip.
 */
#include "characters/app/HzVideoScene.h"

#include "characters/app/FontStory.h"
#include "characters/ui/dialog/LujingSetDlg.h"
#include "dataserver/model/LujingModel.h"
#include "frame/base/AlertManager.h"
#include "frame/utils/BgSoundPlayer.h"
#include "media/ui/EncSprite.h"
#include "media/ui/VideoController.h"

namespace {

constexpr int kStripHeight = 50;
constexpr int kTicksPerSecond = 2;
constexpr int kSeekStep = 5000;
constexpr int kHintTime = 5000;
constexpr int kSwitchingDowns = 2;
constexpr int kSwitchStripSeconds = 6;

} // namespace

void HzVideoScene::load() {
    BaseScene::load();
    setBackground(0);
    _movie = addNew<EncSprite>(_width, _height);
    _strip = make<VideoController>(_width, kStripHeight);
    addUI(_strip, 0, _height - kStripHeight);
    _marks = addNew<MovieMarks>(_width, _height);
    _cursor.segments = Selection::parse(LujingModel().getHzLujing(_hzInfo->_hz));
    // Set before load is called, so that a load that completes at once still reaches it.
    _movie->_loadComplete = {this, [this](bool loaded) {
                                 if (loaded && isSelective())
                                     goToSelectionStart();
                             }};
    _movie->load(_hzInfo->getDataById(HzInfo::HZ_ENC4).value_or(QByteArray()));

    showStrip();
    if (AlertManager::getManager().isFirstTime("hzVideoScene_t1"))
        Global::alert("↑按向上键查看汉字背后的故事\n↓长按向下键开启或关闭选播模式", kHintTime);
    _frameTimer.everyFrame({this, &HzVideoScene::onFrame});
}

// Shows the strip and refills its countdown; a timer that already runs is kept. Three seconds make
// 6 ticks, the sixth tick brings the count to 0, and the seventh hides the strip.
void HzVideoScene::showStrip(int seconds) {
    _strip->setVisible(true);
    _strip->showTime(_movie->getCurTime(), _movie->getTotalTime());
    _ticksLeft = seconds * kTicksPerSecond;
    if (!_stripTimer.running())
        _stripTimer.repeat(1000 / kTicksPerSecond, {this, &HzVideoScene::onStripTick});
}

void HzVideoScene::onStripTick() {
    // The test of the dialog comes first, so the count stands still while one is open.
    if (_dialogOpen || --_ticksLeft >= 0)
        return;
    _stripTimer.stop();
    _strip->setVisible(false);
}

void HzVideoScene::onFrame() {
    if (_strip->visible())
        _strip->showTime(_movie->getCurTime(), _movie->getTotalTime());
    // The end of the movie is tested before the selection, so the last frame finishes play in
    // either mode.
    if (_movie->isPlaying() && _movie->curFrame() >= _movie->totalFrame())
        setFinished(true);
    else if (isSelective() && !_dialogOpen && _movie->isPlaying())
        followSelection();
}

void HzVideoScene::setFinished(bool finished) {
    _finished = finished;
    // A Down that is held when the movie ends has its release dropped by keyHandle, so its count
    // is cleared here and cannot leak into the next press.
    _downs = 0;
    if (finished)
        _movie->stop();
    _marks->showMark(Mark::None);
    _marks->showReplay(finished);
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
    else if (key == Key::Down && ++_downs == kSwitchingDowns)
        switchSelectivePlay();
}

void HzVideoScene::onKeyUp(Key key) {
    switch (key) {
    case Key::Up: openStory(); break;
    case Key::Down:
        // A short press ends with a count of 1 and shows the strip; one that reached 2 has
        // switched the mode and shows nothing here. The exchange clears the count for the next
        // press.
        if (std::exchange(_downs, 0) < kSwitchingDowns)
            showStrip();
        break;
    case Key::Left:
    case Key::Right: _marks->showMark(Mark::None); break;
    case Key::Ok: togglePlaying(); break;
    case Key::Back: endScene(); break;
    default: break;
    }
}

// A step that would leave the movie is ignored, not shortened: at 3000 ms a step back would give
// -2000, so the movie stays where it is.
void HzVideoScene::seekBy(int milliseconds) {
    const int target = _movie->getCurTime() + milliseconds;
    if (target < 0 || target > _movie->getTotalTime())
        return;
    showStrip();
    _marks->showMark(milliseconds < 0 ? Mark::Back : Mark::Forward);
    if (isSelective())
        seekInSelection(target, milliseconds > 0);
    else
        _movie->seek(target);
    // A movie that has landed on its last frame would start over before the next look.
    onFrame();
}

void HzVideoScene::togglePlaying() {
    if (_movie->isPlaying()) {
        _movie->stop();
        showStrip();
        _marks->showMark(Mark::Paused);
        return;
    }
    // The two cases differ in selective play. When the last chosen segment ends before the movie
    // does, the scene is finished but not on the last frame, so there is no seek to 0, only the
    // jump to the first chosen segment.
    const bool atEnd = _movie->curFrame() >= _movie->totalFrame();
    const bool startOver = _finished || atEnd;
    setFinished(false);
    if (atEnd)
        _movie->seek(0);
    _movie->play();
    if (startOver && isSelective())
        goToSelectionStart();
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
    // The flag has to change before resume is called, because resume refuses to play while it is
    // set.
    _dialogOpen = open;
    if (open)
        pause();
    else
        resume();
}

void HzVideoScene::applyMode() {
    Selection::applyMode(_cursor.segments);
    _strip->setBetweenList(_cursor.segments, _movie->getTotalTime());
}

void HzVideoScene::goToSelectionStart() {
    applyMode();
    _cursor.jumpTo(Selection::firstVisible(_cursor.segments), *_movie);
}

// When the cursor has no further segment, play finishes as at the end of the movie, even with
// frames left.
void HzVideoScene::followSelection() {
    if (_cursor.advance(*_movie))
        _cursor.catchUp(*_movie);
    else
        setFinished(true);
}

// A step forward with no chosen segment ahead does nothing. A step back with none behind puts the
// cursor on the first chosen segment.
void HzVideoScene::seekInSelection(int target, bool forward) {
    const auto search = forward ? Selection::nextVisible : Selection::previousVisible;
    const int found = search(_cursor.segments, target);
    if (forward && found == Selection::kNone)
        return;
    _cursor.index = found == Selection::kNone ? Selection::firstVisible(_cursor.segments) : found;
    // A step back that lands in a gap goes to the start of the segment found. With a target of
    // 37000 and a found segment from 10000 to 20000, the target is past its end, so play goes to
    // 10000. A target inside the segment is used as it is.
    const bool pastItsEnd = found != Selection::kNone && target > _cursor.current()->_endTime;
    _movie->seek(pastItsEnd && !forward ? _cursor.current()->_startTime : target);
}

void HzVideoScene::switchSelectivePlay() {
    // Only switching on needs segments; switching off works for a character that has none.
    if (!Global::_isLujingMode && _cursor.segments.isEmpty())
        return Global::alert("暂无选播数据，期待后续更新");
    Global::_isLujingMode = !Global::_isLujingMode;
    if (Global::_lujingMode.isEmpty())
        Global::_lujingMode = LujingSetDlg::_MODE1_ARRAY;
    Global::saveLujingMode();
    applyMode();
    if (!Global::_isLujingMode)
        return Global::alert("已关闭选播模式");
    showStrip(kSwitchStripSeconds);
    openModeDialog();
}

void HzVideoScene::openModeDialog() {
    // The end of this press goes to the dialog.
    _downs = 0;
    setDialogOpen(true);
    const auto dialog = make<LujingSetDlg>(_movie->_swfByteArray, _movie->_totalTimes, _cursor.segments);
    // A choice made in the dialog is applied at once, while the dialog is still open, so the strip
    // shows it.
    dialog->addEventListener(CustomEvent::LUJINGMODE_SET, this, [this] {
        Global::initLujingMode();
        applyMode();
    });
    dialog->popUpScene(this, {this, &HzVideoScene::onModeDialogEnded});
}

void HzVideoScene::onModeDialogEnded() {
    applyMode();
    // The cursor goes to the next chosen segment after the present time. If the chosen ones all
    // lie behind, it keeps its index.
    const int next = Selection::nextVisible(_cursor.segments, _movie->getCurTime());
    // A selection that names none of this movie's segments lets all of it play.
    if (next != Selection::kNone || Selection::firstVisible(_cursor.segments) == Selection::kNone)
        _cursor.index = next;
    // Comes last, because it resumes play and the cursor must be placed by then.
    setDialogOpen(false);
}

void HzVideoScene::pause() {
    _movie->stop();
}

void HzVideoScene::resume() {
    BgSoundPlayer::stop();
    // The mark goes away only if the movie really starts. A finished movie stays stopped with its
    // replay button.
    if (!_dialogOpen && !_finished && _movie->play())
        _marks->showMark(Mark::None);
}

void HzVideoScene::unload() {
    _movie->unload();
    BaseScene::unload();
}
