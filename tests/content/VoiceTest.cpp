/*
 * Judges the voice and the music by measuring their sound. toneHeardIn cuts a syllable into
 * overlapping frames, asks pitchAt for the pitch of each and names the tone from the start, middle
 * and end of the curve. One test applies this to the whole archive of syllables, another to the
 * parts of a spoken sentence, cut at the times that speak() reports. The last one measures the
 * level and the peak of the music and effects.
 */
#include "sound/Voice.h"
#include "BuiltContent.h"
#include "base/Files.h"
#include "platform/io/Zip.h"

#include <gmock/gmock.h>

using namespace content;

namespace {

// The pitch of one frame in semitones above the floor, by the YIN method, which the voice does not use.
std::optional<double> pitchAt(const float* frame) {
    // A frame must hold at least 630 samples, the window and the longest lag together; toneHeardIn
    // passes 640.
    constexpr int kWindow = 330;
    constexpr int kLongestLag = 300;
    constexpr int kShortestLag = 80;
    double sum = 0;
    std::pair<double, int> best{0.25, 0};
    // Lags below the shortest one cannot win, but they must be summed, since each score is
    // measured against the mean of all lags so far.
    for (int lag = 1; lag <= kLongestLag; ++lag) {
        float difference = 0;
        for (int i = 0; i < kWindow; i += 3)
            difference += (frame[i] - frame[i + lag]) * (frame[i] - frame[i + lag]);
        sum += difference;
        // The difference divided by the mean difference up to this lag: close to 0 at a period.
        // The small addend avoids 0/0 in silence, which then scores 0 and seems to have a pitch,
        // so the caller must check the loudness.
        const double score = difference * lag / (sum + 1e-9);
        // Only a score below 0.25 counts as a pitch. Once one is found, the search ends a fifth
        // beyond it: with a best lag of 100 it stops long before 200, where the doubled period
        // would score as well.
        if (lag >= kShortestLag && score < best.first)
            best = {score, lag};
        else if (best.second > 0 && lag > best.second * 1.2)
            break;
    }
    // Halving the lag adds 12 semitones. Without a lag there is no pitch.
    return best.second ? std::optional(12 * std::log2(kSampleRate / kFloorHz / best.second)) : std::nullopt;
}

// The tone that a listener would name; 0 for none of the four.
int toneHeardIn(std::span<const float> sound) {
    constexpr size_t kFrame = 640;
    std::vector<double> pitches;
    for (size_t at = 0; at + kFrame < sound.size(); at += samplesIn(25)) {
        if (const auto pitch = pitchAt(&sound[at]); pitch && rmsOf(sound.subspan(at, kFrame)) > 0.02)
            pitches.push_back(*pitch);
    }
    if (pitches.size() < 6)
        return 0;
    // The second and the last but one are used, as the outermost frames may catch the edge of the
    // sound.
    const double start = pitches[1];
    const double middle = pitches[pitches.size() / 2];
    const double end = pitches[pitches.size() - 2];
    if (std::min({start, middle, end}) > 9.5 && std::abs(start - end) < 1)
        return 1;
    // Starting at 5, passing 6 and ending at 10 is tone 2. The start above 3 keeps out a low third
    // tone that ends high.
    if (start > 3 && middle > start - 0.7 && end > start + 3)
        return 2;
    // A dip: 3, 1, 5 is tone 3.
    if (middle < 2 && start > middle + 1.5 && end > middle + 2)
        return 3;
    // A fall by more than 6 from a high start: 12, 9, 3 is tone 4.
    return start > 10 && middle < start && end < start - 6 ? 4 : 0;
}

} // namespace

TEST(Voice, GivesTheSyllablesOfTheArchiveTheirTones) {
    const auto archive = Zip::open(appPath("data/py_snd.zip"));
    QStringList wrong;
    int toned = 0;
    for (const QString& name : archive->names()) {
        const int tone = Syllable::parse(name.section('.', 0, 0)).tone;
        // The neutral tone is neither counted nor judged, since toneHeardIn has no name for it.
        toned += tone != kNeutralTone;
        if (tone != kNeutralTone && toneHeardIn(decoded(*archive->read(name))) != tone)
            wrong << name;
    }
    RecordProperty("wrong",
                   QString("%1 of %2: %3").arg(wrong.size()).arg(toned).arg(wrong.join(' ')).toStdString());
    EXPECT_GE(toned, 1600);
    // Of 1600 toned syllables, 32 may be misheard.
    EXPECT_LE(wrong.size(), toned * 0.02) << wrong.join(' ').toStdString();
}

TEST(Voice, TellsWhenEachCharacterSounds) {
    const Speech speech = speak("你好，猫！", "nǐ hǎo māo");
    // One time for each of the three characters and one for the end; punctuation has none.
    ASSERT_EQ(speech.times.size(), 4);
    const auto part = [&](int fromMs, int toMs) {
        return std::span(speech.sound).subspan(samplesIn(fromMs), samplesIn(toMs - fromMs));
    };
    // 你 is written with the third tone but spoken with the second, because another third tone
    // follows.
    EXPECT_EQ(toneHeardIn(part(speech.times[0], speech.times[1])), 2);
    EXPECT_EQ(toneHeardIn(part(speech.times[1], speech.times[2])), 3);
    EXPECT_EQ(toneHeardIn(part(speech.times[2], speech.times[3])), 1);
    EXPECT_EQ(rmsOf(part(speech.times[2] - 200, speech.times[2])), 0) << "the comma's pause";
}

TEST(Music, IsLevelAndNeverClips) {
    for (const char* name :
         {"bg/bg", "bg/hd_bg", "effect/torchOpen", "effect/touch", "effect/select", "effect/error",
          "effect/right", "effect/gold", "effect/dao", "effect/great", "effect/tishi", "effect/wrongSou01"}) {
        const Pcm sound = decoded(readFile(appPath(QString("data/sound/%1.mp3").arg(name))));
        // The largest value of an empty range is undefined, so an empty sound ends the test here.
        ASSERT_FALSE(sound.empty()) << name;
        EXPECT_NEAR(rmsOf(sound), 0.1, 0.02) << name;
        EXPECT_LT(std::ranges::max(sound), 0.98) << name;
    }
}
