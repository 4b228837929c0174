/*
 * Keeps one banner open at a time and steers it with a single position, which runs over the modes
 * on offer, then the pinyin switch, then the subtitle switch. The pinyin setting decides which
 * modes are offered, so the positions of the switches move with it. Keys change the position or
 * the global settings, and redraw then paints the parts from these. A per-run slot remembers the
 * open banner; show fills it and hide empties it.
 */
#include "media/ui/TextShowModeAlert.h"

#include "frame/base/CustomEvent.h"
#include "frame/ui/Global.h"
#include "frame/utils/IndexUtil.h"
#include "frame/utils/SoundPlayer.h"

#include <span>

namespace {

using Chooser = TextShowModeAlert;

struct Choice {
    const char* child;
    int mode;
};

constexpr Choice kWithoutPinyin[] = {{"show_normal", Chooser::TS_MODE_NORMAL},
                                     {"show_big", Chooser::TS_MODE_BIG},
                                     {"show_much", Chooser::TS_MODE_MUTI}};
constexpr Choice kWithPinyin[] = {{"show_big", Chooser::TS_MODE_BIG},
                                  {"show_only_py", Chooser::TS_MODE_ONLY_PY}};

constexpr int kDisabledFrame = 3;
constexpr double kSwitchScale = 0.8;
constexpr double kSwitchMargin = 16;

// Weak, so the slot does not keep a closed chooser alive.
struct OpenChooser {
    Weak<Chooser> chooser;
};

std::span<const Choice> choices() {
    return Global::pyIsShowOn() ? std::span<const Choice>(kWithPinyin) : kWithoutPinyin;
}

// Without pinyin the modes take 0 to 2 and the switches 3 and 4; with pinyin the modes take 0 and
// 1 and the switches 2 and 3.
int pinyinPosition() {
    return static_cast<int>(choices().size());
}

int subtitlePosition() {
    return pinyinPosition() + 1;
}

int frameFor(bool on) {
    return on ? 2 : 1;
}

// Two separate states: the button's own frame shows the focus, its child "mc" shows whether the
// setting is on.
void drawSwitch(MovieClip* button, bool focused, bool on) {
    if (button)
        button->gotoAndStop(frameFor(focused));
    BaseUI::setMovieClipFrame(button, "mc", frameFor(on));
}

} // namespace

Ref<TextShowModeAlert> TextShowModeAlert::show(Container* scene, const QString& title, int time) {
    // The old banner sends its exit event here, before the slot is filled with the new one.
    hideTopAlert();
    const auto chooser = make<TextShowModeAlert>(scene, title, time);
    perRun<OpenChooser>().chooser = chooser;
    chooser->TopAlert::show();
    return chooser;
}

TextShowModeAlert* TextShowModeAlert::getTopAlert() {
    return perRun<OpenChooser>().chooser;
}

void TextShowModeAlert::hideTopAlert() {
    if (TextShowModeAlert* chooser = getTopAlert())
        chooser->hide();
}

void TextShowModeAlert::hide() {
    // Keeps the object alive while the lines after the base class's hide still use it.
    const Ref<TextShowModeAlert> held = this;
    TopAlert::hide();
    // Only the banner in the slot reports its exit, so a second hide sends no second event.
    if (getTopAlert() != this)
        return;
    // Emptied before the event, so that a listener finds no open chooser and can show a new one.
    perRun<OpenChooser>().chooser = {};
    dispatchEvent(CustomEvent(CustomEvent::EXIT_SCENE, _changeMode));
}

