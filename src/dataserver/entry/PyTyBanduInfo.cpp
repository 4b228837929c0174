/*
 * Splits the text into pairs; "爸,bà|妈,mā" gives the characters "爸妈". A pair without a comma is
 * skipped in both members.
 */
#include "dataserver/entry/PyTyBanduInfo.h"

#include "dataserver/utils/ChineseText.h"

PyTyBanduInfo::PyTyBanduInfo(QString py, const QString& info) : _py(std::move(py)) {
    for (const QString& pair : withoutWhitespace(info).split('|')) {
        if (const QStringList fields = pair.split(','); fields.size() >= 2) {
            _hzs += fields[0];
            _hzPys.append({fields[0], fields[1]});
        }
    }
}
