/*
 * Turns the rows of two tables into media items with their lines, and stops at a row that breaks a
 * rule. The items are built first; then the lines are walked in table order and each is added to
 * the item that bears its title. One Quotation lives through that whole walk, so a line can go on
 * where an earlier one stopped, and moving rows can change what is quoted. The pinyin of a whole
 * item is checked last, because that needs its lines complete.
 */
#include "tables/MediaItem.h"

#include "language/OpenData.h"
#include "language/Syllable.h"
#include "sound/Script.h"

namespace content {
namespace {

// Ids stay below this number and readingId() adds it: item 7 has the reading 5007, and the largest
// id, 4999, has 9999.
constexpr int kFirstReadingId = 5000;
// The three lists are tied to the enums by position. The index that choice() gives is cast to
// MediaClass or MediaForm, and kFolders is indexed by the class, so a new entry needs the same
// place in the enum.
const QStringList kClassNames{"song", "classic", "poem", "rhyme", "verse", "story"};
const QStringList kFolders{"eg", "gx", "gs", "ty", "sc", "st"};
const QStringList kFormNames{"plain", "enciphered", "second server", "text only"};

// Takes lines, one after another, from a file of classical texts.
class Quotation {
public:
    // "@file words" opens the file where the words first occur, and a bare "@" goes on from the
    // last stop.
    QString next(const QString& cell, qsizetype characters) {
        if (cell != "@")
            open(cell.section(' ', 0, 0).mid(1), cell.section(' ', 1));
        if (_at < 0)
            throw ContentError("there is no quotation to go on with");

        QString line;
        // Marks before the first Chinese character are skipped, among them the one that closed the
        // last quotation, since _at is left on it. Marks within the line are kept but not counted.
        // From "学而时习之，不亦说乎？" five characters give "学而时习之，", and the next four give "不亦说乎？".
        for (; _at < _text.size() && hanOf(line).size() < characters; ++_at) {
            if (!line.isEmpty() || isHan(_text[_at]))
                line += _text[_at];
        }
        // The count must run out right before a closing mark: four characters of that text would
        // stop before 之 and throw. The end of the text is tested first, as there is nothing to
        // read at that index.
        if (_at == _text.size() || !QStringView(u"，。；！？").contains(_text[_at]))
            throw ContentError(QString("the pinyin ends within a clause, after \"%1\"").arg(line));
        return line + _text[_at];
    }

private:
    void open(const QString& file, const QString& words) {
        _text = classicalTexts(file);
        _at = _text.indexOf(words);
        if (_at < 0)
            throw ContentError(QString("\"%1\" is not in %2").arg(words, file));
    }

    QString _text;
    qsizetype _at = -1;
};

MediaLine lineFrom(const Row& row, Quotation& quotation) {
    QString text = row.required("text");
    // A quotation is as long as the row's pinyin, so one syllable too few or too many shows up as
    // a broken clause. The checks below see the quoted text just as they see text written out in
    // the table.
    if (text.startsWith('@'))
        text = quotation.next(text, row.list("pinyin").size());
    const MediaLine line{Phrase::checked(text, row["pinyin"]), row["picture"], parseNotes(row["melody"]),
                         row};
    if (std::ranges::any_of(
            text, [](QChar c) { return !isHan(c) && !QStringView(u"，、。；：！？“”").contains(c); }))
        row.fail("a line may hold only Chinese characters and punctuation");
    // A note with several keys, or with none, is refused like a wrong count. An empty melody
    // passes, since it marks a spoken line.
    const bool isSingable =
        line.melody.size() == line.phrase.syllables.size() &&
        std::ranges::all_of(line.melody, [](const Note& note) { return note.keys.size() == 1; });
    if (!line.melody.isEmpty() && !isSingable)
        row.fail("the melody needs one note for each character");
    if (const QString fault = toneChangeFault(line.phrase); !fault.isEmpty())
        row.fail(fault);
    return line;
}

MediaItem itemFrom(const Row& row) {
    MediaItem item{row.number("id"), MediaClass(row.choice("class", kClassNames)),
                   MediaForm(row.choice("form", kFormNames)), Phrase::fromRow(row, "title", "title_pinyin")};
    if (const QString fault = toneChangeFault(item.title); !fault.isEmpty())
        row.fail(fault);
    if (item.id < 1 || item.id >= kFirstReadingId)
        row.fail(QString("the id must lie between 1 and %1").arg(kFirstReadingId - 1));
    // The player shows a poem's second subtitle line as its author.
    if (!row["author"].isEmpty() || item.mediaClass == MediaClass::Poem)
        item.author = Phrase::fromRow(row, "author", "author_pinyin");
    item.cover = row["cover"];
    item.row = row;
    return item;
}

// The player finds the pinyin of a line where its characters first occur in the whole text.
void checkLinePinyin(const MediaItem& item) {
    // Both grow in step, one syllable for one Chinese character, so an index into one serves for
    // the other.
    QString characters;
    QStringList syllables;
    for (const MediaLine& line : item.performance()) {
        const QString own = hanOf(line.phrase.text);
        characters += own;
        syllables += line.phrase.syllables;
        // The line itself is already appended, so the search always finds something. If 好 is read
        // hǎo in the title and a later line is just 好, read hào, the search stops at the title and
        // the line fails. A match may also run across the end of one line into the next.
        if (syllables.mid(characters.indexOf(own), own.size()) != line.phrase.syllables)
            line.row.fail("the same characters occur earlier with other pinyin");
    }
}

} // namespace

QString MediaItem::fileName() const {
    // The player asks the second server for every name that has "yd" in it.
    const QString prefix = form == MediaForm::SecondServer ? "yd" : kFolders[int(mediaClass)];
    // Item 7 of the songs becomes "eg_007"; an id of four digits is not cut. Ids are unique across
    // the classes, so the shared prefix "yd" cannot give two items one name.
    return QString("%1_%2").arg(prefix).arg(id, 3, 10, QChar('0'));
}

QString MediaItem::filePath() const {
    return "mp3/" + kFolders[int(mediaClass)] + '/' + fileName();
}

int MediaItem::readingId() const {
    return kFirstReadingId + id;
}

QList<MediaLine> MediaItem::performance() const {
    // The heading lines carry the item's own row, so a fault in the title or author is reported
    // there.
    QList<MediaLine> heading{{title, {}, {}, row}};
    if (!author.text.isEmpty())
        heading << MediaLine{author, {}, {}, row};
    return heading + lines;
}

Phrase MediaItem::body() const {
    Phrase whole;
    for (const MediaLine& line : lines) {
        whole.text += line.phrase.text;
        whole.syllables += line.phrase.syllables;
    }
    return whole;
}

QList<MediaItem> mediaItemsFrom(const Table& items, const Table& lines) {
    QList<MediaItem> media;
    for (const Row& row : items) {
        if (std::ranges::count(media, row.number("id"), &MediaItem::id) > 0)
            row.fail("another item has this id");
        media << itemFrom(row);
    }
    Quotation quotation;
    for (const Row& row : lines) {
        // Lines are appended in table order, which thus is the order of performance.
        const auto item =
            std::ranges::find(media, row["title"], [](const MediaItem& one) { return one.title.text; });
        if (item == media.end())
            row.fail(QString("\"%1\" is not in content/media.tsv").arg(row["title"]));
        item->lines << row.blame([&] { return lineFrom(row, quotation); });
    }
    for (const MediaItem& item : media) {
        if (item.lines.isEmpty())
            item.row.fail("the item has no lines in content/lines.tsv");
        checkLinePinyin(item);
    }
    return media;
}

} // namespace content
