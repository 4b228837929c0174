/*
 * Keeps the institution's record, taken from a fresh login reply or from the saved one, and
 * derives the taught characters from the current course. Both ways in set _offLine first and then
 * go through load, which reads it to decide whether the server's date must be moved on. The
 * character sets are computed separately by initHzStudyedInfo, which works with the loaded
 * _curtime and does nothing without a current course.
 */
#include "dataserver/base/UserInfo.h"

#include "dataserver/base/StudyedHzInfo.h"
#include "dataserver/model/MediaModel.h"
#include "dataserver/model/OrganizateModel.h"
#include "dataserver/model/RecordModel.h"
#include "dataserver/utils/LooseJson.h"
#include "frame/ui/Global.h"
#include "frame/utils/TimeUtil.h"
#include "platform/core/Clock.h"

namespace {

constexpr auto kSavedReply = "jsonArray";

QDate dateOf(const QString& text) {
    return QDate::fromString(text.left(10), Qt::ISODate);
}

// A server date of the 10th, saved on the 11th and read on the 14th, becomes the 13th. A clock
// that was set back, or a date that cannot be read, leaves the text as it was.
QString advanced(const QString& serverDate, const QString& savedOn) {
    const qint64 days = dateOf(savedOn).daysTo(Clock::dateTime().date());
    return days > 0 && dateOf(serverDate).isValid() ? dateOf(serverDate).addDays(days).toString(Qt::ISODate)
                                                    : serverDate;
}

StudyedHzInfo taughtIn(const CourseInfo& course, const QString& date) {
    RecordModel& record = RecordModel::getInstance();
    StudyedHzInfo info{._oldStudyedBuf = record.getOldCourseSzlbuf(course._id).value_or("")};
    // With an ended lesson 天地 and a running lesson 人, the course set becomes 天地人 and the taught
    // set 天地.
    const auto take = [&](const QString& characters, const QString& endTime) {
        info._curCourseBuf += characters;
        if (date >= endTime)
            info._curStudyedBuf += characters;
    };
    for (const LessonInfo& lesson : course._lessonHzArray)
        take(lesson._hzStr, lesson._endTime);
    for (const auto& lesson : course._newLessonArray)
        take(lesson->_hzKsInfo, lesson->_endTime);

    // The comparison must come before the store below, which makes both sides equal.
    info._isNeedUpdateSzl = record.getCurCourseSzlbuf(course._id) != info._curStudyedBuf;
    if (info._isNeedUpdateSzl)
        record.setCurCourseSzlbuf(course._id, info._curStudyedBuf);
    return info;
}

} // namespace

void UserInfo::load(const QJsonObject& jsonArray) {
    if (jsonArray.isEmpty())
        return;
    const int id = LooseJson::number(jsonArray["eid"]).value_or(0);
    // A database opened before this login would take the progress of one institution for another's.
    if (id != _id)
        unload();
    _id = id;
    _bgMusicOff = Global::_so->value("bgMusicOff").toBool(_bgMusicOff);
    _orgCode = LooseJson::text(jsonArray["issn"]);
    _eduname = LooseJson::text(jsonArray["eduname"]);
    _curtime = LooseJson::text(jsonArray["curtime"]);
    if (_offLine)
        _curtime = advanced(_curtime, jsonArray["localTime"].toString());
}

void UserInfo::saveUserInfo(QJsonObject jsonArray) {
    // The time of saving is kept inside the reply, since a later offline start counts the passed
    // days from it.
    jsonArray["localTime"] = TimeUtil::getCurTime();
    Global::_so->set(kSavedReply, jsonArray);
    _offLine = false;
    load(jsonArray);
}

void UserInfo::loadOffline() {
    _offLine = true;
    // If no object was saved, load gets an empty one and the other fields keep their values.
    load(Global::_so->value(kSavedReply).toObject());
}

void UserInfo::unload() {
    RecordModel::close();
    OrganizateModel::unload();
    CourseInfo::close();
}

void UserInfo::initHzStudyedInfo(bool update) {
    const auto course = CourseInfo::getCurCourse();
    if (!course)
        return;
    const StudyedHzInfo info = taughtIn(*course, _curtime);
    // Coming back to an earlier course changes the sets although nothing stored for that course has changed.
    const bool changed = _studyedBuf != info.getStudyedHzAll() || _studyedGradeBuf != info._curCourseBuf;
    _studyedBuf = info.getStudyedHzAll();
    _studyedGradeBuf = info._curCourseBuf;
    if (update || changed || info._isNeedUpdateSzl)
        MediaModel::getInstance().updateSzl();
}
