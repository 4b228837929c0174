/*
 * Shows a single prompt box at a time and watches started clips frame by frame until they leave
 * the display. The prompt and the clip watch are both kept per run.
 */
#include "frame/utils/Utils.h"

#include "frame/ui/TishiBox.h"
#include "frame/utils/SoundPlayer.h"
#include "platform/core/Run.h"

#include <list>

namespace {

struct ShownPrompt {
    // Weak, so this record does not keep a removed box alive.
    Weak<TishiBox> tishi;
};

/// The clips that `playMovieClip` has started and that are still on the display.
class ClipWatch : public Object {
public:
    void add(MovieClip* clip, Action atEnd) {
        for (Watched& earlier : _watched) {
            // A restarted clip gets a new entry, and the old one is only blanked so that its
            // callback is not called as well. Erasing it here could break the walk in `look`,
            // whose callbacks may come back to `add`.
            if (earlier.clip == clip)
                earlier.clip = {};
        }
        _watched.push_back({clip, std::move(atEnd)});
        if (!_ticker.running())
            _ticker.everyFrame({this, &ClipWatch::look});
    }

private:
    struct Watched {
        Weak<MovieClip> clip;
        Action atEnd;
    };

    void look() {
        for (Watched& watched : _watched) {
            MovieClip* clip = watched.clip;
            if (clip && !clip->onDisplay()) {
                // A clip taken off the display is stopped without a callback, and its entry is
                // swept out after the walk.
                clip->stop();
                watched.clip = {};
            } else if (clip && clip->currentFrame() == clip->totalFrames()) {
                watched.atEnd();
            }
        }
        _watched.remove_if([](const Watched& watched) { return !watched.clip; });
        if (_watched.empty())
            _ticker.stop();
    }

    // A list, because a callback may start another clip in the middle of the walk.
    std::list<Watched> _watched;
    Timer _ticker;
};

} // namespace

void Utils::addTishi(Container* mc, const QString& str) {
    auto& tishi = perRun<ShownPrompt>().tishi;
    // An empty but non-null text still opens a box.
    if (!mc || str.isNull() || (tishi && tishi->onDisplay()))
        return;
    tishi = mc->addNew<TishiBox>(str);
    SoundPlayer::playEffect("tishi");
}

void Utils::removeTishi() {
    SoundPlayer::stopTishi();
    if (TishiBox* tishi = std::exchange(perRun<ShownPrompt>().tishi, {}))
        tishi->removeFromParent();
}

void Utils::playMovieClip(MovieClip* mc, Action playCompleteFunc) {
    if (!mc)
        return;
    perRun<ClipWatch>().add(mc, std::move(playCompleteFunc));
    mc->gotoAndPlay(2);
}
