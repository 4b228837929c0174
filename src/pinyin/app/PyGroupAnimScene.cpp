/*
 * Plays a chain of steps in which each one starts the next through a callback. The parts are
 * placed off their final positions and tweened in together, and the arrival of the left part leads
 * on: it is tossed, its landing plays the blended sound, then comes the closing prompt, and the
 * end of that closes the scene. The right part and the medial move alongside without steering the
 * chain, so the left part must exist, while the others may be empty.
 */
#include "pinyin/app/PyGroupAnimScene.h"

#include "dataserver/model/HzModel.h"
#include "dataserver/utils/ChineseText.h"
#include "frame/utils/SoundPlayer.h"
#include "platform/display/Tween.h"

namespace {

constexpr double kWalkSeconds = 3;
constexpr double kJumpSeconds = 1;
// The left and right labels each jump half the room towards the other, 60 of the 120, and so close
// it together.
constexpr int kGap = PyGroupAnimScene::PY_SPCAE / 2;
constexpr int kJumpHeight = 320;
constexpr int kMedialStartY = -680;
/// How far the right figure stands from the end of its label.
constexpr int kFigureInset = 26;
/// Where the action of a figure without a partner begins.
constexpr int kLoneActionFrame = 48;
constexpr int kLonePromptDelay = 1400;

enum Prompt { Walking = 1, Jumping, TwoPartsDone, OneUnitDone, ThreePartsDone };

// The number is part of the file name: Jumping is 2 and plays "py_group_anim_voi_2.mp3".
void say(int prompt, Action done = {}) {
    SoundPlayer::playSound(QString("data/sound/py_group_anim_voi_%1.mp3").arg(prompt), std::move(done));
}

/// Shows a frame of a figure and lets its action run.
void act(MovieClip* figure, int frame, std::optional<int> actionFrame = {}) {
    if (!figure)
        return;
    figure->gotoAndStop(frame);
    // Looked up after the frame change, so that it is the action of the new frame. Without
    // `actionFrame` it plays on from where it stands.
    if (MovieClip* action = BaseUI::getMovieClip(figure, "action"))
        action->gotoAndPlay(actionFrame.value_or(action->currentFrame()));
}

// A `sideways` of 0 makes the label jump on the spot, as the medial does.
void jump(TextField* label, int sideways, Action landed = {}) {
    Tween::to(label, kJumpSeconds, {.x = std::trunc(label->x() + sideways), .y = label->y() - kJumpHeight},
              std::move(landed), Ease::Oscillate);
}

} // namespace

PyGroupAnimScene::PyGroupAnimScene(const QString& py, bool transparent)
    : _info(HzModel::getPyExtraByPy(py)), _transparent(transparent) {
    openPdSoundPlayer();
}

void PyGroupAnimScene::load() {
    BaseScene::load();
    if (!_info) {
        Global::alert("暂不支持学习");
        endScene();
    } else if (_info->_type == PyExtraInfo::ThreeParts) {
        loadSwf("data/swf_ui/py_group2_anim.swf");
    } else if (_info->_type == PyExtraInfo::TwoParts || _info->isOneUnit()) {
        loadSwf("data/swf_ui/py_group_anim.swf");
    }
}

