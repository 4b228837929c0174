/*
 * Finds, loads and plays one video, with a time bar and marks for its state. load() picks a file
 * or starts a download, startVideo() builds the parts, and onMovieLoaded() starts _frameCheck,
 * which also admits the playing keys. From then on checkFrame() watches for the end of the video
 * and of the current segment. The global study flag chooses the mode: with it on, selectSegment()
 * halts the movie at a segment's start; with it off, Left and Right jump in time. _over marks a
 * finished video and suspends the checks until it is cleared.
 */
#include "pinyin/app/PyVideoScene.h"

#include "dataserver/model/HzModel.h"
#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/Ceilings.h"
#include "dataserver/utils/ChineseText.h"
#include "frame/base/AlertManager.h"
#include "frame/ui/dialog/WaitingDlg.h"
#include "frame/utils/BgSoundPlayer.h"
#include "frame/utils/IndexUtil.h"
#include "pinyin/ui/dialog/PyTalkImageDlg.h"

namespace {

constexpr int kBarHeight = 50;
constexpr int kBarTick = 100;
constexpr int kBarTicks = 30;
constexpr int kJump = 5000;
constexpr int kHintTime = 5000;
/// The key-down of a held Down that changes the mode.
constexpr int kModeKeyDown = 5;
/// A video is over this many frames before its last, and then rests on its title.
constexpr int kTailFrames = 16;
constexpr int kTitleFrame = 26;

QString downloadedPath(const QString& videoName) {
    return AppFile::inRoot("pydata_v2/", videoName + ".bin");
}

} // namespace

// Members are initialised in the order of their declaration, and _titles needs _videoName. The
// mode suffix is cut off for the titles, so "yin,yuan,ying_2" looks them up as "yin,yuan,ying".
PyVideoScene::PyVideoScene(const QString& py)
    : _pyInfo(HzModel::getPyInfo(py)), _videoName(videoNameOf(py)),
      _titles(HzModel::getPyVideoPName(replaceFirst(_videoName, "v", "ü").section('_', 0, 0))) {}

// A pinyin with an entry takes its video for the speaking mode, or its single video when there is
// none by mode. One without an entry falls through to the groups, the last of which takes whatever
// is left.
QString PyVideoScene::videoNameOf(const QString& py) {
    const int mode = Global::getSpeakMode();
    if (const auto info = HzModel::getPyInfo(py)) {
        const auto byMode = HzModel::getPyVideoInfo(py);
        return !byMode     ? info->_pyVideoUrl
               : mode == 0 ? byMode->mode1
               : mode == 1 ? byMode->mode2
                           : byMode->mode3;
    }
    for (const QString group : {"ye,yue,yun", "yi,wu,yu"}) {
        if (group.split(',').contains(py))
            return group;
    }
    if (const QString group = "yin,yuan,ying"; group.split(',').contains(py))
        return group + (mode == 1 ? "_2" : "_1");
    return "zhi,chi,shi,ri,zi,ci,si";
}

void PyVideoScene::load() {
    BaseScene::load();
    setBackground(0);
    WaitingDlg::show(this);
    // An earlier download comes first, then a new one over Wi-Fi; the offline copy serves only
    // without Wi-Fi.
    const QString downloaded = downloadedPath(_videoName);
    const QString offline = AppFile::inRoot("pydata/", _videoName + ".bin");
    if (Files::exists(downloaded))
        startVideo(downloaded);
    else if (Global::isWifi())
        download(downloaded);
    else if (Files::exists(offline))
        startVideo(offline);
    else
        fail("无法连接到网络");
}

void PyVideoScene::download(const QString& path) {
    _download = make<DLFile>(DLFile::StatusCallback{this, [this, path](DLFile::Status status) {
                                                        if (status == DLFile::SUCCESS)
                                                            startVideo(path);
                                                        else if (status == DLFile::FAIL)
                                                            fail("视频加载失败");
                                                    }});
    _download->load(Global::STR_NEW_ROOT_URL() + "/edu_data/pydata/" + _videoName + ".bin", path,
                    Ceilings::kMovie);
}

