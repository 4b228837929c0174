/*
 * Converts pinyin syllables between their spellings and splits them into the parts used for
 * blending. parse() reduces either spelling to plain letters and a tone, which marked() and
 * digitForm() write out again. final() works on what initial() leaves, and medial() on what
 * final() gives, so a change to the initials reaches all three.
 */
#include "language/Syllable.h"

namespace content {
namespace {

constexpr int kTones = 4;
constexpr QChar kUmlaut = u'ü';
// In the order in which they claim the tone mark.
constexpr QStringView kVowels = u"aoeiuü";
constexpr QStringView kMarkedVowels = u"āáǎàōóǒòēéěèīíǐìūúǔùǖǘǚǜ";

// The order of kVowels settles it, so "gui" is marked on the i; "liu" is the exception, marked on
// its last letter. Gives -1 without a vowel, and marked() then adds no mark.
qsizetype markPosition(const QString& letters) {
    if (letters.endsWith("iu"))
        return letters.size() - 1;
    for (const QChar vowel : kVowels) {
        if (letters.contains(vowel))
            return letters.indexOf(vowel);
    }
    return -1;
}

} // namespace

const QStringList kInitials = QString("b p m f d t n l g k h j q x zh ch sh r z c s y w").split(' ');
const QStringList kFinals =
    QString("a o e i u ü ai ei ui ao ou iu ie üe er an en in un ün ang eng ing ong").split(' ');
const QStringList kWholeSyllables =
    QString("zhi chi shi ri zi ci si yi wu yu ye yue yuan yin yun ying").split(' ');

Syllable Syllable::parse(const QString& text) {
    Syllable syllable;
    for (const QChar letter : text) {
        // Four marked forms stand for each vowel, in the order of kVowels: "ǜ" is at 23, so 23 / 4
        // = 5 gives "ü" and 23 % 4 + 1 gives tone 4.
        if (const qsizetype mark = kMarkedVowels.indexOf(letter); mark >= 0) {
            syllable.letters += kVowels[mark / kTones];
            syllable.tone = int(mark % kTones) + 1;
        } else if (letter.isDigit()) {
            syllable.tone = letter.digitValue() <= kTones ? letter.digitValue() : kNeutralTone;
        } else {
            syllable.letters += letter == 'v' ? kUmlaut : letter;
        }
    }
    return syllable;
}

QString Syllable::marked() const {
    QString text = letters;
    if (const qsizetype at = markPosition(letters); at >= 0 && tone != kNeutralTone)
        text[at] = kMarkedVowels[kVowels.indexOf(letters[at]) * kTones + tone - 1];
    return text;
}

QString Syllable::digitForm() const {
    return QString(letters).replace(kUmlaut, 'v') +
           (tone == kNeutralTone ? QString() : QString::number(tone));
}

QString Syllable::initial() const {
    // Two letters first, or "zhang" would begin with "z".
    for (const int length : {2, 1}) {
        if (kInitials.contains(letters.left(length)))
            return letters.left(length);
    }
    return {};
}

QString Syllable::final() const {
    const QString head = initial();
    QString rest = letters.mid(head.size());
    if (rest.startsWith('u') && QStringList{"j", "q", "x", "y"}.contains(head))
        rest[0] = kUmlaut;
    return rest;
}

QString Syllable::medial() const {
    // "guang" has the final "uang", which is not in kFinals, so its u is split off; "jue" keeps
    // "üe" whole.
    return kFinals.contains(final()) ? QString() : final().left(1);
}

bool isHan(QChar character) {
    return character >= u'\u4E00' && character <= u'\u9FA5';
}

QString hanOf(const QString& text) {
    return QString(text).removeIf([](QChar character) { return !isHan(character); });
}

} // namespace content
