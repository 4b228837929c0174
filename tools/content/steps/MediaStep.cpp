// The media catalogue, and each item's audio, subtitles, timed pictures and cover.
#include "base/Parallel.h"
#include "language/Syllable.h"
#include "pictures/Illustration.h"
#include "sound/Recital.h"
#include "steps/Steps.h"

#include <QJsonObject>
#include <QTime>

namespace content {
namespace {

constexpr QSize kCoverSize(273, 486);
constexpr QSize kTimedPictureSize(1280, 720);

constexpr char kCatalogueSchema[] = R"(
    CREATE TABLE av_data_info (avid INTEGER PRIMARY KEY, avtid INTEGER, tname TEXT, av_url TEXT, ksc_url TEXT,
                               szlbuf TEXT, szl INTEGER, szl_grade INTEGER);
    CREATE TABLE av_py (id INTEGER PRIMARY KEY, type INTEGER, title TEXT, title_py TEXT, content TEXT,
                        content_py TEXT);
)";

// A line of k characters needs at least k + 1 times, in milliseconds: character n lasts from
// times[n] to times[n + 1], and the last entry ends the line.
struct TimedLine {
    MediaLine line;
    QList<int> times;
};

// The last digit is cut off, not rounded: 83456 ms gives "[01:23.456" and then "[01:23.45]". The
// pattern has no hours, so a time must not be negative and must stay below one hour.
QString lrcLine(int milliseconds, const QString& text) {
    return QTime::fromMSecsSinceStartOfDay(milliseconds).toString("[mm:ss.zzz").chopped(1) + ']' + text +
           '\n';
}

QByteArray lrcOf(const QList<TimedLine>& lines) {
    QString text;
    for (const auto& [line, times] : lines)
        text += lrcLine(times.first(), line.phrase.text);
    return text.toUtf8();
}

QByteArray kscOf(const QList<TimedLine>& lines, const Tables& tables) {
    QJsonArray entries;
    for (const auto& [line, times] : lines) {
        QString flags;
        QJsonArray durations;
        // The size of flags doubles as the index of the current character, so the duration must be
        // added before flags grows. Times of 0, 300 and 700 with two characters give the durations
        // 300 and 400, and the flags "10" if the first character alone has a card.
        for (const QChar character : hanOf(line.phrase.text)) {
            durations << times[flags.size() + 1] - times[flags.size()];
            flags += tables.hasCard(character) ? '1' : '0';
        }
        entries << QJsonObject{{"text", line.phrase.text},
                               {"start_time", times.first()},
                               {"end_time", times.last()},
                               {"bandu_flg", flags},
                               {"time", durations}};
    }
    return jsonOf(QJsonObject{{"bandu_info", entries}});
}

// Empty when no line has a picture. The first is shown from the start.
FileSet timedPicturesOf(const QList<TimedLine>& lines) {
    // The player counts whole seconds, and shows a line 100 ms before its time but a picture only after its
    // own. Without a lead, a picture would come a second later than its line.
    constexpr int kPictureLead = 110;
    FileSet entries;
    QString list;
    for (const TimedLine& timed : lines) {
        const MediaLine& line = timed.line;
        if (line.picture.isEmpty())
            continue;
        // The number counts pictures, not lines: if the first and the fourth line have one, they
        // become p01.jpg and p02.jpg.
        const QString name = QString("p%1.jpg").arg(entries.size() + 1, 2, 10, QChar('0'));
        // This must run before the picture is added below, because an empty set is what marks the
        // first one. A later line at 5000 ms gives its picture 4890, written as [00:04.89], just
        // ahead of the 4900 at which the line itself shows.
        list += lrcLine(entries.isEmpty() ? 0 : timed.times.first() - kPictureLead, name);
        entries[name] = line.row.blame([&] { return timedPictureJpeg(line.picture, kTimedPictureSize); });
    }
    // The list joins the set after the loop; added earlier, it would be counted as a picture in
    // the numbering.
    if (!entries.isEmpty())
        entries["img.ksc"] = list.toUtf8();
    return entries;
}

// What a lesson or a pinyin page plays comes at the first start; the library fetches the rest.
Delivery deliveryOf(const MediaItem& item, const Tables& tables) {
    const QString& title = item.title.text;
    // Both tables refer to an item by its exact title, so a title changed in one place alone makes
    // the item OnDemand here.
    const bool isNeeded =
        std::ranges::any_of(tables.lessons,
                            [&](const Row& row) { return row.list("readings").contains(title); }) ||
        std::ranges::any_of(tables.pinyin, [&](const Row& row) { return row["rhyme"] == title; });
    return isNeeded ? Delivery::FirstStart : Delivery::OnDemand;
}

// Returns the subtitles, if they ship with the application.
FileSet makeItemFiles(Build& build, const MediaItem& item) {
    const QList<MediaLine> performance = item.performance();
    QList<RecitalLine> text;
    for (const MediaLine& line : performance)
        text << RecitalLine{line.phrase, line.melody};
    // One call yields both the sound and the times, so the subtitles fit this very recording.
    // Entry i of the times belongs to line i, which is why both loops keep the order of the
    // performance.
    const Recital recital = recite(text);
    QList<TimedLine> lines;
    for (qsizetype i = 0; i < performance.size(); ++i)
        lines << TimedLine{performance[i], recital.times[i]};

    Output& output = build.output;
    // The cover goes into the data package alone. It is added before the forms part ways, so that
    // the early return below does not skip it.
    if (!item.cover.isEmpty())
        output.packaged(item.filePath() + ".png", coverPng(item.cover, kCoverSize));
    const FileSet pictures = timedPicturesOf(lines);
    // Sound and subtitles of this form go to the site without a Delivery, so they never enter the
    // data package. The empty result keeps them out of av_ksc.zip as well.
    if (item.form == MediaForm::SecondServer) {
        const QString path = "media2/" + item.fileName();
        output.site(path + ".mp3", recital.mp3);
        output.site(path + ".lrc", lrcOf(lines));
        if (!pictures.isEmpty())
            output.site(path + ".zip", zipped(pictures));
        return {};
    }

    const QString path = item.filePath();
    const Delivery delivery = deliveryOf(item, build.tables);
    const QByteArray subtitles = kscOf(lines, build.tables);
    // Enciphering concerns the sound alone; subtitles and pictures are stored as they are. The
    // path ends in .bin either way, so it does not tell which form the item has.
    const bool isEnciphered = item.form == MediaForm::Enciphered;
    output.lessonFile(path + ".bin",
                      isEnciphered ? Decrypt::encipher(build.cipher, recital.mp3) : recital.mp3, delivery);
    output.lessonFile(path + ".ksc", subtitles, delivery);
    if (!pictures.isEmpty())
        output.lessonFile(path + ".zip", zipped(pictures), delivery);
    return {{path + ".ksc", subtitles}};
}

QByteArray catalogueOf(const QList<MediaItem>& items) {
    Database catalogue(kCatalogueSchema);
    for (const MediaItem& item : items) {
        // The enumerator's own number is stored, in avtid and in type, so renumbering MediaClass
        // changes the catalogue.
        const int folder = int(item.mediaClass);
        const Phrase body = item.body();
        catalogue.insert("av_data_info", {item.id, folder, item.title.text, item.fileName(), item.fileName(),
                                          hanOf(body.text), 0, 0});
        // The author comes before the body in the text and in the syllables alike. Changing one
        // order alone would set the pinyin against the wrong words.
        catalogue.insert("av_py",
                         {item.id, folder, item.title.text, item.title.pinyin(), item.author.text + body.text,
                          (item.author.syllables + body.syllables).join(' ')});
    }
    return catalogue.bytes();
}

} // namespace

void makeMedia(Build& build) {
    // This is a copy, so the text-only items removed next stay in build.tables for other users.
    // Removing them first keeps them out of both the files and the catalogue.
    QList<MediaItem> items = build.tables.media;
    items.removeIf([](const MediaItem& item) { return item.form == MediaForm::TextOnly; });

    FileSet subtitles;
    for (const FileSet& own : mapped(items, [&](const MediaItem& item) {
             return item.row.blame([&] { return makeItemFiles(build, item); });
         }))
        subtitles.insert(own);
    build.output.app("data/av_ksc.zip", zipped(subtitles));

    const QByteArray catalogue = catalogueOf(items);
    build.output.app("data/media.db", catalogue);
    // The inner upload runs first, since the address it returns is part of the outer file. It gets
    // the same bytes as the application's copy.
    build.output.upload("edu/media_url.bin",
                        jsonOf(QJsonObject{{"version", build.tables.siteSetting("catalogue version").toInt()},
                                           {"url", build.output.upload("edu/media.db", catalogue)}}));
}

} // namespace content
