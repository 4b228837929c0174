#pragma once

#include "dataserver/utils/SqliteUtil.h"

/// The segment times of the character movies, an optional data file. Each movie screen has its own reader.
class LujingModel : private SqliteUtil {
public:
    LujingModel();

    /// The time points in milliseconds, separated by commas; empty when there are none.
    QString getHzLujing(const QString& hz);
    using SqliteUtil::release;
};
