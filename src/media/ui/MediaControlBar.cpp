/*
 * Drives the parts of one library clip by their names: showTime() writes both times and places the
 * bar's fill and knob, and showButtons() picks a frame for each button from its state and the
 * focus.
 */
#include "media/ui/MediaControlBar.h"

#include "frame/ui/BaseUI.h"

namespace {

QString minutesAndSeconds(int seconds) {
    return QString::asprintf("%02d:%02d", seconds / 60, seconds % 60);
}

} // namespace

MediaControlBar::MediaControlBar() : _clip(MovieClip::fromLibrary("VideoControl")) {
    addChild(_clip);
    if (_clip)
        _clip->stopAll();
    // showTime() adds the played width to this position, as setX() takes a place and not a shift.
    if (const MovieClip* knob = BaseUI::getMovieClip(_clip, "themb"))
        _knobZero = knob->x();
}

void MediaControlBar::showTime(int position, int length) {
    BaseUI::setTextField(_clip, "cur_time", minutesAndSeconds(position));
    BaseUI::setTextField(_clip, "total_time", minutesAndSeconds(length));
    const MovieClip* track = BaseUI::getMovieClip(_clip, "progress_bar");
    MovieClip* fill = BaseUI::getMovieClip(track, "progress");
    MovieClip* knob = BaseUI::getMovieClip(_clip, "themb");
    if (!fill || !knob)
        return;
    // On a track 200 wide, 30 of 120 seconds gives 30 * 200 / 120 = 50. A length of zero leaves
    // the bar at its beginning.
    const double played = length > 0 ? std::floor(position * track->width() / length) : 0;
    fill->setClip(QRectF(0, 0, played, track->height()));
    knob->setX(_knobZero + played);
}

void MediaControlBar::showButtons(int focused, bool playing, LoopType loopType) {
    // Every face of a button has two frames, the second with the focus.
    const auto show = [&](Button button, const char* name, int face) {
        // Frames count from 1: face 1 is frame 3, or frame 4 with the focus.
        BaseUI::setMovieClipFrame(_clip, name, 2 * face + (button == focused ? 2 : 1));
    };
    show(MENU_ITEM_PRE_BTN, "pre_btn", 0);
    show(MENU_ITEM_PLAY_BTN, "play_btn", playing ? 1 : 0);
    show(MENU_ITEM_NEXT_BTN, "next_btn", 0);
    show(MENU_ITEM_LOOP_BTN, "loop_btn", static_cast<int>(loopType));
}
