#pragma once

#include "platform/core/Run.h"
#include "platform/io/Store.h"

#include <optional>

/// The second settings store. Once closed, it stores nothing and knows no key.
class ShareObjectModel {
public:
    static ShareObjectModel& getInstansce() { return perRun<ShareObjectModel>(); }

    void putValue(const QString& key, const QJsonValue& value) {
        if (_store)
            _store->set(key, value);
    }
    QJsonValue getValue(const QString& key) const { return hasKey(key) ? _store->value(key) : QJsonValue(); }
    bool hasKey(const QString& key) const { return _store && _store->contains(key); }
    void setKey(const QString& key) { putValue(key, true); }
    void close() { _store.reset(); }

private:
    std::optional<Store> _store{std::in_place, "share_key_map"};
};
