#pragma once

#include "platform/core/Callback.h"

#include <vector>

/// Collects what a callback is told: `Reports<bool> done; start(done); ... done.all()`.
template <class T>
class Reports {
public:
    operator Callback<void(T)>() const {
        return {_log.get(), [log = _log.get()](T value) { log->values.push_back(std::move(value)); }};
    }

    const std::vector<T>& all() const { return _log->values; }

private:
    struct Log : Object {
        std::vector<T> values;
    };

    Ref<Log> _log = make<Log>();
};
