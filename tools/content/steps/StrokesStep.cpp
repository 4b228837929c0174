// The stroke database of the common characters, and the sounds that name the strokes.
#include "base/Parallel.h"
#include "language/OpenData.h"
#include "sound/Voice.h"
#include "steps/Steps.h"
#include "strokes/Strokes.h"

namespace content {
namespace {

// The counts of all strokes and then their points: first the outlines, then the medians.
QByteArray pointList(const QList<Stroke>& strokes) {
    // Two strokes with outlines of 3 and 4 points and medians of 2 points each give "3,4,", the x
    // and y of the 7 outline points, "2,2," and those of the 4 median points.
    QByteArray list;
    const auto add = [&](qsizetype value) { list.append(QByteArray::number(value)).append(','); };
    for (const auto line : {&Stroke::outline, &Stroke::median}) {
        for (const Stroke& stroke : strokes)
            add((stroke.*line).size());
        for (const Stroke& stroke : strokes) {
            for (const QPoint point : stroke.*line) {
                add(point.x());
                add(point.y());
            }
        }
    }
    // Each number brought its own comma, so the last one is cut off.
    return list.chopped(1);
}

// Every stroke's shape must bear out its name.
QVariantList strokeRow(const CommonCharacter& common, const QHash<QChar, QString>& names) {
    const QList<Stroke> strokes = strokesOf(common.character);
    QString kinds;
    for (qsizetype i = 0; i < strokes.size(); ++i) {
        const QChar kind = strokes[i].kind;
        // This comes before names[kind], since a const QHash answers a missing key with an empty
        // string, and shapeFault() finds nothing wrong with an empty name.
        if (!names.contains(kind))
            throw ContentError(
                QString("content/stroke_kinds.tsv lacks \"%1\" of %2").arg(kind, common.character));
        if (const QString fault = shapeFault(strokes[i], names[kind]); !fault.isEmpty())
            throw ContentError(QString("stroke %1 of %2: %3").arg(i + 1).arg(common.character).arg(fault));
        kinds += kind;
    }
    // The values stand in the order of the table's columns in makeStrokes(); kinds holds one
    // letter for each stroke.
    return {common.number, common.character, strokes.size(), pointList(strokes), kinds};
}

} // namespace

void makeStrokes(Build& build) {
    QHash<QChar, QString> names;
    // The names must be complete before any row is made, because strokeRow() looks up each kind in
    // them. The same code names the sound file.
    for (const Row& row : readTable("stroke_kinds.tsv", "code")) {
        names[row.character("code")] = row["name"];
        build.output.app("data/sound/bh/" + row["code"] + ".mp3",
                         row.blame([&] { return spokenMp3(row["name"], row["pinyin"]); }));
    }

    Database database(R"(
        CREATE TABLE strokes (id INTEGER PRIMARY KEY, hanzi TEXT, strokes_nums INTEGER, point TEXT, bs_char TEXT);
        CREATE INDEX strokes_by_hanzi ON strokes (hanzi);
    )");
    // mapped() gives back the whole list before the loop starts, so the inserts run one after
    // another in this thread.
    for (const QVariantList& row :
         mapped(commonCharacters(), [&](const CommonCharacter& common) { return strokeRow(common, names); }))
        database.insert("strokes", row);
    build.output.app("data/strokes.db", database.bytes());
}

} // namespace content
