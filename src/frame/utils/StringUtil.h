#pragma once

#include <QString>

/// Tests on texts.
namespace StringUtil {

inline bool isEmpty(const QString& str) {
    return str.isEmpty();
}

} // namespace StringUtil
