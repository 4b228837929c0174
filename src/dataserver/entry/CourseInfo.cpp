/*
 * Holds the current course, read from the record database on first use and cached until close. A
 * course fills either three separate lesson lists or one list that is grouped into weeks. The
 * accessors map the stored lesson indexes and week number onto these lists, and a value that fits
 * no entry still yields one unless the list is empty. A change of lesson goes to the cached object
 * and to the database together.
 */
#include "dataserver/entry/CourseInfo.h"

#include "dataserver/model/OrganizateModel.h"
#include "dataserver/model/RecordModel.h"
#include "frame/ui/Global.h"
#include "platform/core/Run.h"

namespace {

std::shared_ptr<CourseInfo>& cached() {
    return perRun<std::shared_ptr<CourseInfo>>();
}

std::optional<LessonInfo> lessonAt(const QList<LessonInfo>& lessons, int index) {
    // The index wraps round: 7 in a list of 5 gives the lesson at 2, and a negative index gives
    // the first.
    return lessons.isEmpty() ? std::nullopt : std::optional(lessons[std::max(index, 0) % lessons.size()]);
}

} // namespace

std::shared_ptr<CourseInfo> CourseInfo::getCurCourse() {
    // A null result does not count as cached, so the next call asks the database again.
    if (!cached())
        cached() = RecordModel::getInstance().getCurCourse_d();
    return cached();
}

void CourseInfo::close() {
    cached() = nullptr;
}

std::shared_ptr<CourseInfo> CourseInfo::switchCourse(int id) {
    // Dropping the cached course makes the next getCurCourse read from the database instead of
    // returning the old one.
    close();
    return RecordModel::getInstance().switchCourse_d(id);
}

void CourseInfo::switchCourseLesson(int lessonType, int index) {
    CourseInfo* course = cached().get();
    if (!course)
        return;
    if (lessonType == HzLesson)
        course->_curHzLesson = index;
    else if (lessonType == ReadLesson)
        course->_curReadLesson = index;
    else
        course->_curPinyinLesson = index;
    RecordModel::getInstance().switchCourseLesson(course->_id, index, lessonType);
}

CourseInfo::CourseInfo(int id, QString name, int type, QString startTime, QString endTime, int topLevel)
    : _id(id), _name(std::move(name)), _type(type), _startTime(std::move(startTime)),
      _endTime(std::move(endTime)), _topLevel(topLevel) {
    if (isOldCourse()) {
        _lessonHzArray = OrganizateModel::getLessonAll(id, HzLesson);
        _lessonReadArray = OrganizateModel::getLessonAll(id, ReadLesson);
        _lessonPinyinArray = OrganizateModel::getLessonAll(id, PinyinLesson);
    } else {
        _newLessonArray = OrganizateModel::getNewLessonAll(id);
        // The weeks are built from the lessons, and the date then picks among the weeks, so the
        // order of these three steps matters.
        buildWeeks();
        showWeekOf(Global::_userInfo->_curtime);
    }
}

bool CourseInfo::isEmptyLesson() const {
    return _newLessonArray.isEmpty() && _lessonHzArray.isEmpty() && _lessonReadArray.isEmpty() &&
           _lessonPinyinArray.isEmpty();
}

const WeekInfo* CourseInfo::_curWeekInfo() const {
    return _weekInfos.isEmpty() ? nullptr : &_weekInfos[shownPosition()];
}

std::optional<LessonInfo> CourseInfo::_curLessonHzInfo() const {
    return lessonAt(_lessonHzArray, _curHzLesson);
}

std::optional<LessonInfo> CourseInfo::_curLessonReadInfo() const {
    return lessonAt(_lessonReadArray, _curReadLesson);
}

std::optional<LessonInfo> CourseInfo::_curLessonPinyinInfo() const {
    return lessonAt(_lessonPinyinArray, _curPinyinLesson);
}

void CourseInfo::buildWeeks() {
    for (const auto& lesson : std::as_const(_newLessonArray)) {
        // Only neighbouring lessons are grouped: week numbers 1, 1, 2 give weeks 0 and 1, while 1,
        // 2, 1 would open a second week 0.
        if (_weekInfos.isEmpty() || _weekInfos.last()._weekNumber != lesson->_weekNum - 1)
            _weekInfos.emplace_back(lesson->_weekNum - 1, lesson->_startTime, lesson->_endTime);
        _weekInfos.last().addLesson(lesson);
    }
}

// The first week that holds the date, else the last that has begun.
void CourseInfo::showWeekOf(QString date) {
    // The comparisons below are textual, so both sides need the same separator.
    date.replace('-', '.');
    for (const WeekInfo& week : weekInfos()) {
        if (week._weekStartTime > date)
            continue;
        _weekNumber = week._weekNumber;
        if (week._weekEndTime > date)
            return;
    }
}

qsizetype CourseInfo::shownPosition() const {
    const auto shown = std::ranges::find(_weekInfos, _weekNumber, &WeekInfo::_weekNumber);
    // A week number that is not in the list falls back to the first position.
    return shown == _weekInfos.end() ? 0 : shown - _weekInfos.begin();
}

int CourseInfo::stepWeek(int step) {
    // The step counts entries, not week numbers: with weeks 0, 1 and 3, one step on from 1 gives
    // 3. Past either end the shown week stays as it is.
    const qsizetype position = shownPosition() + step;
    if (position < 0 || position >= _weekInfos.size())
        return -1;
    return _weekNumber = weekInfos()[position]._weekNumber;
}
