/*
 * Strips punctuation by fixed sets of marks and splits texts into pieces. The replace functions
 * for punctuation all rest on `without`, and `spliteString` applies two of them before it splits.
 */
#include "frame/utils/CommUtil.h"

#include "frame/utils/TimeUtil.h"

namespace {

constexpr QStringView kFullWidth = u"，；。！？“”：《》‘’~|";
constexpr QStringView kHalfWidth = u",.;<>'\"|~`![]{}";
constexpr QStringView kHalfWidthOfFullSet = u",./#;<>\"`![]{}";
constexpr QStringView kSentenceMarks = u"，；。！？“”~";

QString without(QString text, QStringView marks) {
    return text.removeIf([marks](QChar character) { return marks.contains(character); });
}

} // namespace

QString CommUtil::getCurTime() {
    return TimeUtil::getCurTime();
}

QString CommUtil::replaceString(QString str, const QString& flg, const QString& newflg) {
    // An empty `flg` is found everywhere, and a `newflg` that contains `flg` brings it back each
    // time, so the loop would not end.
    if (flg.isEmpty() || newflg.contains(flg))
        return str;
    // The search steps back after each replacement, because the joined ends can form a new match:
    // removing "ab" from "aabb" leaves "ab", which is found at 0 and removed as well.
    for (qsizetype at = str.indexOf(flg); at >= 0;
         at = str.indexOf(flg, std::max<qsizetype>(at - flg.size(), 0)))
        str.replace(at, flg.size(), newflg);
    return str;
}

QString CommUtil::replacePunctuation(const QString& str) {
    return without(without(str, kFullWidth), kHalfWidthOfFullSet);
}

QString CommUtil::replaceZWPunctuation(const QString& str) {
    return without(str, kFullWidth);
}

QString CommUtil::replaceYWPunctuation(const QString& str) {
    return without(str, kHalfWidth);
}

// Narrower than the set that `replaceZWPunctuation` removes: "：" and "《" give false, as does a
// string that is not exactly one character long.
bool CommUtil::isZwPunctuation(const QString& s) {
    return s.size() == 1 && kSentenceMarks.contains(s.front());
}

QStringList CommUtil::spliteString(const QString& str, const QString& flg, bool bnoEnd, bool bPun) {
    QStringList pieces = (bPun ? replaceZWPunctuation(replaceYWPunctuation(str)) : str).split(flg);
    // This must precede the removal of empty pieces: "a,b," split at "," ends in an empty piece,
    // and were that filtered out first, "b" would be dropped instead.
    if (bnoEnd)
        pieces.removeLast();
    pieces.removeIf([](const QString& piece) { return piece.isEmpty() || piece == " "; });
    return pieces;
}

int CommUtil::getStringCount(const QString& str, QChar character) {
    return static_cast<int>(str.count(character));
}
