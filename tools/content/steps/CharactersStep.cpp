// The characters that have a card: their rows of the lexicon and their packs.
#include "base/Parallel.h"
#include "language/OpenData.h"
#include "pictures/Illustration.h"
#include "sound/Voice.h"
#include "steps/Steps.h"

#include <QDataStream>
#include <QIODevice>

namespace content {
namespace {

constexpr QSize kPictureSize(354, 354);

// The number of entries, where each begins and where the last ends, and then the entries.
QByteArray packOf(const QByteArrayList& entries) {
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    auto offset = quint32(sizeof(quint16) + sizeof(quint32) * (entries.size() + 1));
    out << quint16(entries.size()) << offset;
    for (const QByteArray& entry : entries)
        out << (offset += quint32(entry.size()));
    return header + entries.join();
}

QByteArray characterPack(const Character& entry, const QByteArray& movie) {
    const QByteArray unusedMovie;
    return packOf({spokenMp3(citationOf(Syllable::parse(entry.readings.first()))),
                   spokenMp3(speechOf(entry.word)), spokenMp3(speechOf(entry.sentence)),
                   illustrationPng(entry.picture, kPictureSize), unusedMovie, movie});
}

} // namespace

void makeCharacters(Build& build) {
    for (const Character& entry : build.tables.characters) {
        build.lexicon.insert("hzinfo",
                             {entry.id, entry.character, entry.readings.first(), radicalOf(entry.character),
                              entry.readings.join('|'), entry.word.text, entry.sentence.text});
        build.lexicon.insert("hzstory", {entry.character, entry.story});
        build.lexicon.insert("hztest", {entry.character, entry.word.text, entry.distractors});
    }
    // A card fetches only the pack that it opens with, so all come at the first start.
    forEach(build.tables.characters, [&](const Character& entry) {
        const QByteArray pack = entry.row.blame(
            [&] { return characterPack(entry, build.characterMovies.value(entry.character)); });
        build.output.lessonFile(QString("data/%1.bin").arg(entry.id, 4, 10, QChar('0')), pack,
                                Delivery::FirstStart);
    });
}

} // namespace content
