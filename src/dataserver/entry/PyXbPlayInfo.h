#pragma once

#include "dataserver/entry/BetweenInfo.h"

#include <QString>

/// The segments between the time points of a movie.
struct PyXbPlayInfo {
    /// Takes milliseconds separated by commas; false, changing nothing, for an empty text.
    bool load(const QString& text);

    Segments xbRectInfos;
};
