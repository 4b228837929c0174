// Readers of the installed packages of language data. The slow ones keep their result in the cache.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QStringList>

namespace content {

struct CommonCharacter {
    QChar character;
    int number = 0;       ///< In the national table of standard characters, from 1.
    QStringList readings; ///< Tone-marked, the usual one first.
};

struct ListedWord {
    QString text;
    QStringList syllables; ///< Tone-marked.
    int frequency = 0;
    bool isPlain = true; ///< No name, and nothing in its meaning that a kindergarten would avoid.
};

/// The 3,500 characters of the table's first level.
const QList<CommonCharacter>& commonCharacters();
/// The dictionary's words of two characters, the most frequent first.
const QList<ListedWord>& listedWords();
/// Whether the dictionary or the frequency list knows this pair of characters.
bool isKnownWord(const QString& pair);
/// The character's reading in the word as the mainland reads it, after the second pinyin source: its
/// reading of the word where it lists one, or else its usual reading of the character. Empty if it has
/// neither.
QString mainlandReading(const QString& word, qsizetype index);
/// How often the character occurs in the frequency list's corpus.
qint64 frequencyOf(QChar character);
/// The character itself when the package lists it under no radical, as with 刀.
QString radicalOf(QChar character);
/// One letter for the kind of each stroke.
QString strokeCodesOf(QChar character);
/// A file of classical texts without its colour codes and white space.
QString classicalTexts(const QString& name);

/// Changes whenever the pinned npm packages do.
const QByteArray& packagesDigest();

} // namespace content
