#pragma once

#include <QJsonObject>
#include <QString>

/// A named key-value store in the private folder, readable by its owner only. A file that is damaged is
/// set aside and the store starts empty.
class Store {
public:
    explicit Store(const QString& name);

    /// Undefined for a key that was never written.
    QJsonValue value(const QString& key) const { return _values.value(key); }
    bool contains(const QString& key) const { return _values.contains(key); }
    /// Stores and flushes. When the flush fails the value still holds for this run.
    void set(const QString& key, const QJsonValue& value);
    /// Stores several values with one flush.
    void setAll(const QJsonObject& values);

private:
    QString _path;
    QJsonObject _values;
};
