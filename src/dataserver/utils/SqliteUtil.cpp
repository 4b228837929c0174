#include "dataserver/utils/SqliteUtil.h"

#include "platform/io/Files.h"

bool SqliteUtil::open(const QString& db, Sql::Mode mode) {
    _begun = false;
    return _connection.open(db, mode);
}

void SqliteUtil::release() {
    _connection.close();
}

Sql::Rows SqliteUtil::query(const QString& sql, const QVariantList& values) {
    return _connection.run(sql, values).value_or(Sql::Rows());
}

Sql::Rows SqliteUtil::queryColumn(const QString& colname, const QString& tablename, const QString& conditions,
                                  const QVariantList& values) {
    return query("select " + colname + " from " + tablename +
                     (conditions.isEmpty() ? "" : " where " + conditions),
                 values);
}

bool SqliteUtil::execute(const QString& sql, const QVariantList& values) {
    // On a full disk SQLite drops the transaction; the rest of it must not be written by itself.
    if (_begun && !_connection.inTransaction())
        return false;
    return _connection.run(sql, values).has_value();
}

void SqliteUtil::begin() {
    _begun = true;
    _connection.run("BEGIN");
}

void SqliteUtil::commit() {
    if (!execute("COMMIT") && _connection.inTransaction())
        _connection.run("ROLLBACK");
    _begun = false;
}

QStringList SqliteUtil::texts(const QString& sql, const QVariantList& values) {
    return all(sql, values, [](const Sql::Row& row) { return row.firstValue().toString(); });
}

std::optional<QString> SqliteUtil::firstText(const QString& sql, const QVariantList& values) {
    return first(sql, values, [](const Sql::Row& row) { return row.firstValue().toString(); });
}

bool SqliteUtil::holds(const QString& db, const QStringList& contents) {
    SqliteUtil candidate;
    return candidate.open(db, Sql::Mode::Read) &&
           candidate.texts("PRAGMA quick_check") == QStringList{"ok"} &&
           std::ranges::all_of(contents, [&](const QString& content) {
               return candidate.execute("SELECT " + content + " LIMIT 1");
           });
}

bool SqliteUtil::replace(const QString& db, const QString& downloaded) {
    if (!Files::rename(downloaded, db))
        return false;
    // A journal that a crash left beside the old file would be played into the new one.
    Files::remove(db + "-journal");
    return true;
}
