#pragma once

#include <QHash>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// SQLite files. Values reach a statement only as bound parameters, written "?".
namespace Sql {

/// One row of a result, read by column name. A column that is absent reads as NULL.
class Row {
public:
    Row(std::shared_ptr<const QHash<QString, int>> columns, QVariantList values)
        : _columns(std::move(columns)), _values(std::move(values)) {}

    QVariant value(const QString& column) const { return _values.value(_columns->value(column, -1)); }
    QVariant firstValue() const { return _values.value(0); }
    QString text(const QString& column) const { return value(column).toString(); }
    int number(const QString& column) const { return value(column).toInt(); }

private:
    std::shared_ptr<const QHash<QString, int>> _columns;
    QVariantList _values;
};

using Rows = std::vector<Row>;

enum class Mode { Read, Update, Create };

class Database {
public:
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { close(); }

    /// False when the file is missing and not to be created, or is no database.
    bool open(const QString& path, Mode mode);
    void close();
    bool isOpen() const { return _connection != nullptr; }

    /// Runs one statement; none on any error. An invalid `QVariant` is NULL.
    std::optional<Rows> run(const QString& statement, const QVariantList& values = {});
    bool inTransaction() const;

private:
    sqlite3_stmt* prepare(const QString& statement);
    void forgetStatements();

    sqlite3* _connection = nullptr;
    QHash<QString, sqlite3_stmt*> _prepared;
};

/// The text for `LIKE ? ESCAPE '\'` in which "%" and "_" match themselves.
QString escapeLike(QString text);

} // namespace Sql