void PyVideoScene::startVideo(const QString& path) {
    _movie = addNew<EncSprite>(_width, _height);
    _bar = make<TagVideoController>(_width, kBarHeight);
    addUI(_bar, 0, _height - kBarHeight);
    _marks = addNew<MovieMarks>(_width, _height);
    _segments.load(HzModel::getPyVideoData(_videoName));
    showBar();
    if (_pyInfo && AlertManager::getManager().isFirstTime("PyVideoScene"))
        Global::alert("↑按向上键查看发声示意图\n↓长按向下键切换播放模式", kHintTime);

    _movie->_loadComplete = {this, &PyVideoScene::onMovieLoaded};
    _movie->loadEncByPath(path);
}

void PyVideoScene::onMovieLoaded(bool loaded) {
    if (!loaded) {
        // Kept, a damaged download would fail for ever.
        Files::remove(downloadedPath(_videoName));
        fail("加载视频失败");
        return;
    }
    WaitingDlg::hide();
    showSegments();
    if (Global::pyVideoStudyOn() && !_segments.xbRectInfos.isEmpty()) {
        selectSegment(0);
        _marks->showMark(Mark::Paused);
    }
    // Until this runs, keyHandle() itself acts on Back alone.
    _frameCheck.everyFrame({this, &PyVideoScene::checkFrame});
}

void PyVideoScene::fail(const QString& message) {
    WaitingDlg::hide();
    Global::alert(message);
    endScene();
}

void PyVideoScene::keyHandle(const KeyEvent& e) {
    BaseScene::keyHandle(e);
    if (e.isUp() && e.keyCode == Key::Back)
        endScene();
    else if (_frameCheck.running())
        e.isUp() ? onKeyUp(e.keyCode) : onKeyDown(e.keyCode);
}

// Each key-down that arrives while Left or Right is held makes a further jump. The count for Down
// is tested for equality, so one hold switches the mode once.
void PyVideoScene::onKeyDown(Key key) {
    if (key == Key::Left)
        jump(-kJump, Mark::Back);
    else if (key == Key::Right)
        jump(kJump, Mark::Forward);
    else if (key == Key::Down && ++_downCount == kModeKeyDown)
        toggleMode();
}

void PyVideoScene::onKeyUp(Key key) {
    switch (key) {
    case Key::Up: openTalkImage(); break;
    case Key::Down:
        _downCount = 0;
        if (!_over)
            showBar();
        break;
    case Key::Left: stepSegment(-1); break;
    case Key::Right: stepSegment(1); break;
    case Key::Ok: togglePlaying(); break;
    default: break;
    }
}

// A jump past either end is dropped, not shortened: at 3000 ms a jump of -5000 would reach -2000
// and does nothing.
void PyVideoScene::jump(int milliseconds, Mark mark) {
    const int target = _movie->getCurTime() + milliseconds;
    if (Global::pyVideoStudyOn() || _over || target < 0 || target > _movie->getTotalTime())
        return;
    _movie->seek(target);
    showBar(mark);
    // From its very last frame the movie would start again before the next check.
    checkFrame();
}

void PyVideoScene::stepSegment(int step) {
    const int count = static_cast<int>(_segments.xbRectInfos.size());
    if (!Global::pyVideoStudyOn() || count == 0) {
        // With no step to make, the release only takes down the mark of a jump.
        _marks->showMark(Mark::None);
    } else if (step < 0 && currentSegment() && _movie->getCurTime() > _segmentRest) {
        // Left first returns to the start of the segment under way; pressed at that rest, it goes
        // on to another segment.
        _movie->seekAndStop(currentSegment()->_startTime);
    } else {
        selectSegment(IndexUtil::getIndexLoop(0, _segmentIndex + step, count - 1));
        showBar(Mark::Paused);
    }
}

void PyVideoScene::togglePlaying() {
    if (_movie->isPlaying()) {
        _movie->stop();
        showBar(Mark::Paused);
        return;
    }
    if (_over && Global::pyVideoStudyOn())
        selectSegment(0);
    play();
}

void PyVideoScene::toggleMode() {
    Global::setPyVideoStudyOn(!Global::pyVideoStudyOn());
    showSegments();
    // Forgets the segment, so that checkFrame() no longer halts at its end in play mode.
    _segmentIndex = -1;
    if (!Global::pyVideoStudyOn()) {
        play();
        Global::alert("已进入播放模式");
        return;
    }
    const Segments& segments = _segments.xbRectInfos;
    // The end of a segment is exclusive: with segments 0-4000 and 4000-9000, a time of 4000
    // belongs to the second. A time outside all of them leads to the first.
    const auto holder = std::ranges::find_if(segments, [now = _movie->getCurTime()](const auto& segment) {
        return segment->_startTime <= now && now < segment->_endTime;
    });
    selectSegment(holder == segments.end() ? 0 : static_cast<int>(holder - segments.begin()));
    showBar(Mark::Paused);
    Global::alert("已进入跳播模式");
}

