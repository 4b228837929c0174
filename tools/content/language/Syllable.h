// One syllable of pinyin: its spellings, and the parts that children blend it from.
#pragma once

#include <QStringList>

namespace content {

/// In the order in which they are taught.
extern const QStringList kInitials;
extern const QStringList kFinals;
extern const QStringList kWholeSyllables;

constexpr int kNeutralTone = 0;

struct Syllable {
    QString letters; ///< Without the tone mark; "ü" stays.
    int tone = kNeutralTone;

    /// Reads "lǜ" as well as "lv4".
    static Syllable parse(const QString& text);

    QString marked() const;
    /// "lv4"; no digit for the neutral tone. Sound files are named by it.
    QString digitForm() const;

    /// "y" and "w" count as initials, as they do at school.
    QString initial() const;
    /// With the dots that the spelling drops after j, q, x and y: "üan" for "juan".
    QString final() const;
    /// The "i", "u" or "ü" in the middle of a syllable that is blended from three parts, else empty.
    QString medial() const;

    bool operator==(const Syllable&) const = default;
};

bool isHan(QChar character);
/// The text without all that is not a Chinese character.
QString hanOf(const QString& text);

} // namespace content
