/*
 * Loads the writing of one pinyin and lets a column of buttons play its strokes. A pinyin in
 * YMTable gets a PyWriteView inside the grid clip of a shared SWF; any other has the strokes of
 * its own SWF handed to a StrokePlayer. activate() sends each playing button to whichever of the
 * two exists. The buttons are created last, and until then the empty _buttons keeps keyUpHandle()
 * from acting on a key.
 */
#include "pinyin/app/PyWriteScene.h"

#include "dataserver/model/HzModel.h"
#include "frame/utils/FocusMap.h"
#include "frame/utils/FocusUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "pinyin/utils/PyTables.h"

namespace {

using Spot = PyWriteScene::Spot;
using enum PyWriteScene::Spot;

// clang-format off
constexpr FocusMoves<Spot> kMoves[] = {
    // from   left  right    up       down
    {Exit,    Exit, PlayAll, Exit,    PlayAll},
    {PlayAll, Exit, PlayAll, Exit,    Next},
    {Next,    Exit, Next,    PlayAll, Replay},
    {Replay,  Exit, Replay,  Next,    PlayAll},
};
// clang-format on

constexpr QPoint kFirstButton(1040, 210);
constexpr int kWritingTop = 120;
constexpr int kArrowGap = 24;
/// The first stroke of an "e" has a long name.
constexpr int kPauseAfterE = 2200;

} // namespace

PyWriteScene::PyWriteScene(const QString& py)
    : _py(py), _recordings(HzModel::getPyBhInfo(py).split('|', Qt::SkipEmptyParts)) {}

void PyWriteScene::load() {
    BaseScene::load();
    const auto info = HzModel::getPyInfo(_py);
    if (!info)
        loadError();
    else if (PyTables::YMTable.contains(_py))
        loadSwf("data/swf_ui/py_write_scene.swf");
    else
        loadSwf("data/write/" + info->_videoWrite);
}

void PyWriteScene::loadError() {
    Global::alert("当前没有学习内容");
    endScene();
}

void PyWriteScene::loadComplete(MovieClip* clip) {
    BaseScene::loadComplete(clip);
    // When the grid clip is missing, no buttons are made and released keys do nothing here.
    if (!PyTables::YMTable.contains(_py))
        addMovieWriting(*clip);
    else if (MovieClip* grid = getMovieClip(clip, "mc_grid_line"))
        addComposedWriting(*grid);
    else
        return;
    addButtons();
}

void PyWriteScene::addComposedWriting(MovieClip& grid) {
    const QRectF box = grid.boundsInParent();
    _leftArrow = MovieClip::fromLibrary("LeftArraw");
    _rightArrow = MovieClip::fromLibrary("LeftArraw");
    if (_leftArrow && _rightArrow) {
        // The right arrow is the same clip mirrored, so it reaches leftwards from its position.
        // With an arrow 50 wide both are placed 74 out: the left one covers 74 to 24 before the
        // box, the right one 24 to 74 after it.
        const double reach = kArrowGap + _leftArrow->width();
        const double y = box.center().y() - _leftArrow->height() / 2;
        addUI(_leftArrow, box.left() - reach, y);
        _rightArrow->setScaleX(-1);
        addUI(_rightArrow, box.right() + reach, y);
    }
    _writeView = grid.addNew<PyWriteView>(_py);
    _writeView->setPosition((box.width() - _writeView->width()) / 2, kWritingTop);
}

void PyWriteScene::addMovieWriting(const MovieClip& movie) {
    _movieStrokes = make<StrokePlayer>(Callback<void(int)>{this, &PyWriteScene::nameStroke},
                                       _py.startsWith('e') ? kPauseAfterE : StrokePlayer::kPause);
    _movieStrokes->add(dynamic_cast<Container*>(movie.childAt(0)));
}

void PyWriteScene::addButtons() {
    // The order must follow Spot, whose values index this list. A clip that comes back null still
    // takes its place, and focusOn() passes over it.
    _buttons = {addCornerButton("ExitBtn", Align::Left)};
    int y = kFirstButton.y();
    for (const char* className : {"WritePlay", "WriteNext", "WriteReplay"}) {
        addUI(_buttons.emplace_back(MovieClip::fromLibrary(className)), kFirstButton.x(), y);
        // The three buttons stand at 210, 318 and 426.
        y += BTN_SPACE;
    }
    focusOn(PlayAll);
}

void PyWriteScene::focusOn(Spot spot) {
    // The hand is still on the study page when the scene opens, and that page keeps its own look.
    if (MovieClip* old = _buttons[static_cast<int>(std::exchange(_spot, spot))])
        old->gotoAndStop(1);
    if (MovieClip* button = _buttons[static_cast<int>(spot)]) {
        button->gotoAndStop(2);
        FocusUtil::setFocus(button);
    }
}

void PyWriteScene::nameStroke(int index) const {
    // A stroke without a recording leaves the present sound alone; otherwise the last name is cut
    // off before the next one.
    if (index < _recordings.size()) {
        SoundPlayer::stop();
        SoundPlayer::playPyBh(_recordings[index]);
    }
}

MovieClip* PyWriteScene::arrowOf(Key key) const {
    return key == Key::Left ? _leftArrow.get() : key == Key::Right ? _rightArrow.get() : nullptr;
}

void PyWriteScene::keyDownHandle(const KeyEvent& e) {
    if (MovieClip* arrow = arrowOf(e.keyCode))
        arrow->gotoAndStop(2);
}

// Releasing a long press restores the arrow without changing the tone.
void PyWriteScene::onLongKeyUpHandle(const KeyEvent& e) {
    if (MovieClip* arrow = arrowOf(e.keyCode))
        arrow->gotoAndStop(1);
}

void PyWriteScene::keyUpHandle(const KeyEvent& e) {
    BaseScene::keyUpHandle(e);
    if (hasEnded() || _buttons.empty() || e.keyCode == Key::Menu)
        return;
    if (e.keyCode == Key::Ok) {
        activate();
    } else if (MovieClip* arrow = arrowOf(e.keyCode)) {
        arrow->gotoAndStop(1);
        // Arrows are made only for a composed writing, so _writeView is set here. Without them
        // Left and Right fall through to the focus moves.
        e.keyCode == Key::Left ? _writeView->prevTone() : _writeView->nextTone();
    } else {
        // A key without a move leads back to the present button.
        focusOn(moveFocus(kMoves, _spot, e.keyCode).value_or(_spot));
        SoundPlayer::playSelect();
    }
}

void PyWriteScene::activate() {
    switch (_spot) {
    case Exit: endScene(); break;
    case PlayAll: _writeView ? _writeView->playAll() : _movieStrokes->playAll(); break;
    case Next: _writeView ? _writeView->nextPlay() : _movieStrokes->playNext(); break;
    case Replay:
        // A negative index is taken as the first stroke.
        _writeView ? _writeView->replayPlay() : _movieStrokes->playOnly(std::max(_movieStrokes->index(), 0));
        break;
    }
    if (_spot == Exit || !_writeView)
        SoundPlayer::playSelect();
}

void PyWriteScene::unload() {
    SoundPlayer::stop();
    if (_writeView)
        _writeView->stop();
    // Lets go of the player, whose callback points at this scene.
    _movieStrokes = nullptr;
    BaseScene::unload();
}
