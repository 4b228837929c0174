#pragma once

#include "dataserver/entry/LessonInfo.h"
#include "dataserver/entry/WeekInfo.h"

#include <optional>

/// A course with its lessons, as they were stored when it was built, and the institution's current course.
/// The old kind holds three flat lists of lessons; the new kind holds weeks, of which one is shown.
class CourseInfo {
public:
    static constexpr int kFirstNewType = 16;
    static constexpr int kDefaultCourseId = 1000000;
    /// The server's sample course, which is listed only while it is the only one.
    static constexpr int kSampleCourseId = 10000;

    /// Null while none is marked, or the marked one is no longer stored.
    static std::shared_ptr<CourseInfo> getCurCourse();
    static void close();
    /// Null, with nothing changed, for a course that is not stored.
    static std::shared_ptr<CourseInfo> switchCourse(int id);
    /// Makes a lesson of the current old-kind course current, and stores that.
    static void switchCourseLesson(int lessonType, int index);

    CourseInfo(int id, QString name, int type, QString startTime, QString endTime, int topLevel);

    bool isOldCourse() const { return _type < kFirstNewType; }
    bool isEmptyLesson() const;

    const QList<WeekInfo>& weekInfos() const { return _weekInfos; }
    /// The week shown, which belongs to this course; null without weeks.
    const WeekInfo* _curWeekInfo() const;
    void setWeekNumber(int number) { _weekNumber = number; }
    /// Both give the number of the week now shown, or -1 at the end of the list.
    int nextWeek() { return stepWeek(1); }
    int prevWeek() { return stepWeek(-1); }

    std::optional<LessonInfo> _curLessonHzInfo() const;
    std::optional<LessonInfo> _curLessonReadInfo() const;
    std::optional<LessonInfo> _curLessonPinyinInfo() const;

    int _id;
    QString _name;
    int _type;
    QString _startTime;
    QString _endTime;
    int _topLevel;

    int _curHzLesson = 0;
    int _curReadLesson = 0;
    int _curPinyinLesson = 0;
    QList<LessonInfo> _lessonHzArray;
    QList<LessonInfo> _lessonReadArray;
    QList<LessonInfo> _lessonPinyinArray;

    QList<std::shared_ptr<NewLessonInfo>> _newLessonArray;
    int _weekNumber = 0;
    /// The lesson that is open.
    std::shared_ptr<NewLessonInfo> _curNewLessonInfo;

private:
    void buildWeeks();
    void showWeekOf(QString date);
    qsizetype shownPosition() const;
    int stepWeek(int step);

    QList<WeekInfo> _weekInfos;
};
