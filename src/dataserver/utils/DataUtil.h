#pragma once

#include "dataserver/utils/SqliteUtil.h"

/// The dictionary, "data/zi.db", read in place. A text that is not found is empty.
class DataUtil {
public:
    struct Entry {
        QString hz;
        QString pinyin; ///< Tone-marked.
        QString ci;
        QString py;
    };

    /// The title of a selective-play segment. The first row belongs to no segment.
    struct LujingTitle {
        int id = 0;
        QString title;
        QString content;
    };

    bool loadDefault() { return load(); }
    bool load();
    void unload();

    /// The character's row for the numbered syllable `py`, or else its first.
    std::optional<Entry> getHzInfo(const QString& hz, const QString& py = {});
    /// The characters that have this tone-marked reading.
    QStringList getHzByPinyin(const QString& pinyin);
    /// The characters for toneless pinyin as it is typed, with "v" for "ü": those of that very syllable and
    /// then those that begin so, the common ones first.
    QStringList getHzBySpelling(const QString& letters);
    QString getPinyinByHz(const QString& hz);
    /// The tone-marked form of a syllable with a tone digit.
    QString getPinyinByPy(const QString& py);
    /// The syllables with a tone digit that begin with `prefix`.
    QStringList getpyGroupByPy(const QString& prefix);
    /// Reads ahead the syllables that the two above look up, for a screen that looks them up at every key.
    void readSyllables() { syllables(); }
    QList<LujingTitle> getLujingTitleAll();

private:
    /// Every numbered syllable and its tone-marked form, in the order of the rows, read once.
    const QList<std::pair<QString, QString>>& syllables();

    SqliteUtil _db;
    std::optional<QList<std::pair<QString, QString>>> _syllables;
};
