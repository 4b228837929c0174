#include "dataserver/utils/DataUtil.h"

bool DataUtil::load() {
    return _db.open("data/zi.db", Sql::Mode::Read);
}

std::optional<DataUtil::Entry> DataUtil::getHzInfo(const QString& hz, const QString& py) {
    const auto entries =
        _db.all("SELECT * FROM zi WHERE hz = ? ORDER BY rowid", {hz}, [](const Sql::Row& row) {
            return Entry{row.text("hz"), row.text("pinyin"), row.text("ci"), row.text("py")};
        });
    if (entries.isEmpty())
        return std::nullopt;
    const auto wanted = py.isEmpty() ? entries.end() : std::ranges::find(entries, py, &Entry::py);
    return wanted == entries.end() ? entries.first() : *wanted;
}

QStringList DataUtil::getHzByPinyin(const QString& pinyin) {
    return _db.texts("SELECT hz FROM zi WHERE pinyin = ? ORDER BY rowid", {pinyin});
}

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
    return _db.firstText("SELECT pinyin FROM py WHERE py = ?", {py}).value_or(QString());
}

QStringList DataUtil::getpyGroupByPy(const QString& prefix) {
    return _db.texts("SELECT DISTINCT py FROM py WHERE py LIKE ? ESCAPE '\\'",
                     {Sql::escapeLike(prefix) + '%'});
}

QList<DataUtil::LujingTitle> DataUtil::getLujingTitleAll() {
    return _db.all("SELECT * FROM lujing ORDER BY rowid", {}, [](const Sql::Row& row) {
        return LujingTitle{row.number("id"), row.text("title"), row.text("content")};
    });
}
