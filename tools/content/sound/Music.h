// Plays our own note lists on the instruments of the General MIDI sound font.
#pragma once

#include "sound/Pcm.h"

#include <QDataStream>
#include <QList>

namespace content {

struct Note {
    QList<int> keys; ///< MIDI numbers: none for a rest, several for a chord.
    double beats = 1;
};

struct Track {
    int instrument = 0; ///< General MIDI program, from 0.
    int velocity = 80;
    double beatMs = 500;
    QList<Note> notes;

    double lengthMs() const;
};

QDataStream& operator<<(QDataStream& out, const Track& track);

/// Notes are separated by blanks: "C4" lasts a beat, "F#5:0.5" half of one, "C4+E4:2" is a chord and "-"
/// a rest. A bar line "|" is only for the reader. Throws ContentError.
QList<Note> parseNotes(const QString& text);

/// The tracks together, until the last note has died away.
Pcm play(const QList<Track>& tracks);

} // namespace content
