/*
 * Holds a JSON object in memory, loaded once by the constructor, and rewrites the whole file at
 * each change.
 */
#include "platform/io/Store.h"

#include "platform/core/Trace.h"
#include "platform/io/Files.h"

#include <QJsonDocument>

Store::Store(const QString& name) : _path(Files::folders().storage + '/' + name + ".json") {
    if (!Files::exists(_path))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(Files::read(_path).value_or(QByteArray()));
    if (document.isObject()) {
        _values = document.object();
    } else {
        trace("the store " + _path + " is damaged");
        // Moved away so that the next write does not overwrite it; an earlier ".damaged" file is
        // replaced.
        Files::rename(_path, _path + ".damaged");
    }
}

void Store::set(const QString& key, const QJsonValue& value) {
    setAll({{key, value}});
}

void Store::setAll(const QJsonObject& values) {
    // Merges: keys that are not named keep their values.
    for (auto entry = values.begin(); entry != values.end(); ++entry)
        _values.insert(entry.key(), entry.value());
    if (!Files::write(_path, QJsonDocument(_values).toJson(), Files::Access::OwnerOnly))
        trace("cannot write the store " + _path);
}
