/*
 * Centres two library clips and switches them on and off; a clip that the library lacks stays
 * null, and its show method then does nothing.
 */
#include "media/ui/MovieMarks.h"

namespace {

constexpr double kMarkScale = 0.5;
constexpr double kReplayScale = 1.3;

} // namespace

MovieMarks::MovieMarks(int w, int h)
    : BaseUI(w, h), _mark(addHidden("VideoFastBtn", kMarkScale)),
      _replayBtn(addHidden("ReplayBtn", kReplayScale)) {}

Ref<MovieClip> MovieMarks::addHidden(const QString& className, double scale) {
    auto clip = MovieClip::fromLibrary(className);
    if (clip) {
        clip->setScale(scale);
        clip->setVisible(false);
        addUI(clip, CENTER, CENTER);
    }
    return clip;
}

void MovieMarks::showMark(Mark mark) {
    if (!_mark)
        return;
    _mark->setVisible(mark != Mark::None);
    // The enumerator is the frame number, from Paused as 1 to Back as 3, so their order must match
    // the clip's frames.
    if (mark != Mark::None)
        _mark->gotoAndStop(static_cast<int>(mark));
}

void MovieMarks::showReplay(bool shown) {
    if (_replayBtn)
        _replayBtn->setVisible(shown);
}
