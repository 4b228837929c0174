#include "frame/utils/BgSoundPlayer.h"

#include "frame/ui/Global.h"
#include "platform/sound/Sound.h"

namespace {

struct Music : Object {
    Ref<Sound> track;
    Playback channel;
    bool _isPause = false;
    int _curPos = 0;
};

constexpr PerRun<Music> music;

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
    if (isSwitchedOn() && loadOk())
        music->channel.start(music->track, starttime, vol, {&*music, [] { play(); }});
}

void BgSoundPlayer::pause() {
    if (!isSwitchedOn() || !isPlaying())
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
    if (isSwitchedOn())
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
