/*
 * Builds an SQLite database in memory from a schema, takes rows one at a time and returns the
 * whole as the bytes of a database file. Failed steps pass through check, which throws the
 * connection's latest message.
 */
#include "base/Database.h"

#include "base/ContentError.h"

#include <sqlite3.h>

namespace content {

Database::Database(const char* schema) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(":memory:", &connection);
    // Handed over before the check, since a failed open can still leave a connection that has to
    // be closed and that holds the message.
    _connection.reset(connection);
    check(opened == SQLITE_OK && sqlite3_exec(connection, schema, nullptr, nullptr, nullptr) == SQLITE_OK);
}

void Database::insert(const QString& table, const QVariantList& values) {
    const QString sql =
        QString("INSERT INTO %1 VALUES (%2)").arg(table, QStringList(values.size(), "?").join(','));
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_connection.get(), sql.toUtf8(), -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    int position = 0;
    for (const QVariant& value : values) {
        // Integers stay integers and other values are bound as text. SQLITE_TRANSIENT makes SQLite
        // copy that text, whose temporary buffer is gone after the call.
        if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
            sqlite3_bind_int64(statement, ++position, value.toLongLong());
        else
            sqlite3_bind_text(statement, ++position, value.toString().toUtf8(), -1, SQLITE_TRANSIENT);
    }
    check(sqlite3_step(statement) == SQLITE_DONE);
}

QByteArray Database::bytes() const {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> image(
        sqlite3_serialize(_connection.get(), "main", &size, 0), sqlite3_free);
    check(image != nullptr);
    return {reinterpret_cast<const char*>(image.get()), size};
}

void Database::check(bool succeeded) const {
    if (!succeeded)
        throw ContentError(QString("database: %1").arg(sqlite3_errmsg(_connection.get())));
}

} // namespace content
