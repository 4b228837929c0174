/*
 * Reads language data from system files and npm packages and answers questions about characters
 * and words. The slow readers run through cached(), with a key drawn from their sources, such as a
 * file's size or the digest of the package lock, and the stream operators give their results a
 * form that can be stored. Parsed tables then stay in function statics, so later calls are plain
 * lookups. The readers lean on each other: the word list takes its frequencies and its order from
 * the frequency list.
 */
#include "language/OpenData.h"

#include "base/Cache.h"
#include "base/ContentError.h"
#include "base/Files.h"
#include "base/Table.h"
#include "language/Syllable.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <bzlib.h>

namespace content {

// Reading must name the same fields in the same order as writing, since the stream carries no
// names. A new field has to go into both operators, here and in the pairs below.
QDataStream& operator<<(QDataStream& out, const CommonCharacter& entry) {
    return out << entry.character << entry.number << entry.readings;
}

QDataStream& operator>>(QDataStream& in, CommonCharacter& entry) {
    return in >> entry.character >> entry.number >> entry.readings;
}

QDataStream& operator<<(QDataStream& out, const ListedWord& word) {
    return out << word.text << word.syllables << word.frequency << word.isPlain;
}

QDataStream& operator>>(QDataStream& in, ListedWord& word) {
    return in >> word.text >> word.syllables >> word.frequency >> word.isPlain;
}

namespace {

// Also the length of the list that readCommonCharacters fills by number, so it bounds the index
// there.
constexpr int kCommonCount = 3500;
const QString kUnihanReadings = "/usr/share/unicode/Unihan_Readings.txt.bz2";
const QString kUnihanMappings = "/usr/share/unicode/Unihan_OtherMappings.txt.bz2";
const QString kFrequencyList = "/usr/lib/python3/dist-packages/jieba/dict.txt";
const QString kClassicsFolder = "/usr/share/games/fortunes/";

// Words whose English gloss matches are never picked as examples.
const QString kUnfitMeaning =
    R"(\b(sex|erotic|porn|obscen|lewd|lust|rape|prostitut|whore|brothel|adulter|concubin|mistress|naked|nude|)"
    R"(penis|vagin|genital|testic|sperm|semen|breast|menstr|abortion|kill|murder|slaughter|massacre|suicide|)"
    R"(assassin|behead|corpse|dead|death|die\b|coffin|funeral|tomb|tortur|maltreat|abuse|slave|opium|narcotic|)"
    R"(drug|gambl|casino|drunk|liquor|alcohol|cigar|tobacco|gun|pistol|rifle|bomb|missile|weapon|terror|)"
    R"(prison|bribe|cancer|tumor|idiot|stupid|bastard|slang|vulgar|derog|curse|communis|politic|regime|)"
    R"(variant of|abbr\.|surname))";

QByteArray bunzipped(const QString& path) {
    const std::unique_ptr<BZFILE, decltype(&BZ2_bzclose)> file(BZ2_bzopen(path.toLocal8Bit(), "rb"),
                                                               BZ2_bzclose);
    if (!file)
        throw ContentError("cannot read " + path);
    QByteArray text;
    std::array<char, 1 << 16> block;
    // BZ2_bzread returns how many bytes it has put into the block, and only those are valid; the
    // last block is usually not full.
    for (int count = 0; (count = BZ2_bzread(file.get(), block.data(), block.size())) > 0;)
        text.append(block.data(), count);
    return text;
}

// Takes one field out of a Unihan file, whose lines hold a code point, a field name and a value
// between tabs. Lines without exactly three cells, such as blank ones, are passed over.
QHash<QChar, QString> unihanField(const QByteArray& file, const QByteArray& field) {
    QHash<QChar, QString> values;
    for (const QByteArray& line : file.split('\n')) {
        const QByteArrayList cells = line.split('\t');
        if (cells.size() != 3 || cells[1] != field)
            continue;
        // mid(2) drops the "U+", so U+597D gives 0x597D, which is 好. A code above U+FFFF needs two
        // QChars and cannot be a key, so it is left out.
        if (const uint code = cells[0].mid(2).toUInt(nullptr, 16); !QChar::requiresSurrogates(code))
            values[QChar(code)] = QString::fromUtf8(cells[2]);
    }
    return values;
}

QList<CommonCharacter> readCommonCharacters() {
    const QByteArray readings = bunzipped(kUnihanReadings);
    // This field may hold two readings with a blank between them; only the first is used below.
    const auto usual = unihanField(readings, "kMandarin");
    const auto standard = unihanField(readings, "kTGHZ2013");
    const auto numbers = unihanField(bunzipped(kUnihanMappings), "kTGH");

    // The list has its full length from the start, and each character goes to the place number -
    // 1, so the random order of the hash does not matter.
    QList<CommonCharacter> characters(kCommonCount);
    for (auto entry = numbers.begin(); entry != numbers.end(); ++entry) {
        // The value has the form 2013:25, where the part after the colon is the character's number
        // in the table.
        const int number = entry->section(':', 1).toInt();
        if (number > kCommonCount)
            continue;
        QStringList all;
        // Each reference is a place in the printed dictionary, a colon and a reading; only the
        // reading is kept.
        for (const QString& reference : standard[entry.key()].split(' ', Qt::SkipEmptyParts))
            all << reference.section(':', 1);
        // The usual reading comes first, unless the standard does not know it.
        if (const QString first = usual[entry.key()].section(' ', 0, 0); all.isEmpty() || all.contains(first))
            all.prepend(first);
        // The first of equal readings stays. With hǎo as the usual one and hào, hǎo in the
        // standard, the list is hǎo, hào, hǎo here and ends as hǎo, hào.
        all.removeDuplicates();
        characters[number - 1] = {entry.key(), number, all};
    }
    return characters;
}

// The frequencies of single characters, summed over all words, and of words of two.
const QHash<QString, qint64>& frequencies() {
    static const auto counts = cached("frequencies-1", serialised(QFileInfo(kFrequencyList).size()), [] {
        QHash<QString, qint64> sums;
        for (const QString& line : QString::fromUtf8(readFile(kFrequencyList)).split('\n')) {
            const QString word = line.section(' ', 0, 0);
            const qint64 count = line.section(' ', 1, 1).toLongLong();
            // A line such as "中国 100 ns" adds 100 to both 中 and 国, and a doubled character is
            // counted twice. A word of one character is covered by this loop too.
            for (const QChar character : word)
                sums[character] += count;
            if (word.size() == 2)
                sums[word] = count;
        }
        return sums;
    });
    return counts;
}

QList<ListedWord> readListedWords() {
    // Positions in the array that stands for one entry.
    enum Field { Simplified = 1, Pinyin, Meaning };
    const QByteArray script = readFile(packagePath("cc-cedict/data/all.js"));
    // The data is one object literal in a script, so the text from the first to the last brace is
    // parsed as JSON.
    const qsizetype start = script.indexOf('{');
    const QJsonArray entries =
        QJsonDocument::fromJson(script.mid(start, script.lastIndexOf('}') + 1 - start))["all"].toArray();
    const QRegularExpression unfit(kUnfitMeaning);

    QList<ListedWord> words;
    for (const QJsonValue& entry : entries) {
        const QString text = entry[Simplified].toString();
        // CC-CEDICT writes ü as "u:", so nu:3 becomes nv3 before it is parsed.
        const QString pinyin = entry[Pinyin].toString().replace("u:", "v");
        // Only words of exactly two Han characters with two syllables pass; users of the list
        // index both texts and syllables with 0 and 1 on the strength of this.
        if (text.size() != 2 || hanOf(text) != text || pinyin.count(' ') != 1)
            continue;
        const QString meaning = entry[Meaning].toVariant().toStringList().join(' ');
        // CC-CEDICT writes the pinyin of names with capitals, as in Bei3 jing1, so the test for
        // lower case sorts names out. A word that the frequency list lacks gets 0.
        ListedWord word{
            text, {}, int(frequencies().value(text)), pinyin.isLower() && !meaning.contains(unfit)};
        // Capitals have done their work above and are dropped; the tone digits become marks, hao3
        // turning into hǎo.
        for (const QString& syllable : pinyin.toLower().split(' '))
            word.syllables << Syllable::parse(syllable).marked();
        words << word;
    }
    // Words of equal frequency keep the dictionary's order. usagesOfReadings relies on the falling
    // order when it takes the first fit word as the example.
    std::ranges::stable_sort(words, std::greater(), &ListedWord::frequency);
    return words;
}

// These packages are scripts that carry their data in JSON literals.
QJsonObject embeddedJson(const QString& script, int index) {
    // Piece 0 is the code before the first literal, so literal `index` is piece index + 1, and the
    // text up to the next "')" is its content. An index past the last literal ends in an empty
    // object.
    const QString literal =
        QString::fromUtf8(readFile(packagePath(script))).section("JSON.parse('", index + 1, index + 1);
    return QJsonDocument::fromJson(literal.section("')", 0, 0).toUtf8()).object();
}

QHash<QChar, QString> readRadicals() {
    const QJsonObject groups = embeddedJson("cnchar-radical/cnchar.radical.min.js", 1);
    QHash<QChar, QString> radicals;
    // The keys come sorted, and "*" sorts before any Han character. A character listed there and
    // under a radical therefore ends with that radical, as the later assignment wins.
    for (const QString& radical : groups.keys()) {
        // The group "*" lists the characters that are radicals themselves.
        for (const QChar character : hanOf(groups[radical].toString()))
            radicals[character] = radical == "*" ? QString(character) : radical;
    }
    for (const Row& row : readTable("radical_fixes.tsv", "character")) {
        // A correction that changes nothing is an error, so a row that an update of the package
        // has made needless is noticed and can be removed.
        if (radicals.value(row.character("character")) == row.required("radical"))
            row.fail(QString("the package files %1 so already").arg(row["character"]));
        radicals[row.character("character")] = row["radical"];
    }
    return radicals;
}

// For words, one syllable a character; for characters, the usual reading alone.
struct MainlandReadings {
    QHash<QString, QStringList> words;
    QHash<QChar, QString> characters;
};

QDataStream& operator<<(QDataStream& out, const MainlandReadings& readings) {
    return out << readings.words << readings.characters;
}

QDataStream& operator>>(QDataStream& in, MainlandReadings& readings) {
    return in >> readings.words >> readings.characters;
}

// The package keeps its data in object literals of the script: words with their readings
// (银行: 'yín háng'), and the readings of characters, the usual first ('bǎi bó bò': ['柏']).
MainlandReadings readMainlandReadings() {
    const QString script = QString::fromUtf8(readFile(packagePath("pinyin-pro/dist/index.mjs")));
    const QString syllables = R"(([a-zāáǎàēéěèīíǐìōóǒòūúǔùüǖǘǚǜ ]+))";
    // With (?m) the ^ matches at each line, so a word has to be the first thing on its line. Group
    // 1 is the word and group 2 its reading; in the pattern for characters, group 1 is the reading
    // and group 2 the list of characters.
    const QRegularExpression word(R"((?m)^\s*["']?(\p{Han}{2,})["']?\s*:\s*["'])" + syllables + "[\"']",
                                  QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpression character(R"(["']?)" + syllables + R"(["']?\s*:\s*\[([^\]]*)\])");
    MainlandReadings readings;
    for (const QRegularExpressionMatch& match : word.globalMatch(script)) {
        const QStringList reading = match.captured(2).split(' ', Qt::SkipEmptyParts);
        // Only a reading with as many syllables as the word has characters is kept, since
        // mainlandReading looks syllables up by the character's position. The first entry of a
        // word wins.
        if (reading.size() == match.captured(1).size() && !readings.words.contains(match.captured(1)))
            readings.words[match.captured(1)] = reading;
    }
    for (const QRegularExpressionMatch& match : character.globalMatch(script)) {
        // Of 'bǎi bó bò' this takes bǎi.
        const QString usual = match.captured(1).section(' ', 0, 0, QString::SectionSkipEmpty);
        for (const QChar han : hanOf(match.captured(2))) {
            if (!readings.characters.contains(han))
                readings.characters[han] = usual;
        }
    }
    return readings;
}

} // namespace

