/*
 * Spells a choice of initial, final and tone, tests it against the numbered syllables, and moves
 * the highlight over the board. The four rows form a ring from initials through finals and tones
 * to the strip, which is passed over while it is empty. Left and Right stop at the ends of a row,
 * while Up and Down go line by line within the initials and finals before they leave them. Nothing
 * here keeps state, so the caller holds the current place.
 */
#include "characters/utils/FinderRules.h"

namespace FinderRules {

namespace {

using enum Row;

/// After these, ü is written without its dots, and a true u never follows.
bool dropsTheDots(const QString& initial) {
    return initial == "j" || initial == "q" || initial == "x" || initial == "y";
}

int lastOf(const QStringList& row) {
    return static_cast<int>(row.size()) - 1;
}

Place above(Place from, std::optional<Place> strip) {
    const bool firstLine = from.index < kColumns;
    if (from.row == hanzi)
        return {shengdiao, 0};
    if (from.row == shengdiao)
        return {yunmu, lastOf(finals())};
    if (!firstLine)
        return {from.row, from.index - kColumns};
    // Enters the last line of the initials in the same column where it can: 3 leads to 15, but 11
    // would lead to 23 and is held at 22.
    if (from.row == yunmu)
        return {shengmu, std::min(from.index + kColumns, lastOf(initials()))};
    return strip.value_or(Place{shengdiao, 0});
}

Place below(Place from, int last, std::optional<Place> strip) {
    if (from.row == hanzi)
        return {shengmu, 0};
    if (from.row == shengdiao)
        return strip.value_or(Place{shengmu, 0});
    // Compares lines, not indices. Of the 35 finals, 23 is in the second line and 34 in the third,
    // so Down from 23 stops at 34, and from there it goes on to the tones.
    if (from.index / kColumns < last / kColumns)
        return {from.row, std::min(from.index + kColumns, last)};
    return from.row == shengmu ? Place{yunmu, from.index % kColumns} : Place{shengdiao, 0};
}

} // namespace

const QStringList& initials() {
    static const QStringList kInitials =
        QString("b p m f d t n l g k h j q x z c s zh ch sh r y w").split(' ');
    return kInitials;
}

const QStringList& finals() {
    static const QStringList kFinals =
        QString("a o e i u ü ai ei ui ao ou iu ie üe er an en in un ün ang eng ing "
                "ong ia ua uo iao ian uai uan üan iang iong uang")
            .split(' ');
    return kFinals;
}

QString written(const QString& initial, const QString& final) {
    return initial + (dropsTheDots(initial) ? QString(final).replace("ü", "u") : final);
}

QString numbered(const QString& initial, const QString& final, int tone) {
    // The dots are dropped first, and only a ü that is left becomes v: "j" and "ü" with tone 4
    // give "ju4", "l" and "ü" give "lv4".
    return written(initial, final).replace("ü", "v") + (tone > 0 ? QString::number(tone) : QString());
}

bool combines(const QString& initial, const QString& final, const QStringList& syllables) {
    // Without this, "j" with a true "u" would be spelt "ju" and be taken for "j" with "ü". A final
    // that starts with "ü" passes.
    if (dropsTheDots(initial) && final.startsWith('u'))
        return false;
    // Starts at 0 to find syllables without a digit as well.
    for (int tone = 0; tone <= kTones; ++tone) {
        if (syllables.contains(numbered(initial, final, tone)))
            return true;
    }
    return false;
}

Place move(Place from, Key key, int characters, int firstShown) {
    // Indexed by `Row`, so the order must be that of the enum.
    const int lasts[] = {lastOf(initials()), lastOf(finals()), kTones - 1, characters - 1};
    const int last = lasts[static_cast<int>(from.row)];
    // Entering the strip at `firstShown` puts the highlight on a character that is in view.
    const auto strip = characters > 0 ? std::optional(Place{hanzi, firstShown}) : std::nullopt;
    switch (key) {
    case Key::Left: return {from.row, std::max(from.index - 1, 0)};
    case Key::Right: return {from.row, std::min(from.index + 1, last)};
    case Key::Up: return above(from, strip);
    case Key::Down: return below(from, last, strip);
    default: return from;
    }
}

} // namespace FinderRules
