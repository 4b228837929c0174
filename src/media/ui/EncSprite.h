#pragma once

#include "frame/ui/BaseUI.h"
#include "media/inter/IMediaInternal.h"

/// Deciphers a movie and plays it in a box, with times in milliseconds. The background music rests while a
/// movie is loaded. The view shows no message and does not stop at the movie's end; both are its owner's
/// business.
class EncSprite : public BaseUI, public IMediaInternal {
public:
    EncSprite(int w, int h) : BaseUI(w, h) {}

    /// Holds every loaded movie at its frame, whatever its view believes.
    static void stopAll();

    /// Until `unload`, a second call only pauses the music. Bytes that are no whole movie unload the view.
    void load(const QByteArray& bytes, bool bDecode = true);
    /// A missing file is reported before this returns.
    void loadEncByPath(const QString& path);
    /// Also takes the view out of its parent; it can load again.
    void unload();

    bool play() override;
    void stop() override;
    bool isPlaying() const override { return _playing; }
    int getCurTime() const override { return timeOf(curFrame()); }
    int getTotalTime() const override { return _swfMC ? _totalTimes : 0; }
    /// A time past the end is ignored.
    void seek(int time) override;
    void seekAndStop(int time);
    int curFrame() const { return _swfMC ? _swfMC->currentFrame() : 0; }
    int totalFrame() const { return _swfMC ? _totalFrames : 0; }

    /// Told whether the movie has loaded and begun to play.
    Callback<void(bool)> _loadComplete;
    Ref<MovieClip> _swfMC;
    int _totalFrames = 0;
    int _totalTimes = 0;
    /// The deciphered movie, which another view may load as it is.
    QByteArray _swfByteArray;

private:
    void arrive();
    bool goTo(int time);
    int timeOf(int frame) const;

    /// Own the callbacks of the file read and of the load, which end with them.
    Ref<Object> _reader, _loader;
    bool _playing = false;
};
