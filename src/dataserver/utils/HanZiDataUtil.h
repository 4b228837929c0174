#pragma once

#include "dataserver/utils/SqliteUtil.h"

/// The stroke database, "data/strokes.db", read in place.
class HanZiDataUtil : private SqliteUtil {
public:
    struct Strokes {
        int id = 0;
        QString hanzi;
        int strokes_nums = 0;
        QString point;   ///< The geometry, as integers separated by commas.
        QString bs_char; ///< One character per stroke, naming its kind.
    };

    static HanZiDataUtil& getInstance();
    HanZiDataUtil();

    std::optional<Strokes> getStrokeByHZ(const QString& hz);
};
