// The readings of the common characters as the finder lists them, and the syllables that they use.
#pragma once

#include "language/Syllable.h"

namespace content {

struct DictionaryEntry {
    QChar character;
    QString reading;
    QString word; ///< Empty when no plain word has the character with this reading.
};

/// The more frequent first, and a character's main reading before its others. Readings that no word
/// uses are left out.
const QList<DictionaryEntry>& dictionaryEntries();

/// Whether the syllables are alike, or one of them is the other read lightly.
bool readsAlike(const QString& given, const QString& wanted);
/// Whether each of the readings that the dictionary gives a word (one syllable a character) reads the
/// character so wherever it stands, or the same syllable lightly. 好吃 is read hǎo chī and hào chī, and so
/// shows no reading of 好.
bool readsAs(const QString& word, const QList<QStringList>& readings, QChar character,
             const QString& syllable);
/// The dictionary's readings of a word of two characters; empty when it lacks the word.
QList<QStringList> readingsOfWord(const QString& word);

/// Every reading of a common character, each once, in alphabetical order and then by tone.
const QList<Syllable>& dictionarySyllables();

} // namespace content
