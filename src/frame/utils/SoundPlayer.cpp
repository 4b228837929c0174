/*
 * Routes sounds to three `SoundQv` objects, so that a voice, an effect and a prompt can overlap
 * while each channel holds one sound. The play functions build a location and hand it to `playOn`,
 * except for raw bytes, which go straight to the voice channel. `load` has to run first, since
 * every path skips a null channel.
 */
#include "frame/utils/SoundPlayer.h"

#include "frame/ui/Global.h"
#include "frame/utils/SoundQv.h"
#include "platform/core/Random.h"

namespace {

/// Null before `load` and after `unload`; nothing plays then.
struct Channels {
    Ref<SoundQv> _soundUtil, _effectUtil, _tishiUtils;
};

constexpr PerRun<Channels> channels;

void playOn(SoundQv* channel, const QString& location, Action ended, int loops = 0) {
    // The extension may stand anywhere in the text, so an address with something after ".mp3" is
    // left unchanged.
    if (channel)
        channel->load(location.contains(".mp3") ? location : location + ".mp3", std::move(ended), loops);
}

void playPrompt(const QString& folder, const QString& name, Action ended) {
    playOn(channels->_tishiUtils, SoundPlayer::SOUND_ROOT + folder + name, std::move(ended));
}

void silence(SoundQv* channel) {
    if (!channel)
        return;
    channel->unload();
    // `SoundQv::unload` leaves `prePos` as it was, and the next load starts from it. Without this
    // reset a new sound could begin at the position where an earlier one was paused.
    channel->prePos = 0;
}

} // namespace

void SoundPlayer::load() {
    *channels = {make<SoundQv>(), make<SoundQv>(), make<SoundQv>()};
}

void SoundPlayer::unload() {
    // Stops the sounds while the channel objects can still be reached through `channels`.
    stop();
    *channels = {};
}

void SoundPlayer::playSound(const QString& soundPath, Action playEndCb) {
    playOn(channels->_soundUtil, soundPath, std::move(playEndCb));
}

void SoundPlayer::playSoundByteArray(const QByteArray& soundData, Action playEndCb) {
    // Empty data does not interrupt the present voice, because `loadByteArray` returns before it
    // unloads.
    if (channels->_soundUtil)
        channels->_soundUtil->loadByteArray(soundData, std::move(playEndCb));
}

void SoundPlayer::playYinbiao(const QString& yinbiaoName) {
    playSound(SOUND_ROOT + ("yinbiao/" + yinbiaoName));
}

void SoundPlayer::playZi(const QString& ziName) {
    playSound(Global::STR_DATA_ROOT_URL() + "/sound/py/" + ziName);
}

void SoundPlayer::playTrue(bool bTrue, Action endCb) {
    // The numbers run from 1 to 4 for a right answer and from 2 to 4 for a wrong one, so
    // "hd/false1" is not asked for.
    const QString name = bTrue ? QString("hd/true%1").arg(1 + Random::below(4))
                               : QString("hd/false%1").arg(2 + Random::below(3));
    playSound(SOUND_ROOT + name, std::move(endCb));
}

bool SoundPlayer::isPlaying() {
    // Looks at the voice channel alone; a running effect or prompt does not count.
    return channels->_soundUtil && channels->_soundUtil->isPlaying();
}

void SoundPlayer::stopSound() {
    silence(channels->_soundUtil);
}

void SoundPlayer::playEffect(const QString& effectName, Action playEndCb, int loops) {
    playOn(channels->_effectUtil, SOUND_ROOT + ("effect/" + effectName), std::move(playEndCb), loops);
}

void SoundPlayer::playSelect() {
    playEffect("torchOpen");
}

void SoundPlayer::stopEffect() {
    silence(channels->_effectUtil);
}

void SoundPlayer::playTone(const QString& toneName, Action endCb) {
    playPrompt("tone/", toneName, std::move(endCb));
}

void SoundPlayer::playPy(const QString& pyFile, Action endCb) {
    playPrompt("py/", pyFile, std::move(endCb));
}

void SoundPlayer::playPyBh(const QString& pyFile, Action endCb) {
    playPrompt("pybh/", pyFile, std::move(endCb));
}

void SoundPlayer::playPyDesc(const QString& pyDescFile, Action endCb) {
    playPrompt("py_des/", pyDescFile, std::move(endCb));
}

void SoundPlayer::playPySound(const QString& pyFile, Action endCb) {
    playPrompt("soundpy/", pyFile, std::move(endCb));
}

void SoundPlayer::stopTishi() {
    silence(channels->_tishiUtils);
}

void SoundPlayer::stop() {
    stopSound();
    stopEffect();
    stopTishi();
}
