#pragma once

#include "dataserver/entry/NewLessonInfo.h"

#include <QList>

#include <memory>

/// A week of a new-kind course.
struct WeekInfo {
    WeekInfo(int weekNum, QString weekStartTime, QString weekEndTime);

    void addLesson(const std::shared_ptr<NewLessonInfo>& lesson);
    /// Null outside the list.
    std::shared_ptr<NewLessonInfo> getLessonByIndex(int index) const { return _lessons.value(index); }
    /// As in "第03周(2026.03.16-03.22)".
    QString toString() const;
    QString toShortString() const;

    int _weekNumber; ///< From 0.
    /// The dates of its first lesson, written with full stops.
    QString _weekStartTime;
    QString _weekEndTime;
    QList<std::shared_ptr<NewLessonInfo>> _lessons;
};
