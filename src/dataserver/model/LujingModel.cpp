/*
 * Reads a movie's time points by character from a data file that is opened read-only on
 * construction.
 */
#include "dataserver/model/LujingModel.h"

#include "dataserver/utils/LxDataUpdateUtil.h"

LujingModel::LujingModel() {
    open(LxDataUpdateUtil::getDataFile(LxDataUpdateUtil::LX_HZ_XB_DB), Sql::Mode::Read);
}

QString LujingModel::getHzLujing(const QString& hz) {
    return firstText("SELECT ljbuf FROM hzlujing WHERE hz = ?", {hz}).value_or(QString());
}
