#include "platform/sound/Sound.h"

#include "platform/core/Clock.h"
#include "platform/core/Run.h"
#include "platform/core/Trace.h"
#include "platform/io/Files.h"
#include "platform/sound/Output.h"

#include <climits>

struct Playback::Voice {
    int from = 0;
    int length = 0;
    qint64 startedAt = 0;
    Action ended;
    /// Null without a device; nothing is decoded then.
    std::shared_ptr<Track> track;
    std::optional<int> stoppedAt;

    int position() const {
        if (stoppedAt)
            return *stoppedAt;
        const qint64 played = track ? track->heard() : Clock::now() - startedAt;
        return static_cast<int>(std::min<qint64>(from + played, length));
    }

    /// A device that has stopped asking, as when its cable is pulled, must not hold up a lesson.
    static constexpr int kDeviceGrace = 3000;
    /// A device gives its last samples up to one request before the end that it tells, and may keep a
    /// little faster time than the clock.
    static constexpr int kDeviceLead = 100;

    bool isOver() const {
        const qint64 overrun = Clock::now() - startedAt - (length - from);
        return track ? track->finished() || overrun >= kDeviceGrace : overrun >= 0;
    }

    /// In how many milliseconds to look whether it is over: at its end by the clock without a device; with
    /// one, again and again as the end it foresees comes nearer, and in every frame at the last.
    qint64 untilLook() const {
        const qint64 byClock = length - from - (Clock::now() - startedAt);
        if (!track)
            return byClock;
        const qint64 byDevice = length - position();
        return std::min(byDevice - byDevice / 8 - kDeviceLead, byClock + kDeviceGrace);
    }
};

namespace {

using Voice = std::shared_ptr<Playback::Voice>;

class Voices : public Object {
public:
    ~Voices() override { stopAll(); }

    void add(const Voice& voice) {
        _voices.push_back(voice);
        if (voice->track && output)
            output->add(voice->track);
        watch();
    }

    void stop(const Voice& voice) {
        voice->stoppedAt = voice->position();
        voice->ended = nullptr;
        if (const auto track = std::exchange(voice->track, nullptr); track && output)
            output->remove(track);
        std::erase(_voices, voice);
        if (_voices.empty())
            _tick.stop();
    }

    /// Ends are looked for by a timer, not in every frame, so that a clock at rest sleeps while sounds play.
    void watch() {
        std::optional<qint64> soonest;
        for (const Voice& voice : _voices) {
            if (!voice->stoppedAt)
                soonest = std::min(soonest.value_or(INT_MAX), voice->untilLook());
        }
        if (soonest)
            _tick.once(static_cast<int>(std::clamp<qint64>(*soonest, 1, INT_MAX)),
                       {this, &Voices::noticeEnds});
        else
            _tick.stop();
    }

    void stopAll() {
        for (const Voice& voice : std::vector(_voices))
            stop(voice);
    }

    /// Gives the device the tracks that waited for it, or lets them keep time in silence without one.
    void deviceOpened() {
        for (const Voice& voice : _voices) {
            if (voice->track && output)
                output->add(voice->track);
            else
                voice->track = nullptr;
        }
        // Those left without a device keep time by the clock from now on.
        watch();
    }

    std::unique_ptr<Output> output;
    bool deviceAwaited = false;

private:
    void noticeEnds() {
        for (const Voice& voice : std::vector(_voices)) {
            if (voice->stoppedAt || !voice->isOver())
                continue;
            const Action ended = voice->ended;
            voice->stoppedAt = voice->length;
            stop(voice);
            ended();
        }
        watch();
    }

    std::vector<Voice> _voices;
    Timer _tick;
};

} // namespace

Ref<Sound> Sound::fromBytes(const QByteArray& mp3, const QString& name) {
    const std::optional<int> length = Decoder(mp3).measure();
    if (!length)
        return nullptr;
    auto sound = make<Sound>();
    sound->_mp3 = mp3;
    sound->_name = name;
    sound->_length = *length;
    return sound;
}

bool Sound::plays(const QByteArray& mp3) {
    return Decoder(mp3).measure().has_value();
}

void Sound::load(const QString& location, Callback<void(Ref<Sound>)> done) {
    Files::fetch(location, {done.owner(), [done, name = Files::abbreviate(location)](const Bytes& bytes) {
                                done(bytes ? fromBytes(*bytes, name) : nullptr);
                            }});
}

Playback::Playback() = default;

Playback::~Playback() {
    stop();
}

void Playback::start(const Ref<Sound>& sound, int from, double volume, Action ended) {
    stop();
    _voice = nullptr;
    if (!sound)
        return;
    from = std::clamp(from, 0, sound->length());
    _voice = std::make_shared<Voice>(Voice{from, sound->length(), Clock::now(), std::move(ended)});
    auto& voices = perRun<Voices>();
    if (voices.output || voices.deviceAwaited)
        _voice->track = std::make_shared<Track>(sound->_mp3, from, volume);
    voices.add(_voice);
    Journal::note(Journal::Topic::Sounds, sound->_name);
}

void Playback::stop() {
    if (playing())
        perRun<Voices>().stop(_voice);
}

bool Playback::playing() const {
    return _voice && !_voice->stoppedAt;
}

int Playback::position() const {
    return _voice ? _voice->position() : 0;
}

void Playback::setVolume(double volume) {
    if (_voice && _voice->track)
        _voice->track->setVolume(volume);
}

bool Mixer::openDevice() {
    auto& voices = perRun<Voices>();
    if (!voices.output)
        voices.output = Output::open();
    if (std::exchange(voices.deviceAwaited, false))
        voices.deviceOpened();
    return voices.output != nullptr;
}

void Mixer::awaitDevice() {
    auto& voices = perRun<Voices>();
    voices.deviceAwaited = !voices.output;
}

void Mixer::stopAll() {
    perRun<Voices>().stopAll();
}
