#include "frame/utils/TimeUtil.h"

#include "platform/core/Clock.h"

QString TimeUtil::getCurTime() {
    return getTime(Clock::dateTime().date());
}

QString TimeUtil::getTime(QDate date) {
    return date.toString(Qt::ISODate);
}

QDateTime TimeUtil::timeStringToDate(const QString& time) {
    // Counted from the year 1, because the calendar has no year 0 to start from.
    return QDate(1, 1, 1)
        .addYears(time.left(4).toInt() - 1)
        .addMonths(time.mid(5, 2).toInt() - 1)
        .addDays(qint64{time.mid(8).toInt()} - 1)
        .startOfDay();
}
