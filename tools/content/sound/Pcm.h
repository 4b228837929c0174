// Mono sound as samples between -1 and 1, and its encoding as MP3.
#pragma once

#include <QByteArray>

#include <span>
#include <vector>

namespace content {

constexpr int kSampleRate = 22050;

using Pcm = std::vector<float>;

constexpr int samplesIn(double milliseconds) {
    return int(milliseconds * kSampleRate / 1000);
}

constexpr int millisecondsOf(size_t samples) {
    return int(samples * 1000 / kSampleRate);
}

float rmsOf(std::span<const float> samples);
/// The gain that brings the samples to this RMS level, or as near as they get without clipping.
float gainFor(std::span<const float> samples, float level);
/// Adds `sound` from sample `at` on, lengthening `target` as needed.
void mixInto(Pcm& target, std::span<const float> sound, size_t at, float gain = 1);

/// For speech, about 32 and 16 kbit/s. A sound that is being taught needs the first. The second keeps
/// the encoder's delay of 70 ms, so it cannot loop without a gap.
enum class Fidelity { Full, Compact };

/// Not cached: cache by what the sound was made from.
QByteArray encodeMp3(const Pcm& sound, Fidelity fidelity = Fidelity::Full);

} // namespace content
