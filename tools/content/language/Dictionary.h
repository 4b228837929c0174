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

/// Every reading of a common character, each once, in alphabetical order and then by tone.
const QList<Syllable>& dictionarySyllables();

} // namespace content
