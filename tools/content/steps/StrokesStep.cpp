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
    return list.chopped(1);
}

QVariantList strokeRow(const CommonCharacter& common, const QString& knownKinds) {
    const QList<Stroke> strokes = strokesOf(common.character);
    QString kinds;
    for (const Stroke& stroke : strokes) {
        if (!knownKinds.contains(stroke.kind))
            throw ContentError(
                QString("content/stroke_kinds.tsv lacks \"%1\" of %2").arg(stroke.kind, common.character));
        kinds += stroke.kind;
    }
    return {common.number, common.character, strokes.size(), pointList(strokes), kinds};
}

// The names of the strokes of a card are checked by hand; their shapes must bear them out.
void checkShapes(const Character& entry, const QHash<QChar, QString>& names) {
    const QList<Stroke> strokes = strokesOf(entry.character);
    for (qsizetype i = 0; i < strokes.size(); ++i) {
        if (const QString fault = shapeFault(strokes[i], names.value(strokes[i].kind)); !fault.isEmpty())
            entry.row.fail(QString("stroke %1 of %2: %3").arg(i + 1).arg(entry.character).arg(fault));
    }
}

} // namespace

void makeStrokes(Build& build) {
    QString kinds;
    QHash<QChar, QString> names;
    for (const Row& row : readTable("stroke_kinds.tsv", "code")) {
        kinds += row.character("code");
        names[row.character("code")] = row["name"];
        build.output.app("data/sound/bh/" + row["code"] + ".mp3",
                         row.blame([&] { return spokenMp3(row["name"], row["pinyin"]); }));
    }

    Database database(R"(
        CREATE TABLE strokes (id INTEGER PRIMARY KEY, hanzi TEXT, strokes_nums INTEGER, point TEXT, bs_char TEXT);
        CREATE INDEX strokes_by_hanzi ON strokes (hanzi);
    )");
    for (const QVariantList& row :
         mapped(commonCharacters(), [&](const CommonCharacter& common) { return strokeRow(common, kinds); }))
        database.insert("strokes", row);
    build.output.app("data/strokes.db", database.bytes());
    forEach(build.tables.characters, [&](const Character& entry) { checkShapes(entry, names); });
}

} // namespace content
