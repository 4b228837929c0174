/*
 * Measures, mixes and encodes mono float samples. Callers lay sounds into one buffer with
 * mixInto(), at a gain that gainFor() can work out, and hand the result to encodeMp3(). Each
 * encoding sets up an encoder of its own, so parallel calls meet only at the lock around that
 * set-up.
 */
#include "sound/Pcm.h"

#include "base/ContentError.h"

#include <lame/lame.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <numeric>

namespace content {
namespace {

constexpr float kHighestPeak = 0.85f;
constexpr int kVbrQuality = 8;
// High enough to tell "s" from "sh" and "x".
constexpr int kLowPassHz = 9500;
constexpr int kCompactSampleRate = 16000;
constexpr int kCompactLowPassHz = 6000;
constexpr int kCompactKilobits = 16;
// The most that the encoder holds back, by its manual.
constexpr int kFlushBytes = 7200;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder makeEncoder(Fidelity fidelity) {
    // Setting an encoder up fills tables that all encoders share.
    static std::mutex setUp;
    // Held until the function returns, so lame_init_params() runs under it too; the encoding
    // itself runs unlocked.
    const std::lock_guard lock(setUp);
    Encoder encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_mode(encoder.get(), MONO);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    if (fidelity == Fidelity::Full) {
        lame_set_out_samplerate(encoder.get(), kSampleRate);
        lame_set_lowpassfreq(encoder.get(), kLowPassHz);
        lame_set_VBR(encoder.get(), vbr_default);
        lame_set_VBR_q(encoder.get(), kVbrQuality);
    } else {
        lame_set_out_samplerate(encoder.get(), kCompactSampleRate);
        lame_set_lowpassfreq(encoder.get(), kCompactLowPassHz);
        lame_set_brate(encoder.get(), kCompactKilobits);
    }
    // The settings above take effect here, so they must all come first.
    if (lame_init_params(encoder.get()) < 0)
        throw ContentError("cannot start the MP3 encoder");
    return encoder;
}

} // namespace

float rmsOf(std::span<const float> samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return samples.empty() ? 0 : float(std::sqrt(energy / double(samples.size())));
}

float gainFor(std::span<const float> samples, float level) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    // Silence, or no samples at all, keeps gain 1, which avoids a division by zero. For level 0.1,
    // an RMS of 0.05 and a peak of 0.5, the level asks for 2 but the peak allows 0.85 / 0.5 = 1.7,
    // so 1.7 wins.
    return peak == 0 ? 1 : std::min(level / rmsOf(samples), kHighestPeak / peak);
}

void mixInto(Pcm& target, std::span<const float> sound, size_t at, float gain) {
    // A start beyond the end leaves silence between. `sound` must not be a view of `target`, whose
    // samples may move here.
    target.resize(std::max(target.size(), at + sound.size()));
    for (const float sample : sound)
        target[at++] += sample * gain;
}

QByteArray encodeMp3(const Pcm& sound, Fidelity fidelity) {
    const Encoder encoder = makeEncoder(fidelity);
    // Room for the encoder's worst case, 1.25 bytes a sample plus 7200, and then 7200 more for the
    // flush.
    QByteArray mp3(qsizetype(sound.size()) * 5 / 4 + 2 * kFlushBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(mp3.data());
    int size = lame_encode_buffer_ieee_float(encoder.get(), sound.data(), sound.data(), int(sound.size()),
                                             out, int(mp3.size()));
    if (size < 0)
        throw ContentError("cannot encode a sound as MP3");
    size += lame_encode_flush(encoder.get(), out + size, kFlushBytes);
    // The first frame tells a decoder the exact length, which also lets music loop without a gap.
    lame_get_lametag_frame(encoder.get(), out, size);
    return mp3.left(size);
}

} // namespace content
