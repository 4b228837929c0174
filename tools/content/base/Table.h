// A table of content/: UTF-8, cells separated by tabs, the first line naming the columns. Empty lines
// and lines that begin with "#" are skipped, and empty cells at the end of a row may be left out.
#pragma once

#include "base/ContentError.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace content {

class Row {
public:
    Row() = default;
    Row(QString place, QHash<QString, QString> cells) : _place(std::move(place)), _cells(std::move(cells)) {}

    /// The cell, which may be empty.
    QString operator[](const QString& column) const;
    QString required(const QString& column) const;
    int number(const QString& column) const;
    QChar character(const QString& column) const;
    /// The cell split at blanks.
    QStringList list(const QString& column) const;
    /// The position of the cell's text among `choices`.
    int choice(const QString& column, const QStringList& choices) const;

    [[noreturn]] void fail(const QString& reason) const;

    /// Runs `work`; an error that names no row yet is put down to this one.
    template <typename Work>
    auto blame(Work work) const {
        try {
            return work();
        } catch (const RowError&) {
            throw;
        } catch (const ContentError& error) {
            fail(error.what());
        }
    }

private:
    struct RowError : ContentError {
        using ContentError::ContentError;
    };

    QString _place;
    QHash<QString, QString> _cells;
};

using Table = QList<Row>;

/// No two rows may agree in the column `key`, when one is named.
Table readTable(const QString& name, const QString& key = {});
Table parseTable(const QString& name, const QString& text, const QString& key = {});

} // namespace content
