/*
 * Records a user's progress: for each course the current lessons, the characters and pinyin
 * studied with their day, and two text buffers. One row of user_course_info is marked as being
 * studied, and this mark decides which course's record tables the study methods use.
 * `switchCourse_d` sets the mark and creates those tables, so it comes before any recording. Names
 * and dates of courses are not kept here but fetched from OrganizateModel, which must be loaded.
 */
#include "dataserver/model/RecordModel.h"

#include "dataserver/model/OrganizateModel.h"
#include "dataserver/utils/AppFile.h"
#include "frame/ui/Global.h"
#include "platform/core/Clock.h"

namespace {

// Stored days are matched with this text for equality, so a change of format would cut off the
// rows already written.
QString today() {
    return Clock::dateTime().date().toString("yyyy-M-d");
}

// Quoted, because the id of a course may be negative.
QString tableOf(int courseId, const char* kind) {
    // Course 12 with kind "hz" gives "rec_course12_hz", the quotes included.
    return QString("\"rec_course%1_%2\"").arg(courseId).arg(kind);
}

} // namespace

void RecordModel::openFile() {
    // User 12 gets user12_v2.db; without a positive id the records go to user.db.
    const int id = Global::_userInfo->_id;
    const QString folder =
        Global::isAndroid() || Global::isIos() ? Files::folders().storage : AppFile::getAppRoot();
    open(folder + (id > 0 ? QString("/user%1_v2.db").arg(id) : "/user.db"));
    begin();
    execute(
        "CREATE TABLE IF NOT EXISTS user_course_info (kcid INTEGER NOT NULL PRIMARY KEY, cur_lesson INTEGER, "
        "cur_read_lesson INTEGER, cur_py_lesson INTEGER, is_studying INTEGER)");
    execute(
        "CREATE TABLE IF NOT EXISTS course_szl_buf (kcid INTEGER NOT NULL PRIMARY KEY, cur_course_buf TEXT, "
        "old_course_buf TEXT)");
    commit();
}

std::shared_ptr<CourseInfo> RecordModel::getCurCourse_d() {
    const auto toCourse = [](const Sql::Row& row) {
        // The course may be gone from the organisation database although its progress is still
        // here. The result is then null, while `getCurCourseId` still returns its id.
        auto course = OrganizateModel::getCourseInfo(row.number("kcid"));
        if (course) {
            course->_curHzLesson = row.number("cur_lesson");
            course->_curReadLesson = row.number("cur_read_lesson");
            course->_curPinyinLesson = row.number("cur_py_lesson");
        }
        return course;
    };
    return first("SELECT * FROM user_course_info WHERE is_studying > 0", {}, toCourse).value_or(nullptr);
}

int RecordModel::getCurCourseId() {
    return firstText("SELECT kcid FROM user_course_info WHERE is_studying > 0", {}).value_or("-1").toInt();
}

std::shared_ptr<CourseInfo> RecordModel::switchCourse_d(int id) {
    if (!OrganizateModel::getCourseInfo(id))
        return nullptr;
    begin();
    // Adds a row only for a course not yet begun, so returning to a course keeps its lesson
    // positions.
    execute("INSERT OR IGNORE INTO user_course_info VALUES (?, 0, 0, 0, 0)", {id});
    // The comparison yields 1 for the chosen course and 0 for the others, so one statement moves
    // the mark and leaves a single current course.
    execute("UPDATE user_course_info SET is_studying = (kcid = ?)", {id});
    execute("CREATE TABLE IF NOT EXISTS " + tableOf(id, "hz") +
            " (id INTEGER NOT NULL PRIMARY KEY, hz TEXT, time TEXT)");
    execute("CREATE TABLE IF NOT EXISTS " + tableOf(id, "py") + " (py TEXT NOT NULL PRIMARY KEY, time TEXT)");
    commit();
    // Reads the mark back, so that a switch that did not reach the database is reported as null.
    return getCurCourseId() == id ? getCurCourse_d() : nullptr;
}

// A type other than the two named counts as pinyin. The update makes no row, so a course that was
// never switched to stays without a position.
void RecordModel::switchCourseLesson(int courseId, int lessonIndex, int type) {
    const QString column = type == HzLesson     ? "cur_lesson"
                           : type == ReadLesson ? "cur_read_lesson"
                                                : "cur_py_lesson";
    execute("UPDATE user_course_info SET " + column + " = ? WHERE kcid = ?", {lessonIndex, courseId});
}

// The id is the key: studying a character again under the same id replaces its row and moves it to
// today.
void RecordModel::setHzStudyed(int id, const QString& hz) {
    execute("INSERT OR REPLACE INTO " + recordTable("hz") + " VALUES (?, ?, ?)", {id, hz, today()});
}

bool RecordModel::HzIsStudyed(const QString& hz) {
    return !studied("WHERE hz = ?", {hz}).isEmpty();
}

QList<RecordModel::StudiedHz> RecordModel::getDayStudyHzInfo() {
    return studied("WHERE time = ?", {today()});
}

QList<RecordModel::StudiedHz> RecordModel::getDayStudyHzInfoAll() {
    return studied({});
}

// Falls back to all records when there are none from other days, so the result is empty only if
// nothing has been studied.
QList<RecordModel::StudiedHz> RecordModel::getDayStudyHzInfoAllNoDay() {
    const QList<StudiedHz> earlier = studied("WHERE time <> ? ORDER BY time, id", {today()});
    return earlier.isEmpty() ? getDayStudyHzInfoAll() : earlier;
}

void RecordModel::setPyStudyed(const QString& py) {
    execute("INSERT OR REPLACE INTO " + recordTable("py") + " VALUES (?, ?)", {py, today()});
}

bool RecordModel::PyIsStudyed(const QString& py) {
    return firstText("SELECT py FROM " + recordTable("py") + " WHERE py = ?", {py}).has_value();
}

// The replacement rewrites the whole row, so the old buffer is read first and put back;
// `setOldCourseSzlbuf` does the same for the current one.
void RecordModel::setCurCourseSzlbuf(int kcid, const QString& buf) {
    execute("INSERT OR REPLACE INTO course_szl_buf VALUES (?, ?, ?)",
            {kcid, buf, getOldCourseSzlbuf(kcid).value_or("")});
}

std::optional<QString> RecordModel::getCurCourseSzlbuf(int kcid) {
    return firstText("SELECT cur_course_buf FROM course_szl_buf WHERE kcid = ?", {kcid});
}

void RecordModel::setOldCourseSzlbuf(int kcid, const QString& buf) {
    execute("INSERT OR REPLACE INTO course_szl_buf VALUES (?, ?, ?)",
            {kcid, getCurCourseSzlbuf(kcid).value_or(""), buf});
}

std::optional<QString> RecordModel::getOldCourseSzlbuf(int kcid) {
    return firstText("SELECT old_course_buf FROM course_szl_buf WHERE kcid = ?", {kcid});
}

// Without a current course this names a table that is never made, so that nothing is read or written.
QString RecordModel::recordTable(const char* kind) {
    // Looked up at each call, so a switch of course takes effect with the next record.
    const int id = getCurCourseId();
    return tableOf(id == -1 ? 0 : id, kind);
}

// The clauses go into the SQL as they are; callers pass fixed text and bind what varies through
// `values`.
QList<RecordModel::StudiedHz> RecordModel::studied(const QString& clauses, const QVariantList& values) {
    return all("SELECT * FROM " + recordTable("hz") + ' ' + clauses, values, [](const Sql::Row& row) {
        return StudiedHz{row.number("id"), row.text("hz"), row.text("time")};
    });
}
