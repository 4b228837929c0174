/*
 * Turns lines of text into one recording. recite() first makes a Script of each line, by
 * speechOf() or from the melody, and uses the scripts in its cache key. performed() then speaks
 * them one after another into a shared buffer, collects the times, and lays a single accompaniment
 * track under the whole. Times and positions count from the start of the recording.
 */
#include "sound/Recital.h"

#include "base/Cache.h"
#include "sound/Voice.h"

#include <cmath>

namespace content {

QDataStream& operator<<(QDataStream& out, const Recital& recital) {
    return out << recital.mp3 << recital.times;
}

QDataStream& operator>>(QDataStream& in, Recital& recital) {
    return in >> recital.mp3 >> recital.times;
}

namespace {

constexpr int kSecond = 1000;
constexpr int kShortestBreathMs = 300;
constexpr int kSongBeatMs = 500;
// The rest of a note is left for the next consonant.
constexpr int kConsonantRoomMs = 110;
constexpr double kLongestSungShare = 0.8;

constexpr int kOctave = 12;
constexpr int kCelesta = 8;
constexpr int kAccompanimentVelocity = 70;
constexpr float kAccompanimentLevel = 0.03f;

// A man's voice sings an octave below the written note.
double semitonesOf(int key) {
    constexpr int kConcertKey = 69;
    constexpr double kConcertHz = 440;
    // Semitones above kFloorHz. Key 69 is sung at 220 Hz and so gives 12 * log2(220 / kFloorHz).
    return key - kOctave - kConcertKey + kOctave * std::log2(kConcertHz / kFloorHz);
}

Script scriptOf(const RecitalLine& line) {
    if (line.melody.isEmpty())
        return speechOf(line.phrase);
    Script script;
    for (qsizetype i = 0; i < line.melody.size(); ++i) {
        // A sung note needs a key, so a melody here must have no rests; of a chord the first key
        // is sung.
        const double pitch = semitonesOf(line.melody[i].keys.first());
        const int length = int(line.melody[i].beats * kSongBeatMs);
        // Of a 500 ms note min(390, 400) = 390 ms are voiced, and of 1000 ms 800. At 125 ms the
        // consonant's room would leave just 15, so half the note, 62, is voiced instead.
        script << Utterance{.letters = Syllable::parse(line.phrase.syllables[i]).letters,
                            .contour = {{0, pitch - 0.5}, {0.15, pitch}, {1, pitch}},
                            .voicedMs = std::max(length / 2, std::min(length - kConsonantRoomMs,
                                                                      int(length * kLongestSungShare))),
                            .beatMs = length};
    }
    return script;
}

// Doubles the melody an octave above the written notes.
void accompany(Track& track, const QList<Note>& melody, int startMs) {
    // The rest reaches from the track's present end to this line's first note, across any spoken
    // lines between. Dividing by kSongBeatMs gives beats because performed() sets the track to
    // that same beat.
    track.notes << Note{{}, (startMs + kSongLeadMs - track.lengthMs()) / kSongBeatMs};
    for (const Note& note : melody)
        track.notes << Note{{note.keys.first() + kOctave}, note.beats};
}

Recital performed(const QList<RecitalLine>& lines, const QList<Script>& scripts) {
    Recital recital;
    Pcm sound;
    Track accompaniment{kCelesta, kAccompanimentVelocity, kSongBeatMs};
    int startMs = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Speech speech = speak(scripts[i]);
        mixInto(sound, speech.sound, samplesIn(startMs));
        for (int& time : speech.times)
            time += startMs;
        recital.times << speech.times;

        int freeMs = speech.times.last() + kShortestBreathMs;
        if (!lines[i].melody.isEmpty()) {
            accompany(accompaniment, lines[i].melody, startMs);
            freeMs = int(std::lround(accompaniment.lengthMs())) - kSongLeadMs;
        }
        // Rounds up to a whole second: 4100 becomes 5000, while 4000 stays.
        startMs = (freeMs + kSecond - 1) / kSecond * kSecond;
    }
    if (!accompaniment.notes.isEmpty()) {
        const Pcm music = play({accompaniment});
        mixInto(sound, music, 0, gainFor(music, kAccompanimentLevel));
    }
    // Pads the end, but does not cut a sound that rings on for longer.
    sound.resize(std::max<size_t>(sound.size(), samplesIn(startMs + kShortestBreathMs)));
    recital.mp3 = encodeMp3(sound);
    return recital;
}

} // namespace

Recital recite(const QList<RecitalLine>& lines) {
    QList<Script> scripts;
    for (const RecitalLine& line : lines)
        scripts << scriptOf(line);
    return cached("recital-1", serialised(voiceDigest(), scripts), [&] { return performed(lines, scripts); });
}

} // namespace content
