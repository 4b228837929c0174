/*
 * Hides a character on a white sheet that is seen only through a round window, the sheet's mask.
 * In the first phase the arrows move a knob that sets the window's radius, in the second they move
 * the window with the light on it, and OK then enlarges the window until the sheet lies open. step
 * does the moving each frame from the held arrows, while the key handler only follows them and
 * changes phases. During the last phase prepareNext paints the coming character ahead, and
 * showCharacter uses that text if it fits.
 */
#include "practice/app/game/ZyzGameScene.h"

#include "dataserver/model/LogModel.h"
#include "frame/utils/BgSoundPlayer.h"
#include "frame/utils/PySoundPlayer.h"
#include "frame/utils/SoundPlayer.h"
#include "platform/display/Display.h"
#include "platform/display/Tween.h"

namespace {

constexpr QRectF kScreen{0, 0, Global::WIDTH, Global::HEIGHT};
constexpr QRectF kWindowArea{QPointF(140, 140), QPointF(940, 590)};
constexpr int kCharacterSize = 400;
constexpr Rgb kGreen = 0x009900;
constexpr double kKnobTravel = 240, kKnobStart = 100;
constexpr double kLeastRadius = 40, kRadiusRange = kCharacterSize / 6.0;
constexpr double kRevealScale = 10, kRevealTime = 0.5;

} // namespace

QString ZyzGameScene::usageKey() const {
    return LogModel::WYW1;
}

void ZyzGameScene::load() {
    BaseScene::load();
    if (_walk.begin())
        loadSwf("data/swf_ui/glass_pc.swf", {this, &ZyzGameScene::onLayout});
}

void ZyzGameScene::onLayout(MovieClip* layout) {
    _light = getMovieClip(layout, "light");
    _knob = getMovieClip(layout, "sizeBtn");
    _pointer = MovieClip::fromLibrary("Hand");
    if (!_light || !_knob || !_pointer)
        return loadError();
    addUI(layout);
    _sheet = make<Container>();
    _sheet->drawing().fillRect(kScreen, 0xFFFFFF);
    layout->addChildAt(_sheet, 1);
    _window = make<Container>();
    _knob->addChild(_pointer);
    // The layout's own height of the knob is depth 0. It has to be read before setKnob moves the
    // knob.
    _knobTop = _knob->y();
    setKnob(kKnobStart);
    showCharacter();
}

void ZyzGameScene::showCharacter() {
    const auto hz = _walk.take();
    if (!hz)
        return;
    _py = Activity::syllableOf(*hz);
    // The local reference holds the prepared text while removeChildren takes it off the sheet
    // along with the old character.
    const Ref<TextField> next = std::exchange(_next, nullptr);
    _sheet->removeChildren();
    if (next && next->text() == *hz) {
        next->setVisible(true);
        _sheet->addChild(next);
    } else {
        Activity::addText(*_sheet, *hz, kCharacterSize, kScreen.center(), kGreen);
    }
    _window->setPosition(kScreen.center());
    // Undoes the enlargement that reveal left on the window.
    _window->setScale(1);
    _sheet->setMask(_window);
    // An arrow that was let go during the reveal would otherwise stay held.
    _arrows.clear();
    _stepper.everyFrame({this, &ZyzGameScene::step});
    SoundPlayer::stop();
    enter(Phase::Size);
}

void ZyzGameScene::enter(Phase phase) {
    _phase = phase;
    _keyActivity = true;
    _knob->gotoAndStop(Activity::kNormal);
    _pointer->setVisible(phase == Phase::Size);
    _light->setVisible(phase == Phase::Search);
    Activity::showHint(mainMovieClip(), phase);
}

void ZyzGameScene::keyHandle(const KeyEvent& e) {
    BaseScene::keyHandle(e);
    if (hasEnded() || !_keyActivity || (_phase == Phase::Finished && e.isDown()))
        return;
    _arrows.follow(e);
    if (e.keyCode == Key::Ok) {
        Activity::showPress(getMovieClip(mainMovieClip(), "nextBtn"), e);
        if (e.isUp())
            onOk();
    } else if (e.keyCode == Key::Back && e.isUp()) {
        endScene();
    } else if (_phase == Phase::Size) {
        onSizeKey(e);
    }
}

