/*
 * Pairs Chinese text with its pinyin and refuses what does not fit. Phrase::checked counts
 * syllables against Han characters, asks checkFontHas about the glyphs, and compares each syllable
 * with the character's known readings. Those come from the common characters, as overridden by a
 * table of our own. fromRow does the same for a table row and names that row in the error.
 */
#include "language/Phrase.h"

#include "language/OpenData.h"
#include "language/Syllable.h"

#include <QRawFont>

#include <bitset>

namespace content {
namespace {

const QString kCharacterFont = "/usr/share/fonts/truetype/arphic-gkai00mp/gkai00mp.ttf";

QHash<QChar, QStringList> readReadings() {
    QHash<QChar, QStringList> readings;
    for (const CommonCharacter& entry : commonCharacters()) {
        // Hums such as "ng" have no final to teach.
        readings[entry.character] = entry.readings;
        readings[entry.character].removeIf([](const QString& reading) {
            const Syllable syllable = Syllable::parse(reading);
            // Tone 1 is put on the bare letters as a test: "hao" changes to "hāo", while "ng" has
            // no vowel to carry the mark and comes back unchanged.
            return Syllable{syllable.letters, 1}.marked() == syllable.letters;
        });
    }
    // A row replaces the whole list of its character, so it must repeat the readings that are to
    // stay, with the main one first. It may also add a character that is not among the common
    // ones.
    for (const Row& row : readTable("readings.tsv", "character"))
        readings[row.character("character")] = row.list("readings");
    return readings;
}

bool isReadingOf(QChar character, const Syllable& given) {
    // Texts mark 一 and 不 with the tone that they change to, as school books do.
    static const QHash<QChar, QStringList> changedTones{{u'一', {"yí", "yì"}}, {u'不', {"bú"}}};
    // The changed tones are accepted only here and stay out of readingsOf, so they never count as
    // readings of their own. A syllable given in the neutral tone fits any reading with the same
    // letters, but a given full tone does not fit a neutral reading.
    return std::ranges::any_of(readingsOf(character) + changedTones.value(character),
                               [&](const QString& text) {
                                   const Syllable reading = Syllable::parse(text);
                                   return reading.letters == given.letters &&
                                          (given.tone == reading.tone || given.tone == kNeutralTone);
                               });
}

} // namespace

Phrase Phrase::checked(const QString& text, const QString& pinyin) {
    const QString characters = hanOf(text);
    Phrase phrase{text, pinyin.split(' ', Qt::SkipEmptyParts)};
    // Only Han characters need a syllable, while the phrase keeps the text whole. The equal counts
    // also make the shared index below valid.
    if (phrase.syllables.size() != characters.size()) {
        throw ContentError(QString("\"%1\" has %2 characters but %3 syllables")
                               .arg(text)
                               .arg(characters.size())
                               .arg(phrase.syllables.size()));
    }
    checkFontHas(characters);
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const Syllable syllable = Syllable::parse(phrase.syllables[i]);
        if (!isReadingOf(characters[i], syllable)) {
            throw ContentError(
                QString("\"%1\" is not a reading of %2 (readings: %3)")
                    .arg(phrase.syllables[i], characters[i], readingsOf(characters[i]).join(' ')));
        }
        // Whatever notation was given, such as hao3, the phrase ends with tone marks.
        phrase.syllables[i] = syllable.marked();
    }
    return phrase;
}

Phrase Phrase::fromRow(const Row& row, const QString& textColumn, const QString& pinyinColumn) {
    // The pinyin cell may be empty here; checked() then reports the missing syllables if the text
    // has Han characters.
    return row.blame([&] { return checked(row.required(textColumn), row[pinyinColumn]); });
}

QStringList readingsOf(QChar character) {
    static const QHash<QChar, QStringList> readings = readReadings();
    // The hash is const, so an unknown character gives an empty list and adds no entry.
    return readings[character];
}

void checkFontHas(const QString& text) {
    // A QRawFont belongs to one thread, so it is asked once about everything.
    static const auto covered = [] {
        const QRawFont font(kCharacterFont, 16);
        if (!font.isValid())
            throw ContentError("cannot read " + kCharacterFont);
        // One bit for each value of a QChar, so every character is a valid index. Once filled, the
        // set is only read and can serve all threads.
        std::bitset<1 << 16> codes;
        // The counter is wider than a QChar, so it can pass 65535 and end the loop.
        for (uint code = 0; code < codes.size(); ++code)
            codes[code] = isHan(QChar(code)) && font.supportsCharacter(code);
        return codes;
    }();
    for (const QChar character : hanOf(text)) {
        if (!covered[character.unicode()])
            throw ContentError(QString("the character font lacks %1").arg(character));
    }
}

} // namespace content
