// A text of several lines, spoken or sung, as one MP3 with the time of every character.
#pragma once

#include "language/Phrase.h"
#include "sound/Music.h"

namespace content {

struct RecitalLine {
    Phrase phrase;
    QList<Note> melody; ///< One note for each character; empty for a spoken line.
};

struct Recital {
    QByteArray mp3;
    /// For each line: when each character begins, in milliseconds, and then when the last ends.
    QList<QList<int>> times;
};

/// Every line begins on a whole second, because the player follows its audio in whole seconds. Cached.
Recital recite(const QList<RecitalLine>& lines);

} // namespace content
