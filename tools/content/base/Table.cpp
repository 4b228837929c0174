/*
 * Parses tab-separated text into rows and gives typed access to their cells. parseTable hands each
 * row its place, such as content/x.tsv:12, which Row::fail puts before every complaint. The
 * stricter accessors build on required, and that on operator[], so a misspelt column is reported
 * as such and not as an empty cell.
 */
#include "base/Table.h"

#include "base/Files.h"

#include <QSet>

namespace content {

QString Row::operator[](const QString& column) const {
    if (!_cells.contains(column))
        fail(QString("the table has no column \"%1\"").arg(column));
    return _cells[column];
}

QString Row::required(const QString& column) const {
    const QString cell = (*this)[column];
    if (cell.isEmpty())
        fail(QString("\"%1\" is empty").arg(column));
    return cell;
}

int Row::number(const QString& column) const {
    bool isNumber = false;
    const int value = required(column).toInt(&isNumber);
    if (!isNumber)
        fail(QString("\"%1\" must be a whole number").arg(column));
    return value;
}

QChar Row::character(const QString& column) const {
    const QString cell = required(column);
    if (cell.size() != 1)
        fail(QString("\"%1\" must be one character").arg(column));
    return cell[0];
}

QStringList Row::list(const QString& column) const {
    return (*this)[column].split(' ', Qt::SkipEmptyParts);
}

int Row::choice(const QString& column, const QStringList& choices) const {
    // The whole cell must match exactly. An empty cell passes only where the choices hold an empty
    // text.
    const int index = int(choices.indexOf((*this)[column]));
    if (index < 0)
        fail(QString("\"%1\" must be one of: %2").arg(column, choices.join(", ")));
    return index;
}

void Row::fail(const QString& reason) const {
    // The type RowError marks that the place is already named, so that blame passes the error on
    // unchanged.
    throw RowError(_place + ": " + reason);
}

Table readTable(const QString& name, const QString& key) {
    return parseTable("content/" + name, QString::fromUtf8(readFile(tablePath(name))), key);
}

Table parseTable(const QString& name, const QString& text, const QString& key) {
    Table rows;
    QStringList columns;
    QSet<QString> keys;
    int lineNumber = 0;
    for (const QString& line : text.split('\n')) {
        // Skipped lines count too, so the number agrees with a text editor's.
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        if (columns.isEmpty()) {
            columns = line.trimmed().split('\t');
            continue;
        }
        const QStringList values = line.split('\t');
        QHash<QString, QString> cells;
        // Past the end of a short row value() gives an empty text, so every row has a cell for
        // every column.
        for (qsizetype i = 0; i < columns.size(); ++i)
            cells[columns[i]] = values.value(i).trimmed();
        const Row& row = rows.emplace_back(QString("%1:%2").arg(name).arg(lineNumber), cells);
        // A tab at the end opens one more cell: with two columns, "a", tab, "b", tab makes three
        // and fails.
        if (values.size() > columns.size())
            row.fail("the row has more cells than the table has columns");
        if (key.isEmpty())
            continue;
        // A named key is also mandatory, since required() refuses an empty cell.
        if (keys.contains(row.required(key)))
            row.fail(QString("\"%1\" is listed twice").arg(row[key]));
        keys << row[key];
    }
    return rows;
}

} // namespace content
