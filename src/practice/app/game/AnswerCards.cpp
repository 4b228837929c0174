/*
 * Deals characters onto cards, turns them face up together and judges the one pointed at. deal()
 * resets the turn, turnUp() advances it a frame at a time through showTurn(), and judge() finishes
 * it at once if need be. Indices count the cards found in the layout, so they match the order of
 * the dealt characters.
 */
#include "practice/app/game/AnswerCards.h"

#include "frame/utils/SoundPlayer.h"
#include "practice/app/Activity.h"

namespace {

constexpr int kFaceDown = 1, kFaceUp = 2, kRightAnswer = 3;
// Horizontal scales by frame, down to 0 and back to 1. The face changes at frame 5, whose entry is
// 0, so the swap is not seen.
constexpr double kTurnScales[] = {0.6, 0.4, 0.2, 0, 0, 0.2, 0.4, 0.6, 0.8, 1};
constexpr int kTurnFrames = std::size(kTurnScales);
constexpr int kTextSize = 100;
constexpr Rgb kBlack = 0, kWhite = 0xFFFFFF;
constexpr double kDimmed = 0.5;
/// From the card's middle. Any nearer, and the hand would hide the strokes that the class has to read.
constexpr QPointF kHandOffset{42, 26};

} // namespace

AnswerCards::AnswerCards(MovieClip& layout) : _hand(MovieClip::fromLibrary("Hand")) {
    for (int number = 1; number <= kMost; ++number) {
        if (MovieClip* clip = BaseUI::getMovieClip(&layout, QString("answer%1").arg(number)))
            _cards.push_back({clip});
    }
    layout.addChild(_hand);
    pointAt(-1);
}

void AnswerCards::deal(const QStringList& characters, const QString& right) {
    _characters = characters;
    _right = right;
    _turning.stop();
    _turnFrame = 0;
    for (Card& card : _cards) {
        card.clip->removeChild(std::exchange(card.text, nullptr));
        card.clip->setAlpha(1);
        card.clip->setScaleX(1);
        card.clip->gotoAndStop(kFaceDown);
    }
    pointAt(-1);
}

void AnswerCards::turnUp(Action done) {
    // Both checks are needed: _turnFrame is still 0 between the start and the first frame, and the
    // timer no longer runs once the turn is over.
    if (_turnFrame > 0 || _turning.running())
        return;
    _turned = std::move(done);
    _turning.everyFrame({this, [this] { showTurn(_turnFrame + 1); }});
}

void AnswerCards::showTurn(int frame) {
    _turnFrame = frame;
    for (int index = 0; index < count(); ++index) {
        _cards[index].clip->setScaleX(kTurnScales[frame - 1]);
        // Not a test for equality, because judge() can jump past the middle straight to the last
        // frame. The text check keeps a face from being drawn twice.
        if (frame >= kTurnFrames / 2 && !_cards[index].text)
            showFace(index, kFaceUp, kBlack);
    }
    if (frame == kTurnFrames) {
        _turning.stop();
        // Emptied before the call, so a later showTurn() from judge() does not run the action
        // again.
        std::exchange(_turned, nullptr)();
    }
}

void AnswerCards::showFace(int index, int frame, Rgb ink) {
    Card& card = _cards[index];
    card.clip->gotoAndStop(frame);
    card.clip->removeChild(card.text);
    card.text = Activity::addText(*card.clip, _characters.value(index), kTextSize, {}, ink);
}

void AnswerCards::pointAt(int index) {
    _pointed = index;
    if (_hand)
        _hand->setVisible(false);
    for (int each = 0; each < count(); ++each) {
        const MovieClip& card = *_cards[each].clip;
        if (Element* ring = card.child("ring"))
            ring->setVisible(each == index);
        if (_hand && each == index) {
            _hand->setPosition(card.position() + kHandOffset);
            _hand->setVisible(true);
        }
    }
}

bool AnswerCards::judge() {
    if (_pointed < 0 || _pointed >= count())
        return false;
    // A quick OK can come while the cards are still turning.
    showTurn(kTurnFrames);
    // Compares the characters, not the positions, so any card that bears the right character
    // counts.
    const bool right = _characters.value(_pointed) == _right;
    SoundPlayer::playEffect(right ? "right" : "error");
    SoundPlayer::playTrue(right);
    if (right) {
        showFace(_pointed, kRightAnswer, kWhite);
        pointAt(-1);
    } else {
        _cards[_pointed].clip->setAlpha(kDimmed);
    }
    return right;
}
