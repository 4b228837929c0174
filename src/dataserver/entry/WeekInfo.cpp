/*
 * Collects the lessons of a week, numbers them in the order they are added, and writes the week's
 * label.
 */
#include "dataserver/entry/WeekInfo.h"

#include <QRegularExpression>

WeekInfo::WeekInfo(int weekNum, QString weekStartTime, QString weekEndTime)
    : _weekNumber(weekNum), _weekStartTime(weekStartTime.replace('-', '.')),
      _weekEndTime(weekEndTime.replace('-', '.')) {}

void WeekInfo::addLesson(const std::shared_ptr<NewLessonInfo>& lesson) {
    // Duplicates are recognised by pointer, not by id; one that is added again keeps its place.
    if (!lesson || _lessons.contains(lesson))
        return;
    _lessons.append(lesson);
    lesson->_index = static_cast<int>(_lessons.size());
}

QString WeekInfo::toString() const {
    // Drops the year from the end date only: "2026.03.22" becomes "03.22".
    static const QRegularExpression year(R"(^.{4}\.)");
    return toShortString() + '(' + _weekStartTime + '-' + QString(_weekEndTime).remove(year) + ')';
}

QString WeekInfo::toShortString() const {
    return QString("第%1周").arg(_weekNumber + 1, 2, 10, QChar('0'));
}
