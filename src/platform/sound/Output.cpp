#include "platform/sound/Output.h"

#include "platform/core/SharedLibrary.h"

#include <SDL.h>

#include <algorithm>

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
/// 46 ms: few wake-ups on a weak processor, and still a prompt answer to a key.
constexpr int kBufferFrames = 2048;
constexpr int kGainBits = 8;
constexpr int kFullGain = 1 << kGainBits;
constexpr int kFractionBits = 16;
constexpr size_t kDecodedFrames = 1152;

/// The sound library is loaded only when the device is opened: with the libraries it needs it would take
/// longer to load at the program's start than all the rest of the player.
struct Library : SharedLibrary {
    Library() : SharedLibrary("libSDL2-2.0.so.0") {
        find(SetHint, "SDL_SetHint");
        find(InitSubSystem, "SDL_InitSubSystem");
        find(GetCurrentAudioDriver, "SDL_GetCurrentAudioDriver");
        find(OpenAudioDevice, "SDL_OpenAudioDevice");
        find(CloseAudioDevice, "SDL_CloseAudioDevice");
        find(Quit, "SDL_Quit");
        find(LockAudioDevice, "SDL_LockAudioDevice");
        find(UnlockAudioDevice, "SDL_UnlockAudioDevice");
        find(PauseAudioDevice, "SDL_PauseAudioDevice");
    }

    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_Quit) Quit;
    decltype(&SDL_LockAudioDevice) LockAudioDevice;
    decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
};

/// Never unloaded: the library's own threads may outlive the device.
const Library& sdl() {
    static const auto* library = new Library;
    return *library;
}

} // namespace

Track::Track(const QByteArray& mp3, int from, double volume) : _decoder(mp3) {
    if (from > 0)
        _decoder.seek(from);
    setVolume(volume);
}

void Track::setVolume(double volume) {
    _gain = volume > 0 ? static_cast<int>(std::min(volume, 4.0) * kFullGain) : 0;
}

int Track::heard() const {
    const std::lock_guard lock(_guard);
    const auto since =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _givenAt);
    return static_cast<int>(
        std::min<qint64>(_framesBefore * 1000 / kRate + since.count(), _framesGiven * 1000 / kRate));
}

bool Track::finished() const {
    const std::lock_guard lock(_guard);
    return _drained;
}

// Keeps the last frame, so that there are always two to interpolate between.
bool Track::refill() {
    const size_t kept = std::min<size_t>(_decoded.size(), kChannels);
    _place -= quint64{(_decoded.size() - kept) / kChannels} << kFractionBits;
    _decoded.erase(_decoded.begin(), _decoded.end() - static_cast<ptrdiff_t>(kept));
    _decoded.resize(kept + kDecodedFrames * kChannels);
    _decoded.resize(kept + _decoder.read(std::span(_decoded).subspan(kept)));
    return _decoded.size() > kept;
}

void Track::mixInto(std::span<qint32> sum) {
    const quint64 stride = (quint64(_decoder.rate()) << kFractionBits) / kRate;
    const qint64 gain = _gain;
    size_t filled = 0;
    while (filled < sum.size()) {
        // Every place reads its frame and the next, so a place before the last decoded frame can be mixed.
        const quint64 end = quint64{_decoded.size() / kChannels} << kFractionBits;
        const quint64 usable = end > (1 << kFractionBits) ? end - (1 << kFractionBits) : 0;
        if (_place >= usable) {
            if (!refill())
                break;
            continue;
        }
        // The frames that can be made from what is decoded, in one loop that the compiler can keep tight.
        const size_t frames =
            std::min<size_t>((usable - _place + stride - 1) / stride, (sum.size() - filled) / kChannels);
        const qint16* decoded = _decoded.data();
        qint32* out = sum.data() + filled;
        quint64 place = _place;
        for (size_t frame = 0; frame < frames; ++frame, place += stride) {
            const size_t index = (place >> kFractionBits) * kChannels;
            const auto share = static_cast<qint64>(place & ((1 << kFractionBits) - 1));
            for (size_t channel = 0; channel < kChannels; ++channel) {
                const qint64 now = decoded[index + channel], next = decoded[index + kChannels + channel];
                out[frame * kChannels + channel] += static_cast<qint32>(
                    ((now + (((next - now) * share) >> kFractionBits)) * gain) >> kGainBits);
            }
        }
        _place = place;
        filled += frames * kChannels;
    }

    const std::lock_guard lock(_guard);
    _framesBefore = _framesGiven;
    _framesGiven += static_cast<qint64>(filled / kChannels);
    _givenAt = std::chrono::steady_clock::now();
    _drained = filled < sum.size();
}

std::unique_ptr<Output> Output::open() {
    if (!sdl().whole())
        return nullptr;
    sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl().InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    std::unique_ptr<Output> output(new Output);
    // The dummy driver keeps time worse than the clock does.
    if (qstrcmp(sdl().GetCurrentAudioDriver(), "dummy") == 0)
        return nullptr;

    const SDL_AudioSpec wanted{
        .freq = kRate,
        .format = AUDIO_S16SYS,
        .channels = kChannels,
        .samples = kBufferFrames,
        .callback =
            [](void* self, Uint8* bytes, int count) {
                static_cast<Output*>(self)->fill({reinterpret_cast<qint16*>(bytes), count / sizeof(qint16)});
            },
        .userdata = output.get(),
    };
    output->_device = sdl().OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    return output->_device != 0 ? std::move(output) : nullptr;
}

Output::~Output() {
    if (_device != 0)
        sdl().CloseAudioDevice(_device);
    sdl().Quit();
}

void Output::add(std::shared_ptr<Track> track) {
    sdl().LockAudioDevice(_device);
    _tracks.push_back(std::move(track));
    sdl().UnlockAudioDevice(_device);
    sdl().PauseAudioDevice(_device, 0);
}

void Output::remove(const std::shared_ptr<Track>& track) {
    sdl().LockAudioDevice(_device);
    std::erase(_tracks, track);
    sdl().UnlockAudioDevice(_device);
    sdl().PauseAudioDevice(_device, static_cast<int>(_tracks.empty()));
}

void Output::fill(std::span<qint16> samples) {
    _sum.assign(samples.size(), 0);
    for (const auto& track : _tracks)
        track->mixInto(_sum);
    std::ranges::transform(_sum, samples.begin(), [](qint32 sample) {
        return static_cast<qint16>(std::clamp<qint32>(sample, INT16_MIN, INT16_MAX));
    });
}
