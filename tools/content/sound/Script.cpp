/*
 * Decides how text is to be said: which syllables, with what pitch, length, loudness and pause.
 * speechOf() cuts a phrase into runs of characters, pinyin and other signs, and clauseOf() gives
 * each run of characters its spoken tones and a sinking pitch. For lessons, citationOf(),
 * teachingSoundOf() and blendOf() say syllables and their parts slowly and in full tones.
 * toneChangeFault() checks written pinyin against the same spokenTones() that the voice follows,
 * so the two cannot drift apart.
 */
#include "sound/Script.h"

#include <QRegularExpression>

namespace content {
namespace {

using Contour = QList<QPointF>;

// By tone; the first is the neutral tone on its own.
const std::array<Contour, 5> kFullContours{{
    {{0, 6}, {1, 4}},
    {{0, 11}, {1, 11}},
    {{0, 5}, {0.35, 5.3}, {1, 12}},
    {{0, 4.5}, {0.5, -0.5}, {1, 7}},
    {{0, 12.5}, {0.2, 12}, {1, 0.5}},
}};
// Before another syllable the third tone stays low, and the fourth does not fall all the way.
const Contour kHalfThird{{0, 4}, {0.6, 0.5}, {1, 0.5}};
// In contours x is the share of the voiced time and y is the pitch in semitones.
const Contour kHalfFourth{{0, 12.5}, {0.2, 12}, {1, 4}};
// The neutral tone takes its pitch from the tone before it.
const std::array<Contour, 5> kNeutralAfter{{
    {{0, 4}, {1, 2.5}},
    {{0, 6.5}, {1, 3.5}},
    {{0, 7.5}, {1, 4.5}},
    {{0, 6}, {1, 8}},
    {{0, 2.5}, {1, 0.5}},
}};

constexpr int kCitationMs = 500;
constexpr int kInitialMs = 260;
constexpr int kBlendedPartMs = 340;
constexpr int kRunningMs = 270;
constexpr int kClauseEndMs = 380;
constexpr int kNeutralMs = 170;
constexpr double kNeutralLoudness = 0.65;
// Semitones by which the voice sinks in the course of a clause.
constexpr double kDeclination = 1.2;

constexpr int kPartPauseMs = 130;
constexpr int kCommaPauseMs = 280;
constexpr int kStopPauseMs = 520;

// Gives a lone initial or final the syllable by which it is said: "iu" becomes "you". Letters that
// are not listed, such as "ang", stay as they are.
QString soundOf(const QString& letters) {
    static const QHash<QString, QString> sounds{
        {"b", "bo"},    {"p", "po"},     {"m", "mo"},      {"f", "fo"},      {"d", "de"},
        {"t", "te"},    {"n", "ne"},     {"l", "le"},      {"g", "ge"},      {"k", "ke"},
        {"h", "he"},    {"j", "ji"},     {"q", "qi"},      {"x", "xi"},      {"zh", "zhi"},
        {"ch", "chi"},  {"sh", "shi"},   {"r", "ri"},      {"z", "zi"},      {"c", "ci"},
        {"s", "si"},    {"y", "yi"},     {"w", "wu"},      {"i", "yi"},      {"u", "wu"},
        {"ü", "yu"},    {"ui", "wei"},   {"iu", "you"},    {"ie", "ye"},     {"üe", "yue"},
        {"in", "yin"},  {"un", "wen"},   {"ün", "yun"},    {"ing", "ying"},  {"ia", "ya"},
        {"ua", "wa"},   {"uo", "wo"},    {"iao", "yao"},   {"ian", "yan"},   {"uai", "wai"},
        {"uan", "wan"}, {"üan", "yuan"}, {"iang", "yang"}, {"iong", "yong"}, {"uang", "wang"},
    };
    return sounds.value(letters, letters);
}

// 一 keeps its first tone where it counts or numbers rather than measures.
bool isCounting(const QString& characters, qsizetype at) {
    // Covers 第一 and 十一, while the numerals below cover 一二 and 一月. A character must follow 一,
    // because the last line reads the next one unchecked; the loop in spokenTones() sees to that.
    const bool endsNumber = at > 0 && QStringView(u"第十初周期").contains(characters[at - 1]);
    const auto isNumeral = [&](qsizetype i) {
        return i < characters.size() && QStringView(u"一二三四五六七八九十月").contains(characters[i]);
    };
    // 一和二 counts too.
    return endsNumber || isNumeral(at + 1) || (characters[at + 1] == u'和' && isNumeral(at + 2));
}

Script clauseOf(const QString& characters, const QStringList& syllables) {
    const QList<int> tones = spokenTones(characters, syllables);
    Script script;
    for (qsizetype i = 0; i < tones.size(); ++i) {
        // The tone is an index into the contour tables, so it must lie between 0 and 4.
        const int tone = tones[i];
        const bool isLast = i + 1 == tones.size();
        Utterance utterance{Syllable::parse(syllables[i]).letters, kFullContours[tone],
                            isLast ? kClauseEndMs : kRunningMs};
        // Replaces the whole utterance, so a neutral tone stays short even at the end of a clause.
        // At the start there is no tone before it, and value(-1) yields 0, the first contour.
        if (tone == kNeutralTone)
            utterance = {utterance.letters, kNeutralAfter[tones.value(i - 1)], kNeutralMs, kNeutralLoudness};
        else if (tone >= 3 && !isLast)
            utterance.contour = tone == 3 ? kHalfThird : kHalfFourth;
        // The utterance has its own copy of the contour, so the tables stay unchanged. In a clause
        // of four syllables the pitch sinks by 0, 0.3, 0.6 and 0.9 semitones.
        for (QPointF& point : utterance.contour)
            point.ry() -= kDeclination * double(i) / double(tones.size());
        script << utterance;
    }
    return script;
}

Utterance blendedPart(const QString& letters, int tone) {
    // Initials are held for a shorter time than finals, and each part is followed by a pause that
    // sets it off from the next.
    return {soundOf(letters), kFullContours[tone], kInitials.contains(letters) ? kInitialMs : kBlendedPartMs,
            1, kPartPauseMs};
}

} // namespace

// recite() keys its cache by serialised scripts, so a field that changes the sound has to be
// written here, or different scripts would look alike.
QDataStream& operator<<(QDataStream& out, const Utterance& utterance) {
    return out << utterance.letters << utterance.contour << utterance.voicedMs << utterance.loudness
               << utterance.pauseMs << utterance.beatMs;
}

// 一 and 不 between a word and its repetition, as in 看一看 and 好不好, are light, but not in 一闪一闪.
bool isBetweenRepetition(const QString& characters, qsizetype at) {
    // The last condition is for 一闪一闪: the second 一 stands between two 闪, but the character two
    // places before it is 一 again.
    return QStringView(u"一不").contains(characters[at]) && at > 0 && at + 1 < characters.size() &&
           characters[at - 1] == characters[at + 1] && (at < 2 || characters[at - 2] != characters[at]);
}

QList<int> spokenTones(const QString& characters, const QStringList& syllables) {
    QList<int> written;
    // Needs one syllable for each character, in the same order, as the rules below use one index
    // for both.
    for (const QString& syllable : syllables)
        written << Syllable::parse(syllable).tone;

    // The rules read the written tones and change a copy, so one change does not set off the next:
    // three third tones become 2, 2, 3. The last syllable has nothing after it and keeps its tone.
    QList<int> tones = written;
    for (qsizetype i = 0; i + 1 < tones.size(); ++i) {
        const int next = written[i + 1];
        // Comes first, or the 不 in 是不是 would get the second tone by the next rule instead of the
        // neutral one.
        if (isBetweenRepetition(characters, i))
            tones[i] = kNeutralTone;
        else if (characters[i] == u'不' && written[i] == 4 && next == 4)
            tones[i] = 2;
        else if (characters[i] == u'一' && written[i] == 1 && !isCounting(characters, i))
            tones[i] = next == 4 || next == kNeutralTone ? 2 : 4;
        else if (written[i] == 3 && next == 3)
            tones[i] = 2;
    }
    return tones;
}

namespace {

// Runs of characters, of pinyin, and single other signs.
const QRegularExpression& pieces() {
    // Lower-case letters with tone marks belong to \p{Ll}, so "zhōng" stays in one piece. Capitals
    // and digits fall under "other", where speechOf() rejects them.
    static const QRegularExpression pattern(R"((?<han>[\x{4E00}-\x{9FA5}]+)|(?<pinyin>\p{Ll}+)|(?<other>.))");
    return pattern;
}

} // namespace

QString toneChangeFault(const Phrase& phrase) {
    // Counts the syllables used so far. They belong to the characters alone; pinyin in the text
    // takes none.
    qsizetype spoken = 0;
    for (const QRegularExpressionMatch& piece : pieces().globalMatch(phrase.text)) {
        if (!piece.hasCaptured("han"))
            continue;
        const QString clause = piece.captured();
        const QStringList written = phrase.syllables.mid(spoken, clause.size());
        spoken += clause.size();
        // School books write 儿 after a word as a beat of its own (月儿 yuè ér), or join it as "r".
        for (qsizetype i = 1; i < clause.size(); ++i) {
            if (clause[i] == u'儿' && written[i] == "er")
                return QString("儿 in \"%1\" is marked ér at school, not er").arg(clause.mid(i - 1, 2));
        }
        // The rule starts from the dictionary's tones.
        QStringList listed = written;
        for (qsizetype i = 0; i < clause.size(); ++i) {
            // Undoes any change already written: for "yí gè" the rule sees "yī gè" and arrives at
            // "yí" again, so it passes, while a written "yī gè" is reported. A neutral mark is
            // left as it is.
            if (const int tone = Syllable::parse(written[i]).tone; tone != kNeutralTone && clause[i] == u'一')
                listed[i] = "yī";
            else if (tone != kNeutralTone && clause[i] == u'不')
                listed[i] = "bù";
        }
        const QList<int> tones = spokenTones(clause, listed);
        for (qsizetype i = 0; i < clause.size(); ++i) {
            const Syllable given = Syllable::parse(written[i]);
            // Just 一 and 不 are judged. A neutral mark passes even where the rule gives a full
            // tone, but a full tone is reported where the rule gives a neutral one, as with "yī"
            // in 看一看.
            if (!QStringView(u"一不").contains(clause[i]) || given.tone == tones[i] ||
                (given.tone == kNeutralTone && tones[i] != kNeutralTone))
                continue;
            // Returns the first fault, quoting the character with its neighbours; the result is
            // empty if there is none.
            return QString("%1 in \"%2\" is marked %3 at school, not %4")
                .arg(clause[i])
                .arg(clause.mid(std::max<qsizetype>(0, i - 1), 3), Syllable{given.letters, tones[i]}.marked(),
                     written[i]);
        }
    }
    return {};
}

Script speechOf(const Phrase& phrase) {
    Script script;
    qsizetype spoken = 0;
    for (const QRegularExpressionMatch& piece : pieces().globalMatch(phrase.text)) {
        const QString text = piece.captured();
        if (piece.hasCaptured("han")) {
            // Each run is a clause of its own, so tone changes and the sinking pitch do not reach
            // across punctuation.
            script << clauseOf(text, phrase.syllables.mid(spoken, text.size()));
            spoken += text.size();
        } else if (piece.hasCaptured("pinyin")) {
            script << teachingSoundOf(text);
            script.last().pauseMs = kPartPauseMs;
        } else if (text[0].isLetterOrNumber()) {
            // Throws rather than leave a digit or capital out of the speech unnoticed.
            throw ContentError(QString("the voice cannot read \"%1\": write it in characters").arg(text));
        } else if (!script.isEmpty()) {
            // Signs add no utterance but lengthen the pause of the one before, and the longest
            // wins: a full stop and then a closing quote give 520, not 130. Signs before the first
            // syllable have nothing to lengthen and are ignored.
            const int pause = QStringView(u"。！？.!?").contains(text)      ? kStopPauseMs
                              : QStringView(u"，、；：,;:…").contains(text) ? kCommaPauseMs
                                                                            : kPartPauseMs;
            script.last().pauseMs = std::max(script.last().pauseMs, pause);
        }
    }
    return script;
}

Script citationOf(const Syllable& syllable) {
    return {{syllable.letters, kFullContours[syllable.tone],
             syllable.tone == kNeutralTone ? kInitialMs : kCitationMs}};
}

Script teachingSoundOf(const QString& pinyin) {
    const Syllable written = Syllable::parse(pinyin);
    // An unmarked sound gets the first tone, so "b" is said as "bō", while a marked one keeps its
    // own.
    Script script = citationOf({soundOf(written.letters), std::max(written.tone, 1)});
    if (kInitials.contains(written.letters))
        script.first().voicedMs = kInitialMs;
    return script;
}

Script withFinalO(Script script, FinalO finalO) {
    for (Utterance& utterance : script) {
        if (finalO == FinalO::Gliding && utterance.letters == "o")
            utterance.letters = "wo";
    }
    return script;
}

Script blendOf(const Syllable& syllable, FinalO finalO) {
    // Without an initial, or as a syllable learnt whole, there is nothing to blend, so it is said
    // once.
    if (syllable.initial().isEmpty() || kWholeSyllables.contains(syllable.letters))
        return citationOf(syllable);

    // With the initial "g" and the medial "u", "guǎng" is said as gē, wū, ǎng and then guǎng: the
    // tone falls on the last part and on the whole.
    Script script{blendedPart(syllable.initial(), 1)};
    const QString medial = syllable.medial();
    if (!medial.isEmpty())
        script << blendedPart(medial, 1);
    const QString rest = syllable.final().mid(medial.size());
    // A neutral syllable has its rest said in the first tone, while the whole that follows stays
    // neutral. A gliding "o" is passed on as "uo", which soundOf() turns into "wo".
    script << blendedPart(rest == "o" && finalO == FinalO::Gliding ? "uo" : rest, std::max(syllable.tone, 1));
    return script + citationOf(syllable);
}

} // namespace content
