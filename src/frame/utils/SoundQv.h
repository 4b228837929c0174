#pragma once

#include "platform/sound/Sound.h"

/// Plays one sound at a time. A sound that is stopped, replaced, unloaded or missing never calls its end
/// callback. A loop count of 0 or 1 plays it once.
class SoundQv : public Object {
public:
    /// Loads a path or an address and plays it from `prePos` once it is all there.
    void load(const QString& url, Action playEndCb = {}, int loops = 0);
    /// Plays MP3 bytes at once; empty ones leave the present sound alone.
    void loadByteArray(const QByteArray& data, Action playEndCb = {}, int loops = 0);
    void play(int loops = 0, Action playEndCb = {});
    /// Pauses: `play` goes on from here.
    void stop();
    void unload();

    /// In whole seconds.
    int getCurTime() const { return _hasChannel ? _channel.position() / 1000 : 0; }
    int getTotalTime() const { return _sound ? _sound->length() / 1000 : 0; }
    bool isPlaying() const { return _channel.playing(); }

    /// A sound is loaded and can play.
    bool okflg = false;
    /// Where the next `play` starts, in milliseconds.
    int prePos = 0;

private:
    void take(Ref<Sound> sound, int loops, Action playEndCb);

    Ref<Sound> _sound;
    Playback _channel;
    bool _hasChannel = false;
};