void PyVideoScene::openTalkImage() {
    if (_over || !_pyInfo)
        return;
    _dialogOpen = true;
    pause();
    make<PyTalkImageDlg>(_pyInfo->_py)->startScene({this, [this] {
                                                        // Cleared before resume(), which does not play while
                                                        // the dialog is open.
                                                        _dialogOpen = false;
                                                        resume();
                                                    }});
}

void PyVideoScene::pause() {
    if (!_movie || _over)
        return;
    _movie->stop();
    _marks->showMark(Mark::Paused);
}

void PyVideoScene::resume() {
    BgSoundPlayer::pause();
    if (_movie && !_dialogOpen && !_over)
        play();
}

void PyVideoScene::play() {
    // A video without a title to rest on stands at its end.
    if (_over && !_pyInfo)
        _movie->seek(0);
    setOver(false);
    _movie->play();
    _marks->showMark(Mark::None);
}

void PyVideoScene::checkFrame() {
    if (_over)
        return;
    // With 1000 frames the video counts as over from frame 984. This test comes before that of the
    // segment, so a finished video is not moved on to another segment.
    if (_movie->curFrame() >= _movie->totalFrame() - kTailFrames) {
        if (_pyInfo)
            _movie->_swfMC->gotoAndStop(kTitleFrame);
        _movie->stop();
        _marks->showMark(Mark::None);
        setOver(true);
    } else if (currentSegment() && _movie->getCurTime() >= currentSegment()->_endTime) {
        // After the last segment the index runs past the list, currentSegment() is null and the
        // movie plays on to its end.
        selectSegment(_segmentIndex + 1);
        if (currentSegment())
            _marks->showMark(Mark::Paused);
    }
}

const BetweenInfo* PyVideoScene::currentSegment() const {
    // value() yields a null pointer for -1 or an index past the end. The list keeps its own
    // reference, so the bare pointer holds as long as the list is unchanged.
    return _segments.xbRectInfos.value(_segmentIndex).get();
}

// The index must not be negative, but may lie past the last segment: the movie then stays where it
// is.
void PyVideoScene::selectSegment(int index) {
    _segmentIndex = index;
    if (const BetweenInfo* segment = currentSegment()) {
        setOver(false);
        _movie->seekAndStop(segment->_startTime);
        _segmentRest = _movie->getCurTime();
    }
    if (index < _titles.size())
        _bar->setTagName(_titles[index]);
}

void PyVideoScene::setOver(bool over) {
    _over = over;
    _marks->showReplay(over);
}

void PyVideoScene::showBar(std::optional<Mark> mark) {
    _bar->setVisible(true);
    _bar->showTime(_movie->getCurTime(), _movie->getTotalTime());
    // Each call restarts the wait: the bar goes at the 31st tick of 100 ms, about 3.1 seconds
    // after the last call.
    _barTicks = 0;
    if (!_barTimer.running())
        _barTimer.repeat(kBarTick, {this, &PyVideoScene::tickBar});
    if (mark)
        _marks->showMark(*mark);
}

void PyVideoScene::tickBar() {
    // The wait stands still under the dialog, so a bar that was showing is still there afterwards.
    if (_dialogOpen)
        return;
    if (++_barTicks > kBarTicks) {
        _bar->setVisible(false);
        _barTimer.stop();
    } else {
        _bar->showTime(_movie->getCurTime(), _movie->getTotalTime());
    }
}

void PyVideoScene::showSegments() {
    const bool segmentMode = Global::pyVideoStudyOn();
    _bar->setTagVisible(segmentMode);
    _bar->setBetweenList(segmentMode ? _segments.xbRectInfos : Segments(), _movie->_totalTimes);
}

void PyVideoScene::unload() {
    // checkFrame() uses the movie, so it has to stop before the movie is unloaded.
    _frameCheck.stop();
    if (_download) {
        _download->_status = DLFile::NONE;
        _download->unload();
    }
    if (_movie)
        _movie->unload();
    // Closed by Back, the busy dialog would stay shut for every later screen.
    WaitingDlg::hide();
    BaseScene::unload();
}
