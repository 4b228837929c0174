/*
 * Stores the server's course replies in a database for each user and reads them back as entries. A
 * reply passes through `initCourses`, which clears the old courses and files each new one by its
 * type: older courses spread their lessons over several lists and go to one table, newer ones have
 * a single list and a table of their own. Readings go to a shared table and are looked up by id.
 * The functions share one connection, which `load` must open first.
 */
#include "dataserver/model/OrganizateModel.h"

#include "dataserver/utils/Ceilings.h"
#include "dataserver/utils/LooseJson.h"
#include "dataserver/utils/SqliteUtil.h"
#include "frame/ui/Global.h"
#include "platform/core/Run.h"

#include <set>

namespace {

// The inserts below give their values by position, so the order of columns here and there must
// agree. A table that already exists is left as it is, whatever this list says.
constexpr const char* kTables[] = {
    "courseinfo (kcid INTEGER NOT NULL PRIMARY KEY, eid INTEGER, type INTEGER, toplevel INTEGER, name TEXT, "
    "starttime TEXT, endtime TEXT)",
    "lessoninfo (lid INTEGER NOT NULL PRIMARY KEY, kcid INTEGER, name TEXT, starttime TEXT, endtime TEXT, "
    "hzbuf TEXT, toplevel INTEGER, type INTEGER)",
    "new_lessoninfo (lid INTEGER NOT NULL PRIMARY KEY, kcid INTEGER, name TEXT, starttime TEXT, endtime "
    "TEXT, "
    "hz_ks TEXT, yd_ks TEXT, py_ks TEXT, cy_ks TEXT, toplevel INTEGER, type INTEGER, weeknum INTEGER)",
    "readinfo_v2 (id INTEGER NOT NULL PRIMARY KEY, type INTEGER, title TEXT, data TEXT, author TEXT, "
    "eid INTEGER, url TEXT, ksc_url TEXT, urltype INTEGER)",
};

// A type of its own gives this database its own per-run instance, apart from other users of
// SqliteUtil.
struct Organisation : SqliteUtil {};

SqliteUtil& db() {
    return perRun<Organisation>();
}

/// A record of a reply, in which a missing number is 0 and a missing text is empty.
struct Fields {
    int number(QStringView key) const { return LooseJson::number(object[key]).value_or(0); }
    QString text(QStringView key) const { return LooseJson::text(object[key]); }
    bool hasNumber(QStringView key) const { return LooseJson::number(object[key]).has_value(); }

    // Only a reference: the object has to outlive the `Fields` made from it.
    const QJsonObject& object;
};

/// The first `most` of them: a reply may hold no more than a class could ever use.
void forEachObject(const QJsonValue& array, const std::function<void(const QJsonObject&)>& take,
                   int most = Ceilings::kLessons) {
    // A missing key or a value that is no array becomes an empty array, so callers need not test
    // for it. An element that is no object arrives as an empty one, which the takers turn away for
    // its missing id.
    const QJsonArray elements = array.toArray();
    for (qsizetype i = 0; i < std::min<qsizetype>(elements.size(), most); ++i)
        take(elements[i].toObject());
}

// `initCourses` asks this before it deletes anything, and `addCourse` asks it again for each
// element, so one broken course is skipped without losing the others.
bool isCourse(const QJsonValue& element) {
    return LooseJson::number(element["kcdata"]["kcid"]).has_value();
}

void addCourse(const QJsonObject& course) {
    using namespace OrganizateModel;
    if (!isCourse(course))
        return;
    const QJsonObject kcdata = course["kcdata"].toObject();
    addCourseInfo(kcdata);
    // From this type on, all lessons are in "kcksdata" and carry their own readings. Older types
    // fall through to the three lists below, whose lessons share a table and are told apart by its
    // type column.
    if (Fields{kcdata}.number(u"type") >= CourseInfo::kFirstNewType)
        return forEachObject(course["kcksdata"], addNewLessonInfo);

    forEachObject(course["lessondata"], addLessonInfo);
    // In an older course "yddata" lists lessons, each with its readings inside. In a newer lesson
    // the same key lists the readings themselves.
    forEachObject(course["yddata"], [](const QJsonObject& lesson) {
        addLessonInfo(lesson);
        forEachObject(lesson["yuedudata"], addReadInfo);
    });
    forEachObject(course["pydata"], addLessonInfo);
}

// Leaves the progress of the lessons unset; RecordModel fills it in for the current course.
std::shared_ptr<CourseInfo> toCourseInfo(const Sql::Row& row) {
    return std::make_shared<CourseInfo>(row.number("kcid"), row.text("name"), row.number("type"),
                                        row.text("starttime"), row.text("endtime"), row.number("toplevel"));
}

} // namespace

