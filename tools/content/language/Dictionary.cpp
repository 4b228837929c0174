/*
 * Ranks the readings of the common characters by frequency, each with an example word where one
 * shows it clearly, and answers how words are read. rankedEntries joins the readings of each
 * character with what usagesOfReadings gathers from the dictionary's words. The lists are built at
 * the first call and kept for the whole run.
 */
#include "language/Dictionary.h"

#include "language/OpenData.h"
#include "language/Phrase.h"

namespace content {
namespace {

// What the words tell of one character with one reading: their summed frequency, and the first fit
// example.
struct Usage {
    qint64 frequency = 0;
    QString word;
};

const QHash<QString, QList<QStringList>>& allReadingsOfWords() {
    static const auto readings = [] {
        QHash<QString, QList<QStringList>> byWord;
        // The dictionary may list a word several times with different readings, so each text keeps
        // a list of them.
        for (const ListedWord& word : listedWords())
            byWord[word.text] << word.syllables;
        return byWord;
    }();
    return readings;
}

QHash<std::pair<QChar, QString>, Usage> usagesOfReadings() {
    QSet<QChar> common;
    for (const CommonCharacter& entry : commonCharacters())
        common << entry.character;
    QSet<QString> unfit;
    for (const Row& row : readTable("unfit_words.tsv", "word"))
        unfit << row["word"];

    QHash<std::pair<QChar, QString>, Usage> usages;
    for (const ListedWord& word : listedWords()) {
        // The table of unfit words may also name a single character, which rules out every word
        // that has it.
        const bool isFit = word.isPlain && common.contains(word.text[0]) && common.contains(word.text[1]) &&
                           !unfit.contains(word.text) && !unfit.contains(word.text[0]) &&
                           !unfit.contains(word.text[1]);
        for (const int i : {0, 1}) {
            Usage& usage = usages[{word.text[i], word.syllables[i]}];
            // Unfit words count here as well. The frequency belongs to the text alone, so 好吃 adds
            // its full count to both hǎo and hào of 好.
            usage.frequency += word.frequency;
            // listedWords puts the most frequent first, so the first word that passes is the most
            // frequent fit one. readsAs turns down words whose readings disagree about this
            // character.
            if (isFit && usage.word.isEmpty() &&
                readsAs(word.text, readingsOfWord(word.text), word.text[i], word.syllables[i]))
                usage.word = word.text;
        }
    }
    return usages;
}

QList<DictionaryEntry> rankedEntries() {
    const auto usages = usagesOfReadings();
    QList<std::pair<qint64, DictionaryEntry>> weighted;
    for (const CommonCharacter& common : commonCharacters()) {
        const QStringList readings = readingsOf(common.character);
        const qint64 whole = frequencyOf(common.character);
        for (const QString& reading : readings) {
            const Usage usage = usages[{common.character, reading}];
            const bool isMain = reading == readings.first();
            if (isMain || !usage.word.isEmpty())
                weighted.append({isMain ? whole : std::min(usage.frequency, whole),
                                 {common.character, reading, usage.word}});
        }
    }
    std::ranges::stable_sort(weighted, std::greater(), [](const auto& entry) { return entry.first; });

    QList<DictionaryEntry> entries;
    for (const auto& [weight, entry] : weighted)
        entries << entry;
    return entries;
}

} // namespace

bool readsAlike(const QString& given, const QString& wanted) {
    const Syllable listed = Syllable::parse(given);
    const Syllable reading = Syllable::parse(wanted);
    // This does not carry over from pair to pair: the third and the fourth tone each agree with
    // the neutral one, but not with each other.
    return listed == reading || (listed.letters == reading.letters &&
                                 (listed.tone == kNeutralTone || reading.tone == kNeutralTone));
}

bool readsAs(const QString& word, const QList<QStringList>& readings, QChar character,
             const QString& syllable) {
    const auto agrees = [&](const QString& given) { return readsAlike(given, syllable); };
    // all_of is true for an empty list, so a word that the dictionary lacks has to be turned down
    // first.
    return !readings.isEmpty() && std::ranges::all_of(readings, [&](const QStringList& reading) {
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (word[i] == character && !agrees(reading.value(i)))
                return false;
        }
        return true;
    });
}

QList<QStringList> readingsOfWord(const QString& word) {
    return allReadingsOfWords().value(word);
}

const QList<DictionaryEntry>& dictionaryEntries() {
    static const QList<DictionaryEntry> entries = rankedEntries();
    return entries;
}

const QList<Syllable>& dictionarySyllables() {
    static const QList<Syllable> syllables = [] {
        // The map keeps one syllable for each digit form and returns them in the order of those
        // forms.
        QMap<QString, Syllable> byDigitForm;
        for (const CommonCharacter& common : commonCharacters()) {
            for (const QString& reading : readingsOf(common.character))
                byDigitForm[Syllable::parse(reading).digitForm()] = Syllable::parse(reading);
        }
        return byDigitForm.values();
    }();
    return syllables;
}

} // namespace content
