#include "dataserver/entry/PyXbPlayInfo.h"

#include <QStringList>

namespace {

int timePoint(const QString& field) {
    // Bounded, so that the lengths of segments can be added and subtracted.
    constexpr double kOneDay = 24 * 60 * 60 * 1000;
    const double value = field.toDouble();
    return std::abs(value) <= kOneDay ? static_cast<int>(value) : 0;
}

} // namespace

bool PyXbPlayInfo::load(const QString& text) {
    if (text.isEmpty())
        return false;
    const QStringList fields = text.split(',');
    xbRectInfos.clear();
    for (qsizetype i = 1; i < fields.size(); ++i)
        xbRectInfos.append(std::make_shared<BetweenInfo>(timePoint(fields[i - 1]), timePoint(fields[i])));
    return true;
}
