/*
 * Answers dictionary lookups from a read-only database. Characters are queried afresh at each
 * call, while the syllable table is read whole on first need and then searched in memory. `load`
 * and `unload` both drop that copy, so it never outlives the database it came from.
 */
#include "dataserver/utils/DataUtil.h"

#include <QSet>

bool DataUtil::load() {
    _syllables.reset();
    return _db.open("data/zi.db", Sql::Mode::Read);
}

void DataUtil::unload() {
    _syllables.reset();
    _db.release();
}

const QList<std::pair<QString, QString>>& DataUtil::syllables() {
    if (!_syllables) {
        _syllables = _db.all("SELECT py, pinyin FROM py ORDER BY rowid", {}, [](const Sql::Row& row) {
            return std::pair(row.text("py"), row.text("pinyin"));
        });
    }
    return *_syllables;
}

std::optional<DataUtil::Entry> DataUtil::getHzInfo(const QString& hz, const QString& py) {
    const auto entries =
        _db.all("SELECT * FROM zi WHERE hz = ? ORDER BY rowid", {hz}, [](const Sql::Row& row) {
            return Entry{row.text("hz"), row.text("pinyin"), row.text("ci"), row.text("py")};
        });
    if (entries.isEmpty())
        return std::nullopt;
    // Without a syllable, or with one that no row has, the first row is taken. For rows "hao3" and
    // "hao4", "hao4" gives the second and "hao1" the first.
    const auto wanted = py.isEmpty() ? entries.end() : std::ranges::find(entries, py, &Entry::py);
    return wanted == entries.end() ? entries.first() : *wanted;
}

QStringList DataUtil::getHzByPinyin(const QString& pinyin) {
    return _db.texts("SELECT hz FROM zi WHERE pinyin = ? ORDER BY rowid", {pinyin});
}

// "lue" is looked up as "lve". For "ma", rows such as "ma1" and "mang2" both match the prefix, but
// only "ma1" equals it without its tone digit, so its character comes first. Grouping lists a
// character once even if several of its readings match, and the lowest rowid decides between
// equals.
QStringList DataUtil::getHzBySpelling(const QString& letters) {
    // Other keyboards have taught people "lue" and "nue".
    const QString spelling = letters == "lue" || letters == "nue" ? letters.front() + QString("ve") : letters;
    return _db.texts("SELECT hz FROM zi WHERE py LIKE ? ESCAPE '\\' GROUP BY hz "
                     "ORDER BY max(rtrim(py, '1234') = ?) DESC, min(rowid)",
                     {Sql::escapeLike(spelling) + '%', spelling});
}

QString DataUtil::getPinyinByHz(const QString& hz) {
    return getHzInfo(hz).value_or(Entry()).pinyin;
}

QString DataUtil::getPinyinByPy(const QString& py) {
    const auto& all = syllables();
    const auto found = std::ranges::find(all, py, &std::pair<QString, QString>::first);
    return found == all.end() ? QString() : found->second;
}

QStringList DataUtil::getpyGroupByPy(const QString& prefix) {
    QStringList group;
    QSet<QString> seen;
    for (const auto& [py, pinyin] : syllables()) {
        // A syllable may have several rows; it is listed once, at the place of its first.
        if (py.startsWith(prefix, Qt::CaseInsensitive) && !seen.contains(py)) {
            seen.insert(py);
            group << py;
        }
    }
    return group;
}

QList<DataUtil::LujingTitle> DataUtil::getLujingTitleAll() {
    return _db.all("SELECT * FROM lujing ORDER BY rowid", {}, [](const Sql::Row& row) {
        return LujingTitle{row.number("id"), row.text("title"), row.text("content")};
    });
}
