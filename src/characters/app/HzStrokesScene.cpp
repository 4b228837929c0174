/*
 * Draws one character's strokes over a loaded layout and lets four buttons drive the writing. The
 * stroke row is looked up before the layout is asked for, and without a row the scene alerts and
 * ends. Once the layout is there, the texts are filled, the stroke view is put in place and the
 * focus goes to Demo. Keys act on release. The play flags and the index of the current stroke live
 * in the stroke view, and the writing methods read and change them there.
 */
#include "characters/app/HzStrokesScene.h"

#include "characters/utils/HanZiStrokes.h"
#include "dataserver/model/HzModel.h"
#include "frame/utils/FocusMap.h"
#include "frame/utils/SoundPlayer.h"

namespace {

using enum HzStrokesScene::Spot;

// clang-format off
constexpr FocusMoves<HzStrokesScene::Spot> kMoves[] = {
    // from  left  right   up    down
    {Exit,   Exit, Demo,   Exit, Exit},
    {Demo,   Exit, Demo,   Exit, Next},
    {Next,   Exit, Next,   Demo, Replay},
    {Replay, Exit, Replay, Next, Demo},
};
// clang-format on

/// In the order of the spots.
constexpr const char* kButtons[] = {"esc", "yanshi", "next", "replay"};

constexpr int kPinyinSize = 35;
constexpr int kCharacterSize = 135;
constexpr int kBoxMargin = 5;

} // namespace

void HzStrokesScene::load() {
    BaseScene::load();
    _row = HanZiDataUtil::getInstance().getStrokeByHZ(_hz);
    if (_row)
        return loadSwf("data/swf_ui/strokes.swf");
    Global::alert("此汉字暂无数据");
    endScene();
}

void HzStrokesScene::loadComplete(MovieClip* clip) {
    BaseScene::loadComplete(clip);
    _mc = stopMovieClip(clip, "mc");
    if (!_mc)
        return;
    fillTexts();
    placeStrokes();
    focusOn(Demo);
}

void HzStrokesScene::fillTexts() {
    Ref<HzInfo> info = HzModel::getHzInfo(_hz);
    if (!info)
        info = make<HzInfo>();
    // A character without a record still gets its strokes, because an empty record stands in and
    // leaves these texts blank.
    cover("py", createTextPy(info->_py, kPinyinSize, 0xFFFFFF));
    cover("hanzi", createTextHz(_hz, kCharacterSize));
    // With no radical the whole field is hidden, or its caption would stand alone.
    if (TextField* radical = setTextField(_mc, "bs", "部首: " + info->_bs))
        radical->setVisible(!info->_bs.isEmpty());
    setTextField(_mc, "bh", QString("笔画数: %1").arg(_row->strokes_nums));
    setTextField(_mc, "cz", info->_ci.size() < 2 ? QString() : info->_ci);
}

// The box from the layout only lends its size and position and is then hidden. When the layout has
// no such box, the field is not added.
void HzStrokesScene::cover(const QString& placeholder, const Ref<TextField>& field) {
    TextField* box = getTextField(_mc, placeholder);
    if (!box)
        return;
    field->setSize(box->width(), box->height());
    field->setPosition(box->position());
    field->setCenteredVertically(true);
    _mc->addChild(field);
    box->setVisible(false);
}

void HzStrokesScene::placeStrokes() {
    _strokes = _mc->addNew<HanZiStrokes>();
    _strokes->analyzeObject(_row);
    _strokes->drawAllOutLine();
    if (TextField* box = getTextField(_mc, "miaohong")) {
        // The margin is taken off both sides: a box 410 wide leaves 400, which is divided by the
        // width of the stroke data to give the scale.
        _strokes->setScale((box->width() - 2 * kBoxMargin) / Strokes::ORG_WIDTH);
        _strokes->setPosition(box->x() + kBoxMargin, box->y());
        box->setVisible(false);
    }
}

void HzStrokesScene::focusOn(Spot spot) {
    _spot = spot;
    setFocus(getMovieClip(_mc, kButtons[static_cast<int>(spot)]));
}

void HzStrokesScene::keyHandle(const KeyEvent& e) {
    BaseScene::keyHandle(e);
    if (hasEnded() || !e.isUp())
        return;
    if (e.keyCode == Key::Back) {
        endScene();
        return;
    }
    // Until the layout is complete there are no strokes to act on, so only Back, handled above,
    // works.
    if (!_strokes)
        return;
    if (e.keyCode == Key::Ok)
        return activate();
    const auto spot = moveFocus(kMoves, _spot, e.keyCode);
    if (spot)
        focusOn(*spot);
    // Up and Down sound even when the table gives no move for them.
    if (spot || e.keyCode == Key::Up || e.keyCode == Key::Down)
        SoundPlayer::playSelect();
}

void HzStrokesScene::activate() {
    switch (_spot) {
    case Exit: endScene(); break;
    case Demo: _strokes->playDemo(); break;
    case Next: writeNext(); break;
    case Replay: writeAgain(); break;
    }
}

// Leaves the demo, running or complete, and does nothing otherwise. The index becomes -1, so that
// the increment in writeNext lands on stroke 0.
void HzStrokesScene::resetPlay() {
    if (!_strokes->_isPlayDemo && !_strokes->_isPlayDemoComplete)
        return;
    _strokes->stopOnce();
    showWritten(0);
    _strokes->_isPlayDemoComplete = false;
    _strokes->_strokescnt = -1;
}

void HzStrokesScene::showWritten(int count) {
    _strokes->clearLcd();
    _strokes->drawAllOutLine();
    for (int i = 0; i < count; ++i)
        _strokes->drawOutLine(i, HanZiStrokes::kGrey, HanZiStrokes::kRed);
}

void HzStrokesScene::writeNext() {
    resetPlay();
    // A press during a running stroke is dropped before the index is raised, so the index stays
    // with the stroke on screen.
    if (_strokes->_isPlaying)
        return;
    // With 5 strokes, the press after stroke 4 raises the index to 5; the sheet is then cleared
    // and writing begins again at stroke 0.
    if (++_strokes->_strokescnt >= _strokes->totals()) {
        showWritten(0);
        _strokes->_strokescnt = 0;
    }
    _strokes->playOnce(_strokes->_strokescnt);
}

void HzStrokesScene::writeAgain() {
    resetPlay();
    if (_strokes->_isPlaying)
        return;
    // After a demo the index is -1 and becomes 0. With index 2, strokes 0 and 1 are shown as
    // written and stroke 2 is played.
    _strokes->_strokescnt = std::max(_strokes->_strokescnt, 0);
    showWritten(_strokes->_strokescnt);
    _strokes->playOnce(_strokes->_strokescnt);
}

void HzStrokesScene::unload() {
    if (_strokes)
        _strokes->unload();
    BaseScene::unload();
}
