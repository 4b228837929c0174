#pragma once

#include <QString>

inline bool isChinese(QChar unit) {
    return unit.unicode() >= 0x4E00 && unit.unicode() <= 0x9FA5;
}

/// The Chinese characters of a text.
inline QString chineseOnly(QString text) {
    return text.removeIf([](QChar unit) { return !isChinese(unit); });
}

inline QString withoutWhitespace(QString text) {
    return text.removeIf([](QChar unit) { return unit.isSpace(); });
}

/// The text with the first `from` replaced by `to`.
inline QString replaceFirst(QString text, const QString& from, const QString& to) {
    const qsizetype at = text.indexOf(from);
    return at < 0 ? text : text.replace(at, from.size(), to);
}
