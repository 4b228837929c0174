#pragma once

#include "platform/io/Sql.h"

/// SQL access to one database file, the base or a member of every model. While it is not open, and when a
/// statement fails, queries find no rows and commands do nothing.
class SqliteUtil {
public:
    virtual ~SqliteUtil() = default;

    bool open(const QString& db, Sql::Mode mode = Sql::Mode::Create);
    virtual void release();
    bool isOpen() const { return _connection.isOpen(); }

    Sql::Rows query(const QString& sql, const QVariantList& values = {});
    /// `conditions` may be empty, and may end in an ORDER BY clause.
    Sql::Rows queryColumn(const QString& colname, const QString& tablename, const QString& conditions = {},
                          const QVariantList& values = {});
    bool execute(const QString& sql, const QVariantList& values = {});
    void begin();
    /// A transaction that cannot be committed leaves the file as it was.
    void commit();

    /// The first row of a query, made into a record; none without a row.
    template <class Make>
    auto first(const QString& sql, const QVariantList& values, Make make) {
        const Sql::Rows rows = query(sql + " LIMIT 1", values);
        return rows.empty() ? std::nullopt : std::optional(make(rows.front()));
    }

    /// Every row of a query, made into a record.
    template <class Make>
    auto all(const QString& sql, const QVariantList& values, Make make) {
        QList<std::invoke_result_t<Make, const Sql::Row&>> records;
        for (const Sql::Row& row : query(sql, values))
            records.append(make(row));
        return records;
    }

    /// The texts of a query that has one column.
    QStringList texts(const QString& sql, const QVariantList& values = {});
    std::optional<QString> firstText(const QString& sql, const QVariantList& values);

    /// Whether a file is an undamaged database in which each of `contents`, such as "hz, py FROM zi", can
    /// be selected.
    static bool holds(const QString& db, const QStringList& contents);
    /// Moves a downloaded database to its place, where no connection may be writing.
    static bool replace(const QString& db, const QString& downloaded);

private:
    Sql::Database _connection;
    bool _begun = false;
};
