/*
 * Builds each syllable from its recording: the consonant is copied, and the voiced part is laid
 * out again from single periods, spaced to follow the pitch contour and repeated or skipped to
 * fill the wanted time. speak() then sets the loudness of each syllable and mixes it in, either
 * after the previous one or, in a song, with its vowel on the beat. The text variants turn their
 * input into a script first, and the MP3 variants cache their result under a key that includes the
 * voice digest.
 */
#include "sound/Voice.h"

#include "base/Cache.h"
#include "sound/Recording.h"

#include <numbers>

namespace content {
namespace {

// Raise it whenever the analysis, the synthesis or the MP3 encoding changes.
constexpr int kVoiceVersion = 2;

// This level and the timings below are not part of voiceDigest(), so a change here needs a higher
// kVoiceVersion or old MP3s stay in use.
constexpr float kSpeechLevel = 0.16f;
constexpr int kFadeIn = samplesIn(6);
constexpr int kFadeOut = samplesIn(35);
constexpr int kSyllableGap = samplesIn(8);
constexpr int kLeadingSilence = samplesIn(30);
constexpr int kTrailingSilence = samplesIn(60);
// A recording fades towards its end, where the rise of the second and third tones must still be heard.
constexpr float kMostLift = 2.5f;
constexpr double kLiftFrom = 0.4;

// The length of one period in samples, interpolated in semitones: 12 above the floor of 88 Hz is
// 176 Hz. The contour needs at least two points with rising x.
double periodAt(const QList<QPointF>& contour, double share) {
    qsizetype next = 1;
    while (next + 1 < contour.size() && contour[next].x() < share)
        ++next;
    const QPointF from = contour[next - 1];
    const QPointF to = contour[next];
    const double semitones = std::lerp(from.y(), to.y(), (share - from.x()) / (to.x() - from.x()));
    return kSampleRate / (kFloorHz * std::exp2(semitones / 12));
}

float hann(int offset, int reach) {
    return float(1 + std::cos(std::numbers::pi * offset / reach)) / 2;
}

// Adds the two periods around mark `index`, faded at both ends, to `target` around sample `at`.
void addGrain(Pcm& target, int at, const Recording& source, size_t index, int longestReach, float gain) {
    // The index needs a mark on either side, so it runs from 1 to the last but one.
    const int mark = source.marks[index];
    // A grain reaches no further than the new period. With 200 recorded samples and 150 wanted it
    // is cut to 150, so only direct neighbours overlap.
    const int before = std::min(mark - source.marks[index - 1], longestReach);
    const int after = std::min(source.marks[index + 1] - mark, longestReach);
    for (int offset = std::max(-before, -at); offset < after && at + offset < std::ssize(target); ++offset)
        target[at + offset] +=
            gain * hann(offset, offset < 0 ? before : after) * source.samples[mark + offset];
}

float levelBetween(const Recording& source, size_t firstMark, size_t lastMark) {
    const int from = source.marks[firstMark];
    return rmsOf(std::span(source.samples).subspan(from, source.marks[lastMark] - from));
}

// The consonant as recorded, up to the second mark, and then the voiced part made anew.
Pcm sounded(const Recording& source, const Utterance& utterance) {
    // The recording needs at least three marks, or no grain has both neighbours.
    const int vowelAt = source.marks[1];
    const int length = samplesIn(utterance.voicedMs);
    Pcm sound(source.samples.begin(), source.samples.begin() + vowelAt);
    // The recorded sound falls over its first period while the first grain, centred on vowelAt,
    // rises, so the two cross-fade.
    for (int at = source.marks[0]; at < vowelAt; ++at)
        sound[at] *= hann(at - source.marks[0], vowelAt - source.marks[0]);
    sound.resize(vowelAt + length);

    const float usualLevel = levelBetween(source, 0, source.marks.size() - 1);
    for (double time = 0; time < length;) {
        const double share = time / length;
        const double period = periodAt(utterance.contour, share);
        // The share stays below 1, so with 52 marks the index runs from 1 to 50.
        const size_t index = 1 + size_t(share * double(source.marks.size() - 2));
        // The root makes up only part of the loss: a spot at a quarter of the usual level is
        // raised 2 times, not 4.
        const float lift =
            std::clamp(std::sqrt(usualLevel / levelBetween(source, index - 1, index + 1)), 1.0f, kMostLift);
        addGrain(sound, vowelAt + int(std::lround(time)), source, index, int(period),
                 share > kLiftFrom ? lift : 1);
        time += period;
    }

    // Both fades index without a check, so the sound must be at least kFadeOut samples long.
    for (int i = 0; i < kFadeIn; ++i)
        sound[i] *= float(i) / kFadeIn;
    for (int i = 0; i < kFadeOut; ++i)
        sound[sound.size() - 1 - i] *= float(i) / kFadeOut;
    return sound;
}

} // namespace

Speech speak(const Script& script) {
    if (script.isEmpty())
        throw ContentError("there is nothing to say");
    Speech speech;
    int next = kLeadingSilence;
    double beatMs = kSongLeadMs;
    for (const Utterance& utterance : script) {
        const Recording& source = recordingOf(utterance.letters);
        const Pcm sound = sounded(source, utterance);
        // With the vowel due at 180 ms and 100 ms before it in the recording, the syllable starts
        // at 80 ms. A longer consonant than the lead starts at 0 and delays its vowel.
        const int start = utterance.beatMs > 0 ? std::max(0, samplesIn(beatMs) - source.marks[1]) : next;
        const float level = kSpeechLevel * float(utterance.loudness);
        // The vowel sets the loudness; the consonant only must not clip.
        const float gain =
            std::min(gainFor(std::span(sound).subspan(source.marks[1]), level), gainFor(sound, 1));
        mixInto(speech.sound, sound, start, gain);
        speech.times << millisecondsOf(start);
        next = int(speech.sound.size()) + kSyllableGap + samplesIn(utterance.pauseMs);
        beatMs += utterance.beatMs;
    }
    // Taken before the trailing silence is added, so the last time is the end of the speech
    // itself.
    speech.times << millisecondsOf(speech.sound.size());
    speech.sound.resize(speech.sound.size() + kTrailingSilence);
    return speech;
}

Speech speak(const QString& text, const QString& pinyin) {
    return speak(speechOf(Phrase::checked(text, pinyin)));
}

QByteArray spokenMp3(const Script& script) {
    return cachedBytes("speech-1", serialised(voiceDigest(), script),
                       [&] { return encodeMp3(speak(script).sound); });
}

QByteArray spokenMp3(const QString& text, const QString& pinyin) {
    return spokenMp3(speechOf(Phrase::checked(text, pinyin)));
}

QByteArray voiceDigest() {
    return serialised(kVoiceVersion, kFloorHz, recordingsDigest());
}

} // namespace content
