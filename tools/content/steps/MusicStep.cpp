// The background loops and the effects of content/music.tsv, all at one loudness.
#include "base/Cache.h"
#include "sound/Music.h"
#include "steps/Steps.h"

namespace content {
namespace {

// The order matches the list given to row.choice in makeMusic, whose result is cast to Kind.
enum Kind { Effect, Loop };

constexpr float kLevel = 0.1f;
constexpr double kMinuteMs = 60'000;

struct Piece {
    Kind kind = Effect;
    QList<Track> tracks;
    Row row;
};

// What rings on past the end is heard over the beginning.
Pcm looped(const Pcm& sound, double lengthMs) {
    Pcm loop(samplesIn(lengthMs));
    // With a loop of 4 samples and a sound of 6, samples 4 and 5 are added to samples 0 and 1. A
    // shorter sound leaves silence at the loop's end.
    for (size_t i = 0; i < sound.size(); ++i)
        loop[i % loop.size()] += sound[i];
    return loop;
}

// Screens wait for the end of some effects, so the inaudible tail goes.
Pcm trimmed(Pcm sound) {
    constexpr float kAudible = 0.03f;
    constexpr size_t kFade = samplesIn(40);
    const float peak = std::ranges::max(sound);
    // The test looks at the sample 40 ms before the end, so that much quiet tail remains for the
    // fade, which brings the very last sample to 0.
    while (sound.size() > kFade && std::abs(sound[sound.size() - kFade]) < kAudible * peak)
        sound.pop_back();
    for (size_t i = 0; i < kFade; ++i)
        sound[sound.size() - 1 - i] *= float(i) / kFade;
    return sound;
}

QByteArray mp3Of(const Piece& piece) {
    // The key holds the kind and the tracks, but not kLevel or the trimming constants: changing
    // those leaves it the same.
    return cachedBytes("music-1", serialised(int(piece.kind), piece.tracks), [&] {
        const Pcm played = play(piece.tracks);
        // The first track can stand for all, because makeMusic rejects a loop whose tracks differ
        // in length.
        const Pcm sound =
            piece.kind == Loop ? looped(played, piece.tracks.first().lengthMs()) : trimmed(played);
        Pcm levelled;
        mixInto(levelled, sound, 0, gainFor(sound, kLevel));
        return encodeMp3(levelled);
    });
}

Track trackFrom(const Row& row) {
    if (row.number("tempo") <= 0)
        row.fail("the tempo must be above 0");
    // A tempo of 120 gives 500 ms.
    return {row.number("instrument"), row.number("velocity"), kMinuteMs / row.number("tempo"),
            row.blame([&] { return parseNotes(row.required("notes")); })};
}

} // namespace

void makeMusic(Build& build) {
    QMap<QString, Piece> pieces;
    for (const Row& row : readTable("music.tsv")) {
        Piece& piece = pieces[row.required("path")];
        // Rows with the same path add up to one piece: the old tracks are read and extended before
        // the assignment, while kind and row come from the latest row.
        piece = {Kind(row.choice("kind", {"effect", "loop"})), piece.tracks << trackFrom(row), row};
        if (piece.kind == Loop &&
            !qFuzzyCompare(piece.tracks.last().lengthMs(), piece.tracks.first().lengthMs()))
            row.fail("the tracks of a loop must be of one length");
    }
    for (const Piece& piece : pieces)
        piece.row.blame([&] { build.output.app(piece.row["path"], mp3Of(piece)); });
}

} // namespace content
