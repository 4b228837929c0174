/*
 * Lets a coin scratch a character free through a mask. Every frame step moves the coin by the held
 * arrows, and scratch then adds a disc both to the mask, which the class sees, and to _ink, which
 * only counts. When an arrow is let go, onArrowUp looks at that count and either announces the
 * reveal or lets the arrows pass on to the buttons. All ways of uncovering the character meet in
 * reveal, which opens the whole card and enters the last phase; nextCharacter then clears up and
 * goes on.
 */
#include "practice/app/game/GygGameScene.h"

#include "dataserver/model/LogModel.h"
#include "frame/utils/BgSoundPlayer.h"
#include "frame/utils/FocusUtil.h"
#include "frame/utils/PySoundPlayer.h"
#include "frame/utils/SoundPlayer.h"
#include "platform/display/Tween.h"

namespace {

constexpr double kDiscRadius = 30;
constexpr QRectF kCoinArea{QPointF(380, 260), QPointF(910, 610)};
// More than this share has to be free: of 1000 inked pixels 850 are not enough, but 851 are.
constexpr int kEnoughPercent = 85;
constexpr double kRevealScale = 20, kRevealTime = 0.5;
constexpr double kPointerScale = 0.8, kRestingCoinAlpha = 0.5;
/// Longer than the tone, whose end never comes when it is missing or a deactivation has stopped it.
constexpr int kLongestTone = 3000;
constexpr int kSpots = 3;

} // namespace

QString GygGameScene::usageKey() const {
    return LogModel::WYW3;
}

void GygGameScene::load() {
    BaseScene::load();
    if (_walk.begin())
        loadSwf("data/swf_ui/wipe_pc.swf", {this, &GygGameScene::onLayout});
}

void GygGameScene::onLayout(MovieClip* layout) {
    const MovieClip* cover = getMovieClip(layout, "fontBg");
    _autoBtn = getMovieClip(layout, "autoBtn");
    _coin = getMovieClip(layout, "hand");
    _pointer = MovieClip::fromLibrary("Hand");
    if (!cover || !_autoBtn || !_coin || !_pointer)
        return loadError();
    addUI(layout);
    showBtn(false, true);
    _cardArea = cover->boundsInParent();
    _coinStart = _coin->position();
    _pointer->setScale(kPointerScale);
    _card = layout->addNew<Container>();
    _card->drawing().fillRect(_cardArea, 0xFFFFFF);
    // Adding the coin again puts it above the card, which was added after it.
    layout->addChild(_coin);
    showCharacter();
}

void GygGameScene::showCharacter() {
    const auto hz = _walk.take();
    if (!hz)
        return;
    _py = Activity::syllableOf(*hz);
    const auto picture = Ink::render(*hz, 0);
    _ink = Ink(*picture, 0);
    // Puts the middle of the bitmap on the middle of the card: a picture of 400 by 400 on a card
    // centred at (600, 400) starts at (400, 200).
    _inkOrigin = _cardArea.center() - picture->bounds().center();
    // The class sees the character as a text, which is sharp on any screen; the bitmap only measures it.
    _card->removeChildren();
    Activity::addText(*_card, *hz, Ink::kCharacterSize, _cardArea.center());

    _scratched.clear();
    _scratchMask = make<Container>();
    // Unseen, it gives the mask its full size at once, so that its bitmap need not grow with every stroke.
    _scratchMask->drawing().fillRect(_cardArea, 0, 0);
    _card->setMask(_scratchMask);
    _coin->setVisible(true);
    _coin->setPosition(_coinStart);
    // Frees the disc under the resting coin at once. It needs the new ink, its origin, the empty
    // mask and the coin's starting place, so it comes after all of them.
    scratch();
    // Releases are not followed while the keys are dead, so an arrow let go during the reveal
    // would still count as held.
    _arrows.clear();
    pointAt(Spot::Coin);
    _stepper.everyFrame({this, &GygGameScene::step});
    enter(Phase::Covered);
}

void GygGameScene::nextCharacter() {
    FocusUtil::removeFocus();
    pointAt(Spot::Coin);
    // The review may wait for an answer. Until then the coin must stay still, and the old
    // character lies open without its mask.
    _stepper.stop();
    _card->setMask(nullptr);
    _walk.atEnd() ? reviewFun() : showCharacter();
}

void GygGameScene::enter(Phase phase) {
    _phase = phase;
    _keyActivity = true;
    Activity::showHint(mainMovieClip(), phase);
}

void GygGameScene::keyHandle(const KeyEvent& e) {
    if (!_keyActivity)
        return;
    _arrows.follow(e);
    // The first press of an arrow only changes the phase and its hint; the movement comes from
    // step, which reads the held arrows.
    if (HeldArrows::isArrow(e.keyCode)) {
        if (e.isUp())
            onArrowUp(e.keyCode);
        else if (_phase == Phase::Covered)
            enter(Phase::Scratching);
    } else if (e.keyCode == Key::Ok && _phase != Phase::Covered) {
        Activity::showPress(_autoBtn, e);
        if (e.isUp())
            onOk();
    } else if (e.keyCode == Key::Back && e.isUp()) {
        endScene();
    }
}

