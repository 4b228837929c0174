#pragma once

#include "platform/core/Random.h"

#include <QStringList>

#include <cmath>

/// Small helpers for texts and lists.
namespace CommUtil {

QString getCurTime();

/// Replaces until no `flg` is left, even one that a replacement made. Nothing changes when that could not
/// end.
QString replaceString(QString str, const QString& flg = "|", const QString& newflg = "");
/// Without Chinese and Latin punctuation; the apostrophe, colon, question mark and hyphen of ASCII stay.
QString replacePunctuation(const QString& str);
/// Without full-width punctuation, "~" and "|".
QString replaceZWPunctuation(const QString& str);
/// Without half-width punctuation, "~" and "|".
QString replaceYWPunctuation(const QString& str);
bool isZwPunctuation(const QString& s);

/// The pieces between separators that are neither empty nor one blank. `bnoEnd` drops what follows the last
/// separator. `bPun` removes punctuation first, "|" and "," among it.
QStringList spliteString(const QString& str, const QString& flg = "|", bool bnoEnd = false, bool bPun = true);
int getStringCount(const QString& str, QChar character);

template <class List>
List removeArrayAt(List array, int index) {
    if (index >= 0 && index < std::ssize(array))
        array.erase(array.begin() + index);
    return array;
}

template <class List>
List removeArrayByObj(List array, const typename List::value_type& obj) {
    array.erase(std::remove(array.begin(), array.end(), obj), array.end());
    return array;
}

/// Draws the entries one by one and leaves `array` empty. The first and last are drawn half as often.
template <class List>
List randomArray(List& array) {
    List drawn;
    while (!array.empty()) {
        const auto entry = array.begin() + std::lround(Random::real() * double(array.size() - 1));
        drawn.push_back(std::move(*entry));
        array.erase(entry);
    }
    return drawn;
}

} // namespace CommUtil
