/*
 * Finds word pictures by a partial match on their tags, in a data file that is opened for reading
 * only.
 */
#include "dataserver/model/CyLabModel.h"

#include "dataserver/utils/LxDataUpdateUtil.h"

void CyLabModel::openFile() {
    open(LxDataUpdateUtil::getDataFile(LxDataUpdateUtil::LX_CY_LAB), Sql::Mode::Read);
}

QList<CyLabModel::Picture> CyLabModel::getCyInfo(const QString& word) {
    // The word is escaped so that "%" or "_" in it match only themselves.
    return all("SELECT tag, image FROM cy_img WHERE tag LIKE ? ESCAPE '\\' ORDER BY rowid",
               {'%' + Sql::escapeLike(word) + '%'}, [](const Sql::Row& row) {
                   return Picture{row.text("tag"), row.text("image")};
               });
}
