// Chinese text with its pinyin, checked against the readings of its characters and against the font.
#pragma once

#include "base/Table.h"

#include <QStringList>

namespace content {

struct Phrase {
    QString text;
    QStringList syllables; ///< Tone-marked, one for each Chinese character.

    /// `pinyin` holds the syllables, separated by blanks, as "mā" or "ma1". Any reading may also be
    /// given the neutral tone, and 一 and 不 the tones that they change to. Throws ContentError.
    static Phrase checked(const QString& text, const QString& pinyin);
    static Phrase fromRow(const Row& row, const QString& textColumn, const QString& pinyinColumn);

    QString pinyin() const { return syllables.join(' '); }
};

/// The readings that are taught, the main one first: the standard's, amended by content/readings.tsv.
/// Empty for a character that is neither a common one nor in that table.
QStringList readingsOf(QChar character);

/// Throws unless the character font has every Chinese character of the text. Needs a QGuiApplication.
void checkFontHas(const QString& text);

} // namespace content
