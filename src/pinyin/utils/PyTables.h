#pragma once

#include <QStringList>

/// The initials, finals and whole syllables in teaching order, and the rule that places a tone mark. The
/// order also numbers recordings and cells.
namespace PyTables {

inline const QStringList SMTable = QString("b p m f d t n l g k h j q x zh ch sh r z c s y w").split(' ');
inline const QStringList YMTable =
    QString("a o e i u ü ai ei ui ao ou iu ie üe er an en in un ün ang eng ing ong").split(' ');
inline const QStringList ZTRDTable =
    QString("zhi chi shi ri zi ci si yi wu yu ye yue yuan yin yun ying").split(' ');
/// The 64 cells of the pinyin table, with an empty one between the initials and the finals.
inline const QStringList pyTable = SMTable + QStringList{""} + YMTable + ZTRDTable;

/// The index of the letter of a toneless syllable that carries the mark; -1 without a vowel.
int getToneIndex(const QString& py);

} // namespace PyTables
