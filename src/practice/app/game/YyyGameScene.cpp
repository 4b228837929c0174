/*
 * Asks for the missing character of a word. nextQuestion resets the machine and prepareQuestion
 * draws from the walk until a character yields a usable question, whose cards it deals. OK sets
 * the machine shaking, and step, which runs every frame, notices its last frame, shows the word
 * and turns the cards up. A choice that judge accepts goes to celebrate, which completes the word,
 * and OK then leads to the next question or the review.
 */
#include "practice/app/game/YyyGameScene.h"

#include "dataserver/model/HzModel.h"
#include "dataserver/model/LogModel.h"
#include "frame/utils/BgSoundPlayer.h"
#include "frame/utils/CommUtil.h"
#include "frame/utils/IndexUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "frame/utils/Utils.h"
#include "platform/display/Tween.h"

namespace {

constexpr int kDistractors = AnswerCards::kMost - 1;
constexpr int kIdle = 1, kShaking = 2;
constexpr int kFilled = 1, kBlank = 2;
constexpr int kWordSize = 200;
constexpr double kWordFade = 1;
constexpr int kSuccessDelay = 1000;
constexpr double kBollTurn = 0.2;

std::optional<YyyGameScene::Question> questionFor(const QString& hz) {
    const auto test = HzModel::getHzTestInfo(hz);
    return test ? YyyGameScene::questionOf(*test) : std::nullopt;
}

} // namespace

std::optional<YyyGameScene::Question> YyyGameScene::questionOf(const HzModel::HzTest& test) {
    // Splitting at the empty string gives single characters, with an empty part at either end that
    // has to be skipped.
    QStringList distractors = test.asw.split("", Qt::SkipEmptyParts);
    distractors.removeDuplicates();
    distractors.removeAll(test.hz);
    // The position doubles as the slot: in a word AB with B asked for it is 1, and the partner is
    // then test.ci[1 - 1], which is A. A character that the word lacks gives -1 and no question.
    const int blankSlot = static_cast<int>(test.ci.indexOf(test.hz));
    if (test.ci.size() != 2 || blankSlot < 0 || distractors.size() < kDistractors)
        return std::nullopt;
    // The right answer is appended last, so the order is shuffled once more to hide it.
    const QStringList candidates = CommUtil::randomArray(distractors).first(kDistractors) << test.hz;
    return Question{test.hz, test.ci[1 - blankSlot], blankSlot, Utils::randomOrder(candidates)};
}

QString YyyGameScene::usageKey() const {
    return LogModel::WYW4;
}

void YyyGameScene::load() {
    BaseScene::load();
    if (_walk.begin())
        loadSwf("data/swf_ui/shake_pc.swf", {this, &YyyGameScene::onLayout});
}

void YyyGameScene::onLayout(MovieClip* layout) {
    _machine = getMovieClip(layout, "machineMc");
    _shakeBtn = getMovieClip(_machine, "shakeBtn");
    _word = getMovieClip(_machine, "txtSp");
    _slots = {getMovieClip(_word, "font1"), getMovieClip(_word, "font2")};
    _boll = getMovieClip(layout, "boll");
    if (!_shakeBtn || !_slots[0] || !_slots[1])
        return loadError();
    addUI(layout);
    _cards = make<AnswerCards>(*layout);
    _stepper.everyFrame({this, &YyyGameScene::step});
    nextQuestion();
}

void YyyGameScene::nextQuestion() {
    for (const auto& text : std::exchange(_wordTexts, {}))
        text->removeFromParent();
    // Clears the last question's cards, even if no new question is found.
    _cards->deal({}, {});
    _machine->gotoAndStop(kIdle);
    _shakeBtn->play();
    enter(Phase::Ready);
    // Comes last, since it may end the game or, in a lesson, run nextQuestion again from within.
    prepareQuestion();
}