void PyGroupAnimScene::loadComplete(MovieClip* clip) {
    BaseScene::loadComplete(clip);
    if (Element* background = clip->child("bg"))
        background->setVisible(!_transparent);

    // A syllable of one unit is carried whole by the left figure, and the other parts stay empty.
    _left = takePart("mc_left", _info->isOneUnit() ? _info->_py : _info->_sm);
    if (_info->_type == PyExtraInfo::TwoParts) {
        _right = takePart("mc_right", _info->_ym1);
        // The figure follows the width of its text, so the label must be filled first. A label 100
        // wide puts it at 74.
        if (MovieClip* figure = getMovieClip(_right.clip, "people"))
            figure->setX(std::trunc(_right.labelWidth() - kFigureInset));
    } else if (_info->_type == PyExtraInfo::ThreeParts) {
        // With three parts _ym1 is the medial, written u where it stands for ü, and the final is
        // _ym2. With two parts _ym1 is the final itself.
        _center = takePart("mc_center", replaceFirst(_info->_ym1, "ü", "u"));
        _right = takePart("mc_right", _info->_ym2);
    }
    if (!_left.clip) {
        loadError();
        return;
    }

    // Where the left label ends once the labels stand side by side in the middle of the screen.
    const double meeting = (_width + _left.labelWidth() - _center.labelWidth() - _right.labelWidth()) / 2;
    // For a width of 1280 and labels of 100, 60 and 140, meeting is (1280 + 100 - 60 - 140) / 2 =
    // 590. The joined text runs from 490 to 790, with the medial from 590 to 650. The left clip
    // stops with its right edge at 530 and the right clip starts at 710, each 60 short of its
    // place.
    carryIn(_left, meeting - kGap - _left.clip->width(), {this, &PyGroupAnimScene::onLeftArrived});
    if (_right.clip)
        carryIn(_right, meeting + _center.labelWidth() + kGap, {this, [this] { toss(_right, -kGap, 1); }});
    if (_center.clip)
        dropMedial(meeting + _center.labelWidth() / 2);
    say(Walking);
}

PyGroupAnimScene::Part PyGroupAnimScene::takePart(const QString& name, const QString& text) const {
    MovieClip* clip = getMovieClip(mainMovieClip(), name);
    TextField* label = setTextFieldWarp(clip, "tf_py", text, true);
    // Gives both or neither, so callers need to test only the clip. An empty part has a label
    // width of 0 and drops out of the layout sums.
    return label ? Part{clip, label} : Part{};
}

void PyGroupAnimScene::carryIn(const Part& part, double x, Action arrived) {
    // Frame 1 of a figure is its walk, frame 2 in toss() its throw.
    act(getMovieClip(part.clip, "people"), 1);
    Tween::to(part.clip, kWalkSeconds, {.x = std::trunc(x)}, std::move(arrived));
}

void PyGroupAnimScene::toss(const Part& part, int sideways, int actionFrame, Action landed) {
    act(getMovieClip(part.clip, "people"), 2, actionFrame);
    jump(part.label, sideways, std::move(landed));
}

void PyGroupAnimScene::dropMedial(double centre) {
    constexpr int kFramesToLanded = 2;
    // The medial "i" has frames of its own: it falls in 2 and lands in 4, the others fall in 1 and
    // land in 3.
    const int fallingFrame = _center.label->text() == "i" ? 2 : 1;
    const double width = _center.clip->width();
    _center.label->setX(std::trunc((width - _center.labelWidth()) / 2));
    _center.clip->setX(std::trunc(centre - width / 2));
    act(_center.clip, fallingFrame);
    // The label starts from far above and falls to the y it already has. It takes as long as the
    // walk, so it lands as the figures arrive.
    Tween::from(_center.label, kWalkSeconds, {.y = kMedialStartY}, {this, [this, fallingFrame] {
                                                                        act(_center.clip,
                                                                            fallingFrame + kFramesToLanded);
                                                                        jump(_center.label, 0);
                                                                    }});
}

void PyGroupAnimScene::onLeftArrived() {
    const Action blend{this, [this] { playPdSoundByExtra(_info, {this, &PyGroupAnimScene::onBlended}); }};
    // Only the left toss carries the blend, so the sound plays once however many parts jump.
    toss(_left, kGap, _right.clip ? 1 : kLoneActionFrame, blend);
    say(Jumping);
}

void PyGroupAnimScene::onBlended() {
    // A single unit has a pause before its prompt; blended parts go straight on to theirs.
    if (_info->isOneUnit())
        _promptDelay.once(kLonePromptDelay, {this, [this] { sayClosingPrompt(OneUnitDone); }});
    else
        sayClosingPrompt(_info->_type == PyExtraInfo::TwoParts ? TwoPartsDone : ThreePartsDone);
}

void PyGroupAnimScene::sayClosingPrompt(int number) {
    say(number, {this, [this] { endScene(); }});
}

void PyGroupAnimScene::unload() {
    closePdSoundPlayer();
    // The scene can be left in the middle of a prompt, which would otherwise play on.
    SoundPlayer::stop();
    BaseScene::unload();
}