void TextShowModeAlert::onCreateView(const QString& msg) {
    _control = MovieClip::fromLibrary("ShowModeControl");
    addUI(_control, CENTER, 5);
    setTextField(_control, "title", msg);
    // The bar takes the height of its content plus 10 and is drawn again. The switches are placed
    // from the bottom of that height, so they are added afterwards.
    _height = qRound(height()) + 10;
    drawing().clear();
    onDrawBackground();
    _pinyinSwitch = addSwitch("PyOnOffButton", 160);
    _subtitleSwitch = addSwitch("SubtitleOnOffButton", kSwitchMargin);

    const auto stored = std::ranges::find(choices(), Global::getTextShowMode(), &Choice::mode);
    // A stored mode that is not on offer, such as TS_MODE_MUTI with pinyin on, puts the focus on
    // the first.
    _position = stored == choices().end() ? 0 : static_cast<int>(stored - choices().begin());
    redraw();
}

Ref<MovieClip> TextShowModeAlert::addSwitch(const QString& className, double fromRight) {
    const auto button = MovieClip::fromLibrary(className);
    if (button) {
        button->setScale(kSwitchScale);
        addUI(button, _width - button->width() - fromRight, _height - button->height() - kSwitchMargin);
    }
    return button;
}

void TextShowModeAlert::setEnable(bool enable) {
    _enable = enable;
    _position = 0;
    redraw();
}

void TextShowModeAlert::redraw() {
    // With pinyin on the last position is 3 instead of 4, so a focus left at 4 falls back to 3.
    _position = std::min(_position, subtitlePosition());
    if (_control)
        _control->gotoAndStop(frameFor(Global::pyIsShowOn()));
    for (int position = 0; const Choice& choice : choices()) {
        const int frame = frameFor(position++ == _position);
        setMovieClipFrame(_control, choice.child,
                          _enable || choice.mode == TS_MODE_NORMAL ? frame : kDisabledFrame);
    }
    drawSwitch(_pinyinSwitch, _position == pinyinPosition(), Global::pyIsShowOn());
    drawSwitch(_subtitleSwitch, _position == subtitlePosition(), Global::SubtitleIsShowOn());
}

bool TextShowModeAlert::onKeyHandle(const KeyEvent& e) {
    if (e.isDown())
        return false;
    // Speaks for one key only, so it is cleared before the key acts. When OK picks another mode,
    // storeMode sets it and hide passes it on with the exit event.
    _changeMode = false;
    switch (e.keyCode) {
    case Key::Up: hide(); break;
    case Key::Left: move(-1); break;
    case Key::Right: move(1); break;
    case Key::Ok: choose(); break;
    default: break;
    }
    return _changeMode;
}

void TextShowModeAlert::move(int step) {
    if (!_enable) {
        SoundPlayer::playEffect("wrongSou01");
        Global::alert("当前文本不支持此模式");
        return;
    }
    _position = IndexUtil::getIndexLoop(0, _position + step, subtitlePosition());
    SoundPlayer::playSelect();
    resetTime();
    redraw();
}

void TextShowModeAlert::choose() {
    if (!_enable)
        return;
    if (_position < pinyinPosition()) {
        // Picking the stored mode again sends no change event; the banner just closes.
        if (const int mode = choices()[_position].mode; mode != Global::getTextShowMode())
            storeMode(mode);
        hide();
        return;
    }
    resetTime();
    if (_position == pinyinPosition()) {
        // Must come before choices() is read, since it exchanges the list. The old mode may be
        // missing from the new one, so its first is stored: TS_MODE_BIG after switching on,
        // TS_MODE_NORMAL after switching off.
        Global::setPyOnOffMode(!Global::pyIsShowOn());
        _position = 0;
        storeMode(choices().front().mode);
    } else {
        Global::setSubtitleOnOffMode(!Global::SubtitleIsShowOn());
        dispatchEvent(CustomEvent(CustomEvent::SUBTITLE_SHOW_CHANGE));
    }
    redraw();
}

void TextShowModeAlert::storeMode(int mode) {
    _changeMode = true;
    // Stored before the event, so that listeners read the new mode.
    Global::setTextShowMode(mode);
    dispatchEvent(CustomEvent(CustomEvent::TEXT_SHOW_MODE_CHANGE, true));
}
