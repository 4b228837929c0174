#include "frame/utils/SoundQv.h"

void SoundQv::load(const QString& url, Action playEndCb, int loops) {
    unload();
    Sound::load(url, {this, [=, this](const Ref<Sound>& sound) { take(sound, loops, playEndCb); }});
}

void SoundQv::loadByteArray(const QByteArray& data, Action playEndCb, int loops) {
    if (data.isEmpty())
        return;
    unload();
    take(Sound::fromBytes(data), loops, std::move(playEndCb));
}

void SoundQv::take(Ref<Sound> sound, int loops, Action playEndCb) {
    _sound = std::move(sound);
    okflg = _sound != nullptr;
    play(loops, std::move(playEndCb));
}

void SoundQv::play(int loops, Action playEndCb) {
    if (!_sound)
        return;
    _hasChannel = true;
    _channel.start(_sound, prePos, 1, {this, [this, loops, playEndCb] {
                                           prePos = 0;
                                           if (loops > 1)
                                               play(loops - 1, playEndCb);
                                           else
                                               playEndCb();
                                       }});
}

void SoundQv::stop() {
    // A sound that has ended, or was paused and then sought, keeps its resume position.
    if (!_channel.playing())
        return;
    _channel.stop();
    prePos = _channel.position();
}

void SoundQv::unload() {
    // A load that is still under way must not start to play.
    dropCallbacks();
    _channel.stop();
    _hasChannel = false;
    _sound = nullptr;
    okflg = false;
}