void GygGameScene::onOk() {
    // Once the character is revealed, OK goes on whichever button has the focus.
    if (_phase == Phase::Revealed || _spot == Spot::NextButton)
        nextCharacter();
    else
        reveal();
}

void GygGameScene::onArrowUp(Key key) {
    if (_phase == Phase::Revealed)
        return FocusUtil::setFocus(key == Key::Left || key == Key::Down ? _autoBtn : _nextBtn);
    stopScratchSound();
    if (_spot != Spot::Coin) {
        const int step = key == Key::Left || key == Key::Up ? -1 : 1;
        // The coin is ruled out above, so the sum is never negative: Left on the first button
        // gives 1 - 1 = 0, the coin, and Right on the second gives (2 + 1) % 3 = 0, the coin
        // again.
        pointAt(static_cast<Spot>((static_cast<int>(_spot) + step) % kSpots));
    } else if (_ink.uncoveredMoreThan(kEnoughPercent)) {
        // moveCoin refuses a step that would leave the area, so the coin may come to rest a little
        // short of the edge. With a bottom of 610 and steps of 5, anything from 605 on counts as
        // the bottom.
        announceReveal();
    } else if (key == Key::Down && _coin->y() >= kCoinArea.bottom() - HeldArrows::kStep) {
        pointAt(Spot::AutoButton);
    }
}

void GygGameScene::pointAt(Spot spot) {
    _spot = spot;
    _coin->setAlpha(spot == Spot::Coin ? 1 : kRestingCoinAlpha);
    _pointer->removeFromParent();
    if (MovieClip* button = spot == Spot::AutoButton ? _autoBtn : _nextBtn; button && spot != Spot::Coin) {
        _pointer->setPosition(button->width() - _pointer->width(), button->height() - _pointer->height());
        button->addChild(_pointer);
    }
}

void GygGameScene::step() {
    if (_spot != Spot::Coin)
        return;
    // Two held arrows make a diagonal: both steps are taken before the one disc of this frame is
    // scratched.
    for (const QPoint step : _arrows.steps())
        moveCoin(step);
    scratch();
}

void GygGameScene::moveCoin(QPoint step) {
    const QPointF goal = _coin->position() + step;
    if (!kCoinArea.contains(goal))
        return stopScratchSound();
    _coin->setPosition(goal);
    // The flag lets one sound run to its end before another starts, instead of starting one with
    // every step.
    if (!std::exchange(_scratchSounds, true))
        SoundPlayer::playEffect("gold", {this, [this] { _scratchSounds = false; }});
}

void GygGameScene::scratch() {
    const QPointF centre = _coin->position();
    if (_scratched.contains(centre.toPoint()))
        return;
    _scratched.insert(centre.toPoint());
    _scratchMask->drawing().fillCircle(centre, kDiscRadius, 0);
    _ink.uncover(centre - _inkOrigin, kDiscRadius);
}

void GygGameScene::stopScratchSound() {
    // Stops the effect only if it is the scratching, so that no other effect is cut off.
    if (std::exchange(_scratchSounds, false))
        SoundPlayer::stopEffect();
}

void GygGameScene::announceReveal() {
    _stepper.stop();
    // With the keys dead, OK cannot reveal the character a second time while the tone plays.
    _keyActivity = false;
    _toneLimit.once(kLongestTone, {this, [this] {
                                       SoundPlayer::stopTishi();
                                       reveal();
                                   }});
    SoundPlayer::playTone("S-011", {this, &GygGameScene::reveal});
}

void GygGameScene::reveal() {
    // Whichever comes first, the end of the tone or the time limit, leads here. Stopping the limit
    // keeps it from revealing again after the tone has ended.
    _toneLimit.stop();
    _stepper.stop();
    _keyActivity = false;
    pointAt(Spot::Coin);
    stopScratchSound();
    // The syllable is copied into the callback, because _py may belong to the next character by
    // the time the effect ends.
    SoundPlayer::playEffect("right", {this, [py = _py] { PySoundPlayer::getPlayer().play(py); }});

    // The coin's outline opens the card. A plain disc is much quicker to enlarge than the coin's picture.
    _coin->setVisible(false);
    _scratchMask = make<Container>();
    _scratchMask->drawing().fillEllipse(_coin->bounds(), 0);
    _scratchMask->setPosition(_coin->position());
    _card->setMask(_scratchMask);
    Tween::to(_scratchMask, kRevealTime, {.scaleX = kRevealScale, .scaleY = kRevealScale},
              {this, [this] {
                   _card->setMask(nullptr);
                   // The keys stay dead until the card is fully open, so nextCharacter cannot swap
                   // the mask during the tween.
                   enter(Phase::Revealed);
               }});
    FocusUtil::setFocus(_autoBtn);
}

void GygGameScene::unload() {
    // Either hand may stand on the next button, which is shared.
    if (_pointer)
        _pointer->removeFromParent();
    FocusUtil::removeFocus();
    SoundPlayer::stop();
    PySoundPlayer::stop();
    BgSoundPlayer::load();
    BaseScene::unload();
}
