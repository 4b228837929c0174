#include "frame/utils/BgSoundPlayer.h"

#include "frame/ui/Global.h"
#include "platform/core/Clock.h"
#include "platform/sound/Sound.h"

namespace {

struct Music : Object {
    Ref<Sound> track;
    Playback channel;
    bool _isPause = false;
    int _curPos = 0;
    /// A start waits for the next frame, so that a pause or stop in the same step withdraws it unheard.
    Timer pendingStart;
    int pendingFrom = 0;
};

constexpr PerRun<Music> music;

void start(int from, double volume) {
    music->channel.start(music->track, from, volume, {&*music, [volume] { start(0, volume); }});
}

/// Leaves the music as it was before it was asked to go on: a place it was to go on from is kept.
bool withdrawStart(bool pausing) {
    if (!music->pendingStart.running())
        return false;
    music->pendingStart.stop();
    if (pausing || music->pendingFrom > 0) {
        music->_curPos = music->pendingFrom;
        music->_isPause = true;
    }
    return true;
}

} // namespace

bool BgSoundPlayer::load(const QString& bgurl) {
    if (!isSwitchedOn())
        return false;
    unload();
    Sound::load(bgurl, {&*music, [](const Ref<Sound>& track) {
                            music->track = track;
                            play();
                        }});
    return true;
}

bool BgSoundPlayer::loadOk() {
    return music->track != nullptr;
}

void BgSoundPlayer::play(int starttime, double vol) {
    if (!isSwitchedOn() || !loadOk())
        return;
    music->pendingFrom = starttime;
    music->pendingStart.once(0, {&*music, [starttime, vol] { start(starttime, vol); }});
}

void BgSoundPlayer::pause() {
    // A start withdrawn leaves music that was playing still playing, which is then paused where it is.
    if (!isSwitchedOn() || (withdrawStart(true) && !isPlaying()) || !isPlaying())
        return;
    music->_curPos = music->channel.position();
    music->_isPause = true;
    stop();
}

void BgSoundPlayer::replay() {
    if (isSwitchedOn() && loadOk())
        play(std::exchange(music->_isPause, false) ? music->_curPos : 0);
}

void BgSoundPlayer::stop() {
    if (!isSwitchedOn())
        return;
    withdrawStart(false);
    music->channel.stop();
}

void BgSoundPlayer::unload() {
    if (!isSwitchedOn())
        return;
    stop();
    // Neither a load under way nor a position in the old track has anything to do with the next one.
    music->dropCallbacks();
    music->_isPause = false;
    music->track = nullptr;
}

bool BgSoundPlayer::isPlaying() {
    return music->channel.playing();
}

bool BgSoundPlayer::isSwitchedOn() {
    return !Global::_so->value("bgMusicOff").toBool();
}

void BgSoundPlayer::setSwitchedOn(bool on) {
    // Before the switch, after which stopping would do nothing.
    if (!on)
        stop();
    Global::_so->set("bgMusicOff", !on);
    if (loadOk())
        play();
    else
        load();
}