void ZyzGameScene::onOk() {
    switch (_phase) {
    case Phase::Size: startSearch(); break;
    case Phase::Search: reveal(); break;
    case Phase::Finished: _walk.atEnd() ? reviewFun() : showCharacter(); break;
    }
}

void ZyzGameScene::onSizeKey(const KeyEvent& e) {
    if (e.keyCode == Key::Up || e.keyCode == Key::Down) {
        Activity::showPress(_knob, e);
        e.isDown() ? _pointer->gotoAndStop(1) : _pointer->play();
    } else if (e.keyCode == Key::Left && e.isUp()) {
        startSearch();
    }
}

void ZyzGameScene::step() {
    for (const QPoint step : _arrows.steps()) {
        if (_phase == Phase::Size) {
            // Only the vertical part counts here, so Left and Right leave the knob where it is.
            setKnob(_knob->y() - _knobTop + step.y());
        } else {
            // The centre of the window is clamped, so a held arrow slides it along the edge of the
            // area: from x = 938 a step of 5 ends at 940.
            _window->setPosition(
                std::clamp(_window->x() + step.x(), kWindowArea.left(), kWindowArea.right()),
                std::clamp(_window->y() + step.y(), kWindowArea.top(), kWindowArea.bottom()));
            _light->setPosition(_window->position());
        }
    }
}

void ZyzGameScene::setKnob(double depth) {
    depth = std::clamp(depth, 0.0, kKnobTravel);
    _knob->setY(_knobTop + depth);
    // The higher the knob, the larger the window: depth 0 gives 106, depth 240 gives 40, and the
    // starting depth of 100 gives 40 + 140 / 240 * 66.7, cut to 78.
    const int radius = static_cast<int>(kLeastRadius + (kKnobTravel - depth) / kKnobTravel * kRadiusRange);
    // Neighbouring depths can share a whole radius, and the circle is then not drawn again.
    if (std::exchange(_radius, radius) == radius)
        return;
    _window->drawing().clear();
    _window->drawing().fillCircle({}, radius, 0);
}

void ZyzGameScene::startSearch() {
    SoundPlayer::playEffect("torchOpen");
    _light->setPosition(_window->position());
    // Fits the light to the window chosen before: a window 156 wide and a light 312 wide give a
    // scale of 0.5.
    _light->setScale(_window->width() / _light->bounds().width());
    enter(Phase::Search);
}

void ZyzGameScene::reveal() {
    _light->setVisible(false);
    SoundPlayer::playEffect("great");
    // Held arrows would otherwise go on moving the window while it grows.
    _stepper.stop();
    _keyActivity = false;
    Tween::to(_window, kRevealTime, {.scaleX = kRevealScale, .scaleY = kRevealScale},
              {this, [this] {
                   // Even enlarged, the circle need not reach every corner: the smallest grows
                   // from a radius of 40 to 400. Dropping the mask frees the rest.
                   _sheet->setMask(nullptr);
                   PySoundPlayer::getPlayer().play(_py);
                   enter(Phase::Finished);
                   // After the frame that lights the whole sheet, which costs enough.
                   Clock::after(1, {this, &ZyzGameScene::prepareNext});
               }});
}

/// A large character takes long to paint, so the next one is painted while the class looks at this one.
void ZyzGameScene::prepareNext() {
    const auto hz = _walk.next();
    // OK may have led on before this call comes. The sheet then already belongs to the next
    // character, and a further text must not be added to it.
    if (!hz || _phase != Phase::Finished)
        return;
    _next = Activity::addText(*_sheet, *hz, kCharacterSize, kScreen.center(), kGreen);
    // Hidden, it can wait on the sheet until showCharacter makes it visible.
    _next->setVisible(false);
    Display::root().rasterizeAhead(*_next);
}

void ZyzGameScene::unload() {
    SoundPlayer::stop();
    PySoundPlayer::stop();
    BgSoundPlayer::load();
    BaseScene::unload();
}