bool OrganizateModel::load() {
    // The user's id is part of the file name, user 12 having nafo_12_v3.db, so the user must be
    // known before this call. A change of user takes effect only when `load` runs again.
    db().open(Files::folders().storage + QString("/nafo_%1_v3.db").arg(Global::_userInfo->_id));
    db().begin();
    for (const QString table : kTables)
        db().execute("CREATE TABLE IF NOT EXISTS " + table);
    db().commit();
    return db().isOpen();
}

void OrganizateModel::unload() {
    db().release();
}

bool OrganizateModel::initCourses(const QJsonArray& kcinfo) {
    // Tested before the transaction, so that an empty or malformed reply leaves the stored courses
    // in place.
    if (std::none_of(kcinfo.begin(), kcinfo.end(), isCourse))
        return false;
    db().begin();
    clearCourse();
    forEachObject(kcinfo, addCourse, Ceilings::kCourses);
    db().commit();
    return true;
}

// Opens no transaction; `initCourses` calls it inside its own, so that the deletion and the new
// rows are committed together.
void OrganizateModel::clearCourse() {
    for (const QString table : {"courseinfo", "lessoninfo", "new_lessoninfo"})
        db().execute("DELETE FROM " + table);
}

// Expects a kcid, which `addCourse` has already tested: a missing one would be filed as 0. Of two
// courses with the same kcid the later one stays.
void OrganizateModel::addCourseInfo(const QJsonObject& kcdata) {
    const Fields from{kcdata};
    db().execute("INSERT OR REPLACE INTO courseinfo VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {from.number(u"kcid"), from.number(u"eid"), from.number(u"type"), from.number(u"toplevel"),
                  from.text(u"name"), from.text(u"starttime"), from.text(u"endtime")});
}

void OrganizateModel::addLessonInfo(const QJsonObject& lesson) {
    const Fields from{lesson};
    // Without this test each lesson lacking an id would be stored as 0 and replace the one before
    // it.
    if (!from.hasNumber(u"lid"))
        return;
    db().execute("INSERT OR REPLACE INTO lessoninfo VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 {from.number(u"lid"), from.number(u"kcid"), from.text(u"name"), from.text(u"starttime"),
                  from.text(u"endtime"), from.text(u"hzbuf"), from.number(u"toplevel"),
                  from.number(u"type")});
}

void OrganizateModel::addNewLessonInfo(const QJsonObject& lesson) {
    const Fields from{lesson};
    if (!from.hasNumber(u"lid"))
        return;
    // The lesson keeps only the ids of its readings, each followed by '#': readings 12 and 15 give
    // "12#15#". A reading without an id is neither stored nor listed.
    QString readingIds;
    forEachObject(lesson[u"yddata"], [&](const QJsonObject& reading) {
        addReadInfo(reading);
        if (const auto id = LooseJson::number(reading[u"ydid"]))
            readingIds += QString::number(*id) + '#';
    });
    // The reply's names differ from the columns: "hzdata" fills hz_ks, "pydata" py_ks, "czdata"
    // cy_ks and "weeknums" weeknum. Only the position ties them together.
    db().execute("INSERT OR REPLACE INTO new_lessoninfo VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {from.number(u"lid"), from.number(u"kcid"), from.text(u"name"), from.text(u"starttime"),
                  from.text(u"endtime"), from.text(u"hzdata"), readingIds, from.text(u"pydata"),
                  from.text(u"czdata"), from.number(u"toplevel"), from.number(u"type"),
                  from.number(u"weeknums")});
}

