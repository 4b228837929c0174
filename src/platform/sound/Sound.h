#pragma once

#include "platform/core/Callback.h"

#include <QByteArray>
#include <QString>

/// An MP3 sound in memory. It is decoded while it plays, never whole.
class Sound : public Object {
public:
    /// Null when the bytes are no MP3. `name` is what the journal calls the sound.
    static Ref<Sound> fromBytes(const QByteArray& mp3, const QString& name = "bytes");
    /// Whether `fromBytes` takes the bytes.
    static bool plays(const QByteArray& mp3);
    /// Loads a path or an address and calls `done` once, after the present event; with null on a failure.
    static void load(const QString& location, Callback<void(Ref<Sound>)> done);

    /// In milliseconds.
    int length() const { return _length; }

private:
    friend class Playback;

    QByteArray _mp3;
    QString _name;
    int _length = 0;
};

/// One sound being played, kept as a member; any number play at once. It falls silent when destroyed.
class Playback {
public:
    Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback();

    /// Replaces what was playing. `ended` is called when the sound has played to its end, never after a stop.
    void start(const Ref<Sound>& sound, int from = 0, double volume = 1, Action ended = {});
    void stop();
    bool playing() const;
    /// In milliseconds; after a stop or the end, where it stood then.
    int position() const;
    void setVolume(double volume);

    struct Voice;

private:
    std::shared_ptr<Voice> _voice;
};

/// Mixes every playback. It is pulled by the sound device or, without one, by the clock.
namespace Mixer {

/// False when the machine has no sound device; sounds then keep time in silence.
bool openDevice();
/// Until `openDevice`, sounds that start wait for the device instead of keeping time in silence.
void awaitDevice();
/// Stops every playback, without end notices.
void stopAll();

} // namespace Mixer
