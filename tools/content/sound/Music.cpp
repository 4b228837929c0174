/*
 * Reads tunes from a short notation and plays them with FluidSynth. Notes become a sorted list of
 * key events, and play() alternates between rendering sound up to the next event and sending that
 * event to the synthesiser. The length of the sound so far serves as the clock. After the last
 * event the notes get time to ring out.
 */
#include "sound/Music.h"

#include "base/ContentError.h"

#include <QRegularExpression>

#include <fluidsynth.h>

#include <mutex>

namespace content {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int kRingOut = samplesIn(1500);
// The share of its time for which a key is held.
constexpr double kHeld = 0.95;

// The order of the members is the order of sorting. At the same sample a release, with velocity 0,
// comes before a strike, so a key can be let go and struck again at once.
struct KeyEvent {
    int at;
    int velocity; // 0 lets the key go.
    int channel;
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

int keyOf(const QString& name) {
    static const QRegularExpression form("^([A-G])(#?)([1-7])$");
    const QRegularExpressionMatch match = form.match(name);
    if (!match.hasMatch())
        throw ContentError(QString("\"%1\" is not a note").arg(name));
    // The place of a letter in the string is its distance from C in semitones, with dots for the
    // black keys. F#4 is 5 + 1 + 12 * 5 = 66, and A4 is 69.
    const qsizetype step = QStringView(u"C.D.EF.G.A.B").indexOf(match.captured(1)) + match.capturedLength(2);
    return int(step) + 12 * (match.captured(3).toInt() + 1);
}

std::vector<KeyEvent> eventsOf(const QList<Track>& tracks) {
    std::vector<KeyEvent> events;
    for (int channel = 0; channel < tracks.size(); ++channel) {
        const Track& track = tracks[channel];
        double time = 0;
        // The time stays in fractional milliseconds and is rounded to samples for each event, so
        // errors do not add up. Two beats of 80 ms are released after 152 ms. A rest has no keys
        // but still moves the time on.
        for (const Note& note : track.notes) {
            const double length = note.beats * track.beatMs;
            for (const int key : note.keys) {
                events.push_back({samplesIn(time), track.velocity, channel, key});
                events.push_back({samplesIn(time + kHeld * length), 0, channel, key});
            }
            time += length;
        }
    }
    std::ranges::sort(events);
    return events;
}

void renderUntil(fluid_synth_t* synth, Pcm& sound, size_t end) {
    // `end` must not lie before the end of the sound, since the difference is unsigned; the sorted
    // events see to that.
    Pcm left(end - sound.size());
    Pcm right(left.size());
    fluid_synth_write_float(synth, int(left.size()), left.data(), 0, 1, right.data(), 0, 1);
    // Kept from before the first mix, so that both channels land on the same samples.
    const size_t at = sound.size();
    mixInto(sound, left, at);
    mixInto(sound, right, at);
}

} // namespace

// Counts rests, but not the ringing that play() adds.
double Track::lengthMs() const {
    double beats = 0;
    for (const Note& note : notes)
        beats += note.beats;
    return beats * beatMs;
}

QDataStream& operator<<(QDataStream& out, const Track& track) {
    // The number of notes goes before them, so that tracks written one after another stay
    // distinct.
    out << track.instrument << track.velocity << track.beatMs << track.notes.size();
    for (const Note& note : track.notes)
        out << note.keys << note.beats;
    return out;
}

QList<Note> parseNotes(const QString& text) {
    QList<Note> notes;
    // "C6+E6:6" is two keys for six beats, and "-:2" a rest of two. A bar line is removed without
    // leaving a blank, so it needs one beside it.
    for (const QString& token : QString(text).remove('|').split(' ', Qt::SkipEmptyParts)) {
        Note& note = notes.emplace_back();
        if (token.contains(':'))
            note.beats = token.section(':', 1).toDouble();
        // Written this way round, the test also refuses NaN. A length that is not a number reads
        // as 0.
        if (!(note.beats > 0))
            throw ContentError(QString("\"%1\" has no length").arg(token));
        for (const QString& name : token.section(':', 0, 0).split('+')) {
            if (name != "-")
                note.keys << keyOf(name);
        }
    }
    return notes;
}

Pcm play(const QList<Track>& tracks) {
    // The library's synthesisers share their tables and samples.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);

    // Declared before the synthesiser, which uses the settings and so has to be destroyed first.
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    // Loads the samples of the chosen instruments instead of the whole sound font.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    const int font = fluid_synth_sfload(synth.get(), kSoundFont, 0);
    if (font == FLUID_FAILED)
        throw ContentError(QString("cannot read %1").arg(kSoundFont));
    for (int channel = 0; channel < tracks.size(); ++channel) {
        if (fluid_synth_program_select(synth.get(), channel, font, 0, tracks[channel].instrument) != FLUID_OK)
            throw ContentError(QString("there is no instrument %1").arg(tracks[channel].instrument));
    }

    Pcm sound;
    for (const KeyEvent& event : eventsOf(tracks)) {
        renderUntil(synth.get(), sound, event.at);
        // A velocity of 0 makes this a release.
        fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    }
    renderUntil(synth.get(), sound, sound.size() + kRingOut);
    return sound;
}

} // namespace content
