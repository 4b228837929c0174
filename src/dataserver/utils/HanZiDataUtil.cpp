/*
 * Looks up the stroke record of one character. The constructor opens the database read-only, and
 * getStrokeByHZ binds the character to its query and maps the row's columns by name.
 */
#include "dataserver/utils/HanZiDataUtil.h"

#include "platform/core/Run.h"

HanZiDataUtil& HanZiDataUtil::getInstance() {
    return perRun<HanZiDataUtil>();
}

HanZiDataUtil::HanZiDataUtil() {
    open("data/strokes.db", Sql::Mode::Read);
}

std::optional<HanZiDataUtil::Strokes> HanZiDataUtil::getStrokeByHZ(const QString& hz) {
    return first("SELECT * FROM strokes WHERE hanzi = ?", {hz}, [](const Sql::Row& row) {
        return Strokes{row.number("id"), row.text("hanzi"), row.number("strokes_nums"), row.text("point"),
                       row.text("bs_char")};
    });
}
