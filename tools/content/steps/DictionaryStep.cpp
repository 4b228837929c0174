// The dictionary: characters by reading, with a word each, and the syllables that have characters.
#include "language/Dictionary.h"
#include "steps/Steps.h"

namespace content {
namespace {

// A word chosen for children beats the most frequent one.
QHash<std::pair<QChar, QString>, QString> chosenWords(const Tables& tables) {
    QHash<std::pair<QChar, QString>, QString> chosen;
    for (const Character& entry : tables.characters) {
        const Phrase& word = entry.word;
        chosen[{entry.character, word.syllables[word.text.indexOf(entry.character)]}] = word.text;
    }
    for (const Word& word : tables.words) {
        const QString characters = hanOf(word.phrase.text);
        for (qsizetype i = 0; i < characters.size(); ++i) {
            QString& choice = chosen[{characters[i], word.phrase.syllables[i]}];
            choice = choice.isEmpty() ? word.phrase.text : choice;
        }
    }
    return chosen;
}

} // namespace

void makeDictionary(Build& build) {
    const auto chosen = chosenWords(build.tables);
    QMap<QString, QString> toned;
    for (const auto& [character, reading, word] : dictionaryEntries()) {
        const Syllable syllable = Syllable::parse(reading);
        build.dictionary.insert(
            "zi", {character, reading, chosen.value({character, reading}, word), syllable.digitForm()});
        if (syllable.tone != kNeutralTone)
            toned[syllable.digitForm()] = reading;
    }
    for (const auto& [digitForm, reading] : toned.asKeyValueRange())
        build.dictionary.insert("py", {digitForm, reading});
}

} // namespace content
