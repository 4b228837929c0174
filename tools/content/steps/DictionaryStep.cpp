// The dictionary: characters by reading, with a word each, and the syllables that have characters.
#include "language/Dictionary.h"
#include "language/OpenData.h"
#include "language/Phrase.h"
#include "steps/Steps.h"

#include <ranges>

namespace content {
namespace {

struct Choice {
    QString word;
    Row row;
    bool hasOwnPinyin = false; ///< Our table gave the word's pinyin, which holds over the dictionary's.
};

using Choices = QHash<std::pair<QChar, QString>, Choice>;

// A word chosen for children beats the most frequent one: first those of the dictionary's own table, then
// the words of the cards and of the lessons.
Choices chosenWords(const Tables& tables) {
    Choices chosen;
    for (const Row& row : readTable("dictionary_words.tsv")) {
        const QString reading = row.blame([&] { return Syllable::parse(row.required("reading")).marked(); });
        const QChar character = row.character("character");
        const QString word = row["word"];
        if (!word.isEmpty() && !row["pinyin"].isEmpty()) {
            // A word that the dictionary lacks (一棵树), or reads the character otherwise in one place
            // (数数).
            const Phrase phrase = Phrase::fromRow(row, "word", "pinyin");
            if (!std::ranges::any_of(std::views::iota(qsizetype(0), word.size()), [&](qsizetype i) {
                    return word[i] == character && readsAlike(phrase.syllables[i], reading);
                }))
                row.fail(QString("\"%1\" does not read %2 as %3").arg(word, row["character"], reading));
        } else if (!word.isEmpty() && (!word.contains(character) || readingsOfWord(word).isEmpty())) {
            row.fail(QString("the dictionary has no word \"%1\" of %2: give its pinyin")
                         .arg(word, row["character"]));
        }
        chosen[{character, reading}] = {word, row, !row["pinyin"].isEmpty()};
    }
    for (const Character& entry : tables.characters) {
        const Phrase& word = entry.word;
        const std::pair key{entry.character, word.syllables[word.text.indexOf(entry.character)]};
        if (!chosen.contains(key))
            chosen.insert(key, {word.text, entry.row});
    }
    for (const Word& word : tables.words) {
        const QString characters = hanOf(word.phrase.text);
        for (qsizetype i = 0; i < characters.size(); ++i) {
            if (const std::pair key{characters[i], word.phrase.syllables[i]}; !chosen.contains(key))
                chosen.insert(key, {word.phrase.text, word.row});
        }
    }
    return chosen;
}

// The word must read the character so wherever the dictionary lists it. One that the dictionary lacks
// (小手) comes from a table of ours whose own pinyin gave its reading.
QString faultOf(const DictionaryEntry& entry, const QString& word) {
    const QList<QStringList> readings = readingsOfWord(word);
    if (readings.isEmpty() || readsAs(word, readings, entry.character, entry.reading))
        return {};
    return QString("the dictionary reads %1 in \"%2\" otherwise than %3")
        .arg(entry.character)
        .arg(word, entry.reading);
}

// The dictionary keeps some readings of Taiwan (丝柏 sī bó), so a word that it picks by itself for a
// character of several readings must also read so on the mainland. A word of our tables was read by hand.
QString mainlandFaultOf(const DictionaryEntry& entry, const QString& word) {
    if (word.isEmpty() || readingsOf(entry.character).size() < 2)
        return {};
    const QString mainland = mainlandReading(word, word.indexOf(entry.character));
    if (mainland.isEmpty() || readsAlike(mainland, entry.reading))
        return {};
    return QString("the mainland reads %1 in \"%2\" as %3, not %4: choose a word in "
                   "content/dictionary_words.tsv")
        .arg(entry.character)
        .arg(word, mainland, entry.reading);
}

} // namespace

void makeDictionary(Build& build) {
    const Choices chosen = chosenWords(build.tables);
    QMap<QString, QString> toned;
    // One word for two readings of a character would teach one of them wrongly.
    QHash<std::pair<QChar, QString>, QString> shown;
    for (const DictionaryEntry& entry : dictionaryEntries()) {
        const Syllable syllable = Syllable::parse(entry.reading);
        const auto choice = chosen.find({entry.character, entry.reading});
        const QString word = choice == chosen.end() ? entry.word : choice->word;
        // A second reading is listed only with a word.
        if (word.isEmpty() && entry.reading != readingsOf(entry.character).first())
            continue;
        const bool isOwnReading = choice != chosen.end() && choice->hasOwnPinyin;
        if (const QString fault = isOwnReading ? QString() : faultOf(entry, word); !fault.isEmpty()) {
            if (choice == chosen.end())
                throw ContentError(fault);
            choice->row.fail(fault);
        }
        if (const QString fault = mainlandFaultOf(entry, word); !fault.isEmpty() && choice == chosen.end())
            throw ContentError(fault);
        if (const QString other = shown.value({entry.character, word}); !word.isEmpty() && !other.isEmpty()) {
            const QString fault =
                QString("\"%1\" shows %2 as %3 and as %4").arg(word, entry.character, other, entry.reading);
            if (choice == chosen.end())
                throw ContentError(fault);
            choice->row.fail(fault);
        }
        shown[{entry.character, word}] = entry.reading;
        build.dictionary.insert("zi", {entry.character, entry.reading, word, syllable.digitForm()});
        if (syllable.tone != kNeutralTone)
            toned[syllable.digitForm()] = entry.reading;
    }
    for (const auto& [digitForm, reading] : toned.asKeyValueRange())
        build.dictionary.insert("py", {digitForm, reading});
}

} // namespace content
