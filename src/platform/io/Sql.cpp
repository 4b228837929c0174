/*
 * Wraps one SQLite connection and a cache of prepared statements keyed by their text. `run` finds
 * or prepares a statement, binds the values, steps it to its end and resets it for the next use; a
 * failure on the way is traced and gives none. `open` proves the file with a first query through
 * that same path. The connection is opened without SQLite's own mutex, so two threads must not use
 * one database at the same time.
 */
#include "platform/io/Sql.h"

#include "platform/core/Trace.h"
#include "platform/io/Files.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace {

constexpr int kMostPrepared = 64;

int bind(sqlite3_stmt* statement, int index, const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return sqlite3_bind_null(statement, index);
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    // Booleans are stored as 0 or 1, and the smaller integers are widened to 64 bits.
    case QMetaType::LongLong: return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Double: return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once; `bytes` is gone when this function
        // returns, before the statement is stepped.
        return sqlite3_bind_blob64(statement, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }
    default: {
        // Strings come here, and so does every type not named above, in whatever text QVariant
        // makes of it.
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text64(statement, index, text.constData(), text.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    }
}

QVariant columnValue(sqlite3_stmt* statement, int index) {
    // Asked before the value is read, since a conversion by SQLite may leave the type undefined.
    const int type = sqlite3_column_type(statement, index);
    switch (type) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, index);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        // The length is asked for after the text, so it counts the UTF-8 form, and a null
        // character inside does not cut the string.
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, index));
    }
    default: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
        return QByteArray(bytes, sqlite3_column_bytes(statement, index));
    }
    }
}

std::optional<Sql::Rows> collectRows(sqlite3_stmt* statement) {
    Sql::Rows rows;
    // Built at the first row and shared by all rows of the result. When two columns have the same
    // name, the later one wins.
    std::shared_ptr<QHash<QString, int>> columns;
    int status = 0;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        const int count = sqlite3_column_count(statement);
        if (!columns) {
            columns = std::make_shared<QHash<QString, int>>();
            for (int i = 0; i < count; ++i)
                columns->insert(QString::fromUtf8(sqlite3_column_name(statement, i)), i);
        }
        QVariantList values(count);
        for (int i = 0; i < count; ++i)
            values[i] = columnValue(statement, i);
        rows.emplace_back(columns, std::move(values));
    }
    // An error after some rows discards them, so a caller never takes part of a result for the
    // whole.
    return status == SQLITE_DONE ? std::optional(std::move(rows)) : std::nullopt;
}

} // namespace

bool Sql::Database::open(const QString& path, Mode mode) {
    close();
    const QString file = Files::resolve(path);
    // Only Create makes the parent folders. The other modes need the file to be there, and
    // `exists` journals it when it is missing from the application folder.
    if (mode == Mode::Create ? !Files::createFolder(QFileInfo(file).absolutePath()) : !Files::exists(file))
        return false;
    const int flags = mode == Mode::Read
                          ? SQLITE_OPEN_READONLY
                          : SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    bool opened = sqlite3_open_v2(qUtf8Printable(file), &_connection, flags | SQLITE_OPEN_NOMUTEX, nullptr) ==
                  SQLITE_OK;
    if (opened) {
        // Some files are downloaded, and a view in one could compute for ever.
        sqlite3_db_config(_connection, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        // Keeps the file's own schema from calling SQL functions that are not marked as harmless.
        sqlite3_db_config(_connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        // SQLite does not look at the file before the first statement.
        opened = run("SELECT count(*) FROM sqlite_master").has_value();
    }
    // SQLite usually gives a handle even when opening fails, and that has to be closed as well.
    if (!opened)
        close();
    return opened;
}

void Sql::Database::close() {
    // Statements go first: sqlite3_close refuses while one is left. Both steps accept having
    // nothing to do, so closing twice is fine.
    forgetStatements();
    sqlite3_close(std::exchange(_connection, nullptr));
}

std::optional<Sql::Rows> Sql::Database::run(const QString& statement, const QVariantList& values) {
    if (!isOpen())
        return std::nullopt;
    sqlite3_stmt* prepared = prepare(statement);
    // SQLite would read a parameter without a value as NULL, so the counts must agree exactly.
    bool bound = prepared && sqlite3_bind_parameter_count(prepared) == values.size();
    // SQLite numbers its parameters from 1, the list from 0.
    for (int i = 0; bound && i < values.size(); ++i)
        bound = bind(prepared, i + 1, values[i]) == SQLITE_OK;
    auto rows = bound ? collectRows(prepared) : std::nullopt;
    if (!rows)
        trace(QString::fromUtf8(sqlite3_errmsg(_connection)) + " in " + statement);
    // A cached statement that is not reset could keep its lock on the file. A null one is
    // accepted.
    sqlite3_reset(prepared);
    return rows;
}

bool Sql::Database::inTransaction() const {
    // SQLite turns autocommit off from BEGIN until the commit or rollback.
    return isOpen() && !sqlite3_get_autocommit(_connection);
}

sqlite3_stmt* Sql::Database::prepare(const QString& statement) {
    sqlite3_stmt* prepared = _prepared.value(statement);
    if (prepared)
        return prepared;
    // At the limit the whole cache is emptied, not just its oldest entry. No statement is in use
    // then, as `run` prepares before it steps and resets when done.
    if (_prepared.size() >= kMostPrepared)
        forgetStatements();
    // A failure leaves `prepared` null, and nothing is cached. Only the first statement in the
    // text is compiled.
    if (sqlite3_prepare_v2(_connection, qUtf8Printable(statement), -1, &prepared, nullptr) == SQLITE_OK)
        _prepared.insert(statement, prepared);
    return prepared;
}

void Sql::Database::forgetStatements() {
    for (sqlite3_stmt* statement : std::exchange(_prepared, {}))
        sqlite3_finalize(statement);
}

QString Sql::escapeLike(QString text) {
    // Backslashes come first, or those added for "%" and "_" would be doubled. "50%_a" becomes
    // "50\%\_a".
    return text.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
}