void OrganizateModel::addReadInfo(const QJsonObject& reading) {
    const Fields from{reading};
    if (!from.hasNumber(u"ydid"))
        return;
    const QString audio = from.text(u"url");
    const QString subtitles = from.text(u"kscurl");
    // A reading sent again replaces its stored row. Line ends are reduced to "\n", and without a
    // subtitle address the audio address fills that column too.
    db().execute("INSERT OR REPLACE INTO readinfo_v2 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {from.number(u"ydid"), from.number(u"type"), from.text(u"title"),
                  from.text(u"data").replace("\r\n", "\n"), from.text(u"author"), from.number(u"eid"), audio,
                  subtitles.isEmpty() ? audio : subtitles, from.number(u"urltype")});
}

bool OrganizateModel::hasCourses() {
    return db().firstText("SELECT kcid FROM courseinfo", {}).has_value();
}

std::shared_ptr<CourseInfo> OrganizateModel::getCourseInfo(int kcid) {
    return db().first("SELECT * FROM courseinfo WHERE kcid = ?", {kcid}, toCourseInfo).value_or(nullptr);
}

QList<std::shared_ptr<CourseInfo>> OrganizateModel::getCourseAll() {
    auto courses = db().all("SELECT * FROM courseinfo ORDER BY toplevel DESC, kcid", {}, toCourseInfo);
    // The sample course shows only while it is the sole one. As kcid is the primary key, at most
    // one row goes, so the list cannot become empty here.
    if (courses.size() > 1)
        courses.removeIf([](const auto& course) { return course->_id == CourseInfo::kSampleCourseId; });
    return courses;
}

// A higher toplevel comes first among lessons of equal start time, whereas `getNewLessonAll` sorts
// toplevel upwards within a week. Start times are compared as text.
QList<LessonInfo> OrganizateModel::getLessonAll(int courseId, int type) {
    return db().all(
        "SELECT * FROM lessoninfo WHERE kcid = ? AND type = ? ORDER BY starttime, toplevel DESC, name",
        {courseId, type}, [](const Sql::Row& row) {
            return LessonInfo{row.number("lid"), row.text("name"), row.text("hzbuf"), row.text("starttime"),
                              row.text("endtime")};
        });
}

QList<std::shared_ptr<NewLessonInfo>> OrganizateModel::getNewLessonAll(int courseId) {
    const auto toLesson = [](const Sql::Row& row) {
        return std::make_shared<NewLessonInfo>(NewLessonInfo{._id = row.number("lid"),
                                                             ._name = row.text("name"),
                                                             ._startTime = row.text("starttime"),
                                                             ._endTime = row.text("endtime"),
                                                             ._hzKsInfo = row.text("hz_ks"),
                                                             ._ydKsInfo = row.text("yd_ks"),
                                                             ._pyKsInfo = row.text("py_ks"),
                                                             ._cyKsInfo = row.text("cy_ks"),
                                                             ._type = row.number("type"),
                                                             ._weekNum = row.number("weeknum")});
    };
    return db().all("SELECT * FROM new_lessoninfo WHERE kcid = ? ORDER BY weeknum, toplevel, name",
                    {courseId}, toLesson);
}

// The set sorts and removes duplicates, so "15", "12", "15" yields readings 12 and 15. Ids with no
// stored reading are left out; the result can be shorter than `ids` and must not be matched to it
// by index.
QList<Ref<ReadInfo>> OrganizateModel::getReadInfos(const QStringList& ids) {
    std::set<int> wanted;
    for (const QString& id : ids) {
        if (const auto number = LooseJson::number(id))
            wanted.insert(*number);
    }
    QList<Ref<ReadInfo>> readings;
    for (const int id : wanted) {
        if (const Ref<ReadInfo> reading = getReadInfo(id))
            readings.append(reading);
    }
    return readings;
}

Ref<ReadInfo> OrganizateModel::getReadInfo(int id) {
    const auto toReading = [](const Sql::Row& row) {
        return make<ReadInfo>(row.number("id"), row.text("title"), row.text("data"), row.text("author"),
                              row.number("type"), row.number("eid"), row.text("url"), row.text("ksc_url"),
                              row.number("urltype"));
    };
    return db().first("SELECT * FROM readinfo_v2 WHERE id = ?", {id}, toReading).value_or(nullptr);
}