void YyyGameScene::prepareQuestion() {
    // The walk is asked before atEnd is tested, so that an empty review list reaches take, which
    // ends the game. Characters without a usable question are passed over.
    do {
        const auto hz = _walk.take();
        if (!hz)
            return;
        if (const auto question = questionFor(*hz)) {
            _question = *question;
            _cards->deal(_question.candidates, _question.right);
            return;
        }
    } while (!_walk.atEnd());

    // A lesson starts again unasked, and would go round for ever.
    const auto usable = [](const RecordModel::StudiedHz& record) {
        return questionFor(record.hz).has_value();
    };
    if (_walk.studyLesson() && std::ranges::none_of(_walk.list(), usable))
        Activity::endUnusable(*this);
    else
        reviewFun();
}

void YyyGameScene::enter(Phase phase) {
    _phase = phase;
    _keyActivity = true;
    Activity::showHint(mainMovieClip(), phase);
}

void YyyGameScene::keyHandle(const KeyEvent& e) {
    BaseScene::keyHandle(e);
    if (hasEnded() || !_keyActivity)
        return;
    if (e.keyCode == Key::Ok)
        Activity::showPress(_shakeBtn, e);
    if (e.isDown())
        return;
    if (e.keyCode == Key::Ok) {
        onOk();
    } else if (e.keyCode == Key::Back) {
        endScene();
    } else if (_phase == Phase::Selecting && (e.keyCode == Key::Up || e.keyCode == Key::Down)) {
        SoundPlayer::playEffect("select");
        const int index = _cards->pointed() + (e.keyCode == Key::Up ? -1 : 1);
        // The places end at the last card, as no button stands among them.
        _cards->pointAt(IndexUtil::getIndexLoop(0, index, _cards->count() - 1));
    }
}

void YyyGameScene::onOk() {
    switch (_phase) {
    case Phase::Ready:
        // The keys stay dead through the shaking and the turning of the cards, until the callback
        // in step enters the next phase.
        _keyActivity = false;
        SoundPlayer::playEffect("dao");
        _machine->gotoAndPlay(kShaking);
        break;
    case Phase::Selecting:
        if (_cards->judge())
            celebrate();
        break;
    case Phase::Finished: _walk.atEnd() ? reviewFun() : nextQuestion(); break;
    }
}

void YyyGameScene::step() {
    // The layout may lack this clip, which onLayout does not insist on. The angle wraps at a full
    // turn: 359.9 + 0.2 becomes 0.1.
    if (_boll)
        _boll->setRotation(std::fmod(_boll->rotation() + kBollTurn, 360));
    // In this phase the machine rests on its first frame until OK starts it, so reaching the last
    // frame means that the shaking is over.
    if (_phase != Phase::Ready || _machine->currentFrame() != _machine->totalFrames())
        return;
    _machine->gotoAndStop("display");
    _shakeBtn->gotoAndStop(Activity::kNormal);
    showWord();
    // Set directly, so that the next frame does not show the word again. Calling enter here would
    // wake the keys before the cards are up.
    _phase = Phase::Selecting;
    _cards->turnUp({this, [this] { enter(Phase::Selecting); }});
    _cards->pointAt(0);
}

void YyyGameScene::showWord() {
    fillSlot(1 - _question.blankSlot, _question.partner);
    _slots[_question.blankSlot]->gotoAndStop(kBlank);
    _word->setAlpha(0);
    Tween::to(_word, kWordFade, {.alpha = 1});
}

void YyyGameScene::fillSlot(int slot, const QString& character) {
    MovieClip& clip = *_slots[slot];
    clip.gotoAndStop(kFilled);
    // Remembered so that nextQuestion can take the texts off the slots, whose clips are used again
    // for each word.
    _wordTexts.emplace_back(Activity::addText(clip, character, kWordSize, clip.bounds().center()));
}

void YyyGameScene::celebrate() {
    // Otherwise OK could judge the same card again during the delay and start a second
    // celebration.
    _keyActivity = false;
    fillSlot(_question.blankSlot, _question.right);
    _successDelay.once(kSuccessDelay, {this, [this] {
                                           _success.play(*this, {this, [this] { enter(Phase::Finished); }});
                                       }});
}

void YyyGameScene::unload() {
    BgSoundPlayer::load();
    BaseScene::unload();
}
