// A song, rhyme, story, poem, verse or classic, from content/media.tsv and content/lines.tsv.
#pragma once

#include "language/Phrase.h"
#include "sound/Music.h"

namespace content {

/// In the order of the player's media folders.
enum class MediaClass { Song, Classic, Poem, Rhyme, Verse, Story };
enum class MediaForm { Plain, Enciphered, SecondServer, TextOnly };

struct MediaLine {
    Phrase phrase;
    QString picture;    ///< May be empty.
    QList<Note> melody; ///< Empty for a spoken line.
    Row row;
};

struct MediaItem {
    int id = 0;
    MediaClass mediaClass = MediaClass::Song;
    MediaForm form = MediaForm::Plain;
    Phrase title;
    Phrase author; ///< Empty for our own writing.
    QString cover; ///< May be empty.
    QList<MediaLine> lines;
    Row row;

    /// What its files are called, and where they lie below the app root folder, without an extension.
    QString fileName() const;
    QString filePath() const;
    /// Its id as a lesson's reading. The player looks both kinds up by number, so they must not meet.
    int readingId() const;
    /// The title, the author if there is one, and the lines: all that is heard and subtitled.
    QList<MediaLine> performance() const;
    /// The lines as one phrase.
    Phrase body() const;
};

QList<MediaItem> mediaItemsFrom(const Table& items, const Table& lines);

} // namespace content
