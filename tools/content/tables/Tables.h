// The tables of content/ that more than one step needs, read once and checked against each other.
#pragma once

#include "language/Phrase.h"
#include "tables/MediaItem.h"

namespace content {

struct Character {
    QChar character;
    int id = 0; ///< Names its pack. The number in the national table, so it outlasts any edit.
    QStringList readings;
    Phrase word;
    Phrase sentence;
    QString picture;
    QString distractors;
    QString story;
    Row row;
};

struct Word {
    Phrase phrase;
    QString picture; ///< May be empty.
    Row row;
};

struct Tables {
    static Tables read();

    bool hasCard(QChar character) const;
    /// These throw ContentError for what is not listed.
    const Word& word(const QString& text) const;
    const MediaItem& mediaItem(const QString& title) const;
    QString siteSetting(const QString& name) const;

    QList<Character> characters;
    QList<Word> words;
    QList<MediaItem> media;
    Table pinyin;
    Table lessons;
    Table site;
};

/// Throws ContentError, naming the row, when it is at fault.
Character characterFrom(const Row& row);

/// The characters that a story names as parts: quoted alone ("“木”") or as a radical ("木字旁", "草字头").
QString partsNamedIn(const QString& story);

/// A course must not teach a character before a part that its story names, when it teaches that part
/// at all. Throws ContentError at the lesson that comes too early. `lessons` are those of one course.
void checkTeachingOrder(const Tables& tables, const QList<Row>& lessons);

} // namespace content
