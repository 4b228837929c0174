// An SQLite database that is built in memory and then taken as the bytes of its file.
#pragma once

#include <QByteArray>
#include <QVariantList>

#include <memory>

struct sqlite3;

namespace content {

class Database {
public:
    /// `schema` holds the statements that create the tables.
    explicit Database(const char* schema);

    /// The values in the order of the table's columns: integers and texts.
    void insert(const QString& table, const QVariantList& values);
    QByteArray bytes() const;

private:
    void check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace content
