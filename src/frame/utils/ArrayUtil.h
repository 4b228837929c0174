#pragma once

#include <QStringList>

/// Empty lists and empty entries.
namespace ArrayUtil {

template <class List>
bool isEmpty(const List& arr) {
    return arr.empty();
}

inline void removeEmpty(QStringList& arr) {
    arr.removeAll(QString());
}

} // namespace ArrayUtil
