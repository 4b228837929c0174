/*
 * Reads the content tables into one Tables value and checks them on the way, so that later steps
 * can look things up by name without checking again. A fault ends the reading with an error at its
 * row. The lookups share one search, which hands out references into the lists, so these hold only
 * while the Tables lives and its lists stay unchanged. The teaching order is not part of read():
 * it is checked for one course at a time, against the finished character cards.
 */
#include "tables/Tables.h"

#include "base/Parallel.h"
#include "language/OpenData.h"
#include "sound/Script.h"

#include <QRegularExpression>

namespace content {
namespace {

constexpr int kTestWordLength = 2;
constexpr int kFewestDistractors = 3;

// The test blanks the character out of its word and offers the distractors in its place, so none
// of them may make another real word.
void checkWordTest(const Character& entry) {
    const QString& word = entry.word.text;
    // The first occurrence is the blank, so in a doubled word the second character stays.
    const qsizetype blank = word.indexOf(entry.character);
    if (word.size() != kTestWordLength || blank < 0)
        throw ContentError(QString("the word must have two characters, one of them %1").arg(entry.character));
    // Repeats do not count: "水水火" has two different distractors and fails.
    if (QSet<QChar>(entry.distractors.begin(), entry.distractors.end()).size() < kFewestDistractors)
        throw ContentError("the word test needs three different distractors");
    for (const QChar distractor : entry.distractors) {
        // The guess equals the word when the distractor is the character itself. The word is
        // copied first, because replace() changes the string it is called on.
        if (const QString guess = QString(word).replace(blank, 1, distractor);
            guess == word || isKnownWord(guess))
            throw ContentError(QString("the distractor %1 makes the word %2").arg(distractor, guess));
    }
}

// The result points into `items`, so a temporary list must not be passed. `table` serves the
// message alone.
template <typename Item, typename Name>
const Item& listed(const QList<Item>& items, const QString& name, Name nameOf, const QString& table) {
    const auto found = std::ranges::find(items, name, nameOf);
    if (found == items.end())
        throw ContentError(QString("\"%1\" is not in content/%2").arg(name, table));
    return *found;
}

} // namespace

Character characterFrom(const Row& row) {
    const QChar character = row.character("character");
    // The iterator found here is compared with the end from a second call, so commonCharacters()
    // has to give the same list both times.
    const auto common = std::ranges::find(commonCharacters(), character, &CommonCharacter::character);
    if (common == commonCharacters().end())
        row.fail(QString("%1 is not one of the 3,500 common characters").arg(character));

    const Character entry{character,
                          common->number,
                          readingsOf(character),
                          Phrase::fromRow(row, "word", "word_pinyin"),
                          Phrase::fromRow(row, "sentence", "sentence_pinyin"),
                          row.required("picture"),
                          row.required("distractors"),
                          row.required("story"),
                          row};
    if (!entry.sentence.text.contains(character))
        row.fail(QString("the sentence does not have %1").arg(character));
    for (const Phrase& phrase : {entry.word, entry.sentence}) {
        if (const QString fault = toneChangeFault(phrase); !fault.isEmpty())
            row.fail(fault);
    }
    // The errors thrown in checkWordTest() name no row, so the check runs inside blame(), which
    // belongs to this row.
    row.blame([&] {
        checkWordTest(entry);
        checkFontHas(entry.distractors + entry.story);
    });
    return entry;
}

QString partsNamedIn(const QString& story) {
    // One of the two groups captures in a match and the other stays empty, so joining them gives
    // the character. "“木”和草字头，木字旁" gives "木草": in order of first mention, without repeats. A
    // quoted word of two characters does not match.
    static const QRegularExpression part("“(\\p{Han})”|(\\p{Han})字[旁头]");
    QString parts;
    for (const QRegularExpressionMatch& match : part.globalMatch(story)) {
        const QString found = match.captured(1) + match.captured(2);
        if (!parts.contains(found))
            parts += found;
    }
    return parts;
}

void checkTeachingOrder(const Tables& tables, const QList<Row>& lessons) {
    // By week, and within a week in the order of the table.
    QList<const Row*> ordered;
    // Pointers into `lessons`, so the sort moves no rows and fail() still speaks for the original
    // one.
    for (const Row& lesson : lessons)
        ordered << &lesson;
    std::ranges::stable_sort(ordered, {}, [](const Row* lesson) { return lesson->number("week"); });
    QHash<QChar, int> taughtAt;
    for (const Row* lesson : ordered) {
        for (const QChar character : (*lesson)["characters"]) {
            // A character keeps the place where it is first taught, and later lessons that repeat
            // it change nothing. The places count characters, not lessons, so the order within a
            // lesson matters too.
            if (!taughtAt.contains(character))
                taughtAt.insert(character, int(taughtAt.size()));
        }
    }
    // A second pass, since a part that comes too late is known only when every character has its
    // place.
    for (const Row* lesson : ordered) {
        for (const QChar character : (*lesson)["characters"]) {
            const auto card = std::ranges::find(tables.characters, character, &Character::character);
            if (card == tables.characters.end())
                continue;
            for (const QChar part : partsNamedIn(card->story)) {
                // With 林 at 0 and 木 at 1, a story of 林 that names 木 fails, as 1 > 0. A part that
                // the course does not teach gets -1 and so passes.
                if (part != character && taughtAt.value(part, -1) > taughtAt.value(character))
                    lesson->fail(
                        QString("%1 is taught before %2, which its story names").arg(character, part));
            }
        }
    }
}

Tables Tables::read() {
    Tables tables;
    tables.characters = mapped(readTable("characters.tsv", "character"), characterFrom);
    for (const Row& row : readTable("words.tsv", "word")) {
        tables.words << Word{Phrase::fromRow(row, "word", "pinyin"), row["picture"], row};
        if (const QString fault = toneChangeFault(tables.words.last().phrase); !fault.isEmpty())
            row.fail(fault);
    }
    tables.media = mediaItemsFrom(readTable("media.tsv", "title"), readTable("lines.tsv"));
    tables.pinyin = readTable("pinyin.tsv", "pinyin");
    for (const Row& row : tables.pinyin) {
        // Each column is read together with its partner, such as "word" with "word_pinyin". The
        // table is kept as plain rows, so the phrases made here serve the check and are then
        // dropped.
        for (const QString column : {"word", "description", "pronunciation"}) {
            if (const QString fault = toneChangeFault(Phrase::fromRow(row, column, column + "_pinyin"));
                !fault.isEmpty())
                row.fail(fault);
        }
    }
    tables.lessons = readTable("lessons.tsv");
    tables.site = readTable("site.tsv", "setting");
    return tables;
}

bool Tables::hasCard(QChar character) const {
    return std::ranges::count(characters, character, &Character::character) > 0;
}

const Word& Tables::word(const QString& text) const {
    return listed(
        words, text, [](const Word& word) { return word.phrase.text; }, "words.tsv");
}

const MediaItem& Tables::mediaItem(const QString& title) const {
    return listed(
        media, title, [](const MediaItem& item) { return item.title.text; }, "media.tsv");
}

QString Tables::siteSetting(const QString& name) const {
    return listed(
               site, name, [](const Row& row) { return row["setting"]; }, "site.tsv")
        .required("value");
}

} // namespace content
