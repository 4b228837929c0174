// What the voice is to say, syllable by syllable, with the melody and rhythm of Mandarin: tone sandhi,
// light neutral tones and pauses at punctuation. Scripts may be joined with +.
#pragma once

#include "language/Phrase.h"
#include "language/Syllable.h"

#include <QDataStream>
#include <QPointF>

namespace content {

/// The lowest pitch of the speaker's voice.
constexpr double kFloorHz = 88;

struct Utterance {
    QString letters;        ///< The syllable whose recording is used.
    QList<QPointF> contour; ///< x: share of the voiced part; y: semitones above the floor.
    int voicedMs = 0;
    double loudness = 1;
    int pauseMs = 0; ///< Silence after it.
    int beatMs = 0;  ///< In a song: from this vowel to the next, whatever the consonants take.
};

using Script = QList<Utterance>;

QDataStream& operator<<(QDataStream& out, const Utterance& utterance);

/// Running speech. Pinyin within the text ("b", "ang", "mā") is read as it is taught.
Script speechOf(const Phrase& phrase);

/// One syllable, slowly and with its full tone.
Script citationOf(const Syllable& syllable);

/// An initial, a final or a syllable as a teacher says it: "b" as a short "bō", "ui" as "wēi". Without
/// a tone mark it has the first tone.
Script teachingSoundOf(const QString& pinyin);

/// The final "o" is taught in two ways: pure, or as it sounds in "wō".
enum class FinalO { Pure, Gliding };

/// The script with every "o" that stands alone said in that way.
Script withFinalO(Script script, FinalO finalO);

/// The parts of a syllable and then the whole: "g, u, ā, guā".
Script blendOf(const Syllable& syllable, FinalO finalO);

/// The tones as they are spoken when these characters follow each other without a pause.
QList<int> spokenTones(const QString& characters, const QStringList& syllables);

/// Where the pinyin of a text marks 一 or 不 otherwise than school books do, which is as the voice says
/// them (一个 yí gè, 一起 yì qǐ, 不怕 bú pà, 看一看 kàn yi kàn, 第一 dì yī), the reason; else empty. A light
/// 一 or 不 where the rule has none (对不起 duì bu qǐ) is left to the writer. A light 儿 after a
/// word is a fault too: school books write it as a beat (月儿 yuè ér) or join it to the word.
QString toneChangeFault(const Phrase& phrase);

} // namespace content