const QList<CommonCharacter>& commonCharacters() {
    static const auto characters =
        cached("unihan-1", serialised(QFileInfo(kUnihanReadings).size()), readCommonCharacters);
    return characters;
}

const QList<ListedWord>& listedWords() {
    // The key covers all that the result depends on: the package, the frequency list and the
    // pattern, because isPlain is stored with each word. A further input of readListedWords
    // belongs here as well.
    static const auto words =
        cached("words-1", serialised(packagesDigest(), QFileInfo(kFrequencyList).size(), kUnfitMeaning),
               readListedWords);
    return words;
}

bool isKnownWord(const QString& pair) {
    // The quick lookup comes first; the whole word list is searched only for a pair that the
    // frequency list lacks.
    return frequencies().contains(pair) || std::ranges::count(listedWords(), pair, &ListedWord::text) > 0;
}

QString mainlandReading(const QString& word, qsizetype index) {
    static const MainlandReadings readings = cached("mainland-1", packagesDigest(), readMainlandReadings);
    // A listed word decides alone: an index outside it gives an empty text and does not fall back
    // to the characters.
    if (const auto listed = readings.words.find(word); listed != readings.words.end())
        return listed->value(index);
    // Indexing a QString out of range is not allowed, unlike value(), so the bounds are tested
    // first.
    return index < 0 || index >= word.size() ? QString() : readings.characters.value(word[index]);
}

qint64 frequencyOf(QChar character) {
    return frequencies().value(character);
}

QString radicalOf(QChar character) {
    static const QHash<QChar, QString> radicals = readRadicals();
    return radicals.value(character, character);
}

QString strokeCodesOf(QChar character) {
    static const QJsonObject codes = embeddedJson("cnchar-order/cnchar.order.min.js", 0);
    return codes[QString(character)].toString();
}

QString classicalTexts(const QString& name) {
    // The first half matches terminal colour codes such as ESC[32m. The Unicode option lets \s
    // match the wide ideographic space too.
    static const QRegularExpression decoration(R"(\x1b\[[0-9;]*m|\s)",
                                               QRegularExpression::UseUnicodePropertiesOption);
    const QByteArray file = readFile(kClassicsFolder + name);
    // The file's own bytes are the key, so it is read at each call, and only the stripped text
    // comes from the cache.
    return cached("classics-1", file, [&] { return QString::fromUtf8(file).remove(decoration); });
}

const QByteArray& packagesDigest() {
    // The lock file pins the version of every package, so its digest stands for them all without
    // reading their files.
    static const QByteArray digest = digestOf(readFile(tablePath("package-lock.json")));
    return digest;
}

} // namespace content
