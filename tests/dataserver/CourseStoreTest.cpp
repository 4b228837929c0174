/*
 * Tests what the store keeps of the server's replies and of the pupil's progress. The fixture logs
 * in and fetches once, so each test starts with courses 1 and 2 stored and the first one current.
 * Tests then change the reply or the fault with serveCourses or setFault, fetch again, and read
 * the result back through OrgInfo, CourseInfo, OrganizateModel and RecordModel. The user, the
 * current course, the records and the clock are shared state, so the order of the steps within a
 * test matters.
 */
#include "dataserver/DataTest.h"

#include "dataserver/entry/OrgInfo.h"
#include "dataserver/model/RecordModel.h"
#include "dataserver/utils/Ceilings.h"
#include "frame/ui/Global.h"
#include "platform/io/Sql.h"

using testing::ElementsAre;
using Fault = StandIn::Fault;

namespace {

class CourseStoreTest : public DataTest {
protected:
    CourseStoreTest() {
        logIn();
        fetchCourses();
    }

    // Makes a new OrgInfo on each call instead of holding on to one from before a fetch.
    static std::vector<int> storedIds() {
        std::vector<int> ids;
        for (const auto& course : OrgInfo()._courseArray)
            ids.push_back(course->_id);
        return ids;
    }

    static QString characters(const QList<RecordModel::StudiedHz>& rows) {
        QString text;
        for (const auto& row : rows)
            text += row.hz;
        return text;
    }

    static RecordModel& record() { return RecordModel::getInstance(); }
    // Sets the clock that the day records are dated by; the year is fixed.
    static void setDay(int month, int day) { Clock::setDateTime(QDate(2026, month, day).startOfDay()); }
};

TEST_F(CourseStoreTest, StoresCoursesOfBothKindsAndMakesTheFirstCurrent) {
    EXPECT_THAT(storedIds(), ElementsAre(1, 2));
    EXPECT_EQ(toast(), "请选择您班级的课程");
    const auto course = CourseInfo::getCurCourse();
    // The apostrophe would end the string too early in a statement that had the name pasted into
    // it.
    EXPECT_EQ(course->_name, "Lily's 班");
    // Week 1 starts on 2026.03.02, so the third starts 14 days later. The text runs from Monday to
    // Friday.
    EXPECT_EQ(course->_curWeekInfo()->toString(), "第03周(2026.03.16-03.20)");
    EXPECT_EQ(course->_curWeekInfo()->getLessonByIndex(0)->_cyKsInfo, "大小|dà xiǎo");
    EXPECT_EQ(course->weekInfos()[0]._weekStartTime, "2026.03.02");
    EXPECT_EQ(course->weekInfos()[0].getLessonByIndex(1)->_index, 2);
    EXPECT_EQ(course->weekInfos()[0].getLessonByIndex(0)->_ydKsInfo, "30#12#");
    EXPECT_EQ(Global::_userInfo->_studyedBuf, "大小山");

    const auto old = CourseInfo::switchCourse(2);
    // The same field holds characters, syllables divided by "#", or the id of a reading written as
    // text, depending on the kind of lesson.
    EXPECT_EQ(old->_curLessonHzInfo()->_hzStr, "一");
    EXPECT_EQ(old->_curLessonPinyinInfo()->_hzStr, "a#o");
    EXPECT_EQ(OrganizateModel::getReadInfo(old->_curLessonReadInfo()->_hzStr.toInt())->_title, "读");
    // A lesson that ends today counts as taught.
    record().setOldCourseSzlbuf(2, "前");
    // The texts of studied characters are worked out by this call, so it has to follow the change
    // of the record. The stored 前 comes first, then 一 from the lesson; the text for the grade also
    // has 二.
    Global::_userInfo->initHzStudyedInfo();
    EXPECT_EQ(Global::_userInfo->_studyedBuf, "前一");
    EXPECT_EQ(Global::_userInfo->_studyedGradeBuf, "一二");
}

TEST_F(CourseStoreTest, ReadingsComeInOrderAndTakeAMissingTextFromTheirSubtitles) {
    // Only the Han characters may remain: the time, the comma, the English word and the
    // exclamation mark all go.
    Files::write(inRoot("mp3/eg/k.ksc"), "[00:01]小鸟, fly 飞！");
    // Five ids give two readings: 99 is unknown, the second 30 is a repeat, and the last is no
    // number. Pasted into a query, that last one would match every row.
    const auto readings = OrganizateModel::getReadInfos({"30", "99", "12", "30", "1) OR (1"});
    settle();
    ASSERT_EQ(readings.size(), 2);
    EXPECT_EQ(readings[0]->_content, "小鸟飞");
    EXPECT_EQ(readings[1]->_content, "鹅\n鹅");
    EXPECT_EQ(readings[1]->toMediaInfo("", "e")->getKscUrl(), inRoot("mp3/gs/e.ksc"));
}

TEST_F(CourseStoreTest, ShowsTheWeekOfTheServersDate) {
    // Weeks count from 0 here. A date before the course gives the first week and one after it the
    // last. Sunday the 15th still belongs to the week that began on Monday the 9th.
    const std::pair<const char*, int> cases[] = {
        {"2025-12-31", 0}, {"2026-03-09", 1}, {"2026-03-13", 1}, {"2026-03-15", 1}, {"2027-01-01", 2}};
    for (const auto& [date, week] : cases) {
        // The week is worked out from this date when the course is loaded, so the course is
        // fetched anew for each case.
        Global::_userInfo->_curtime = date;
        EXPECT_EQ(OrganizateModel::getCourseInfo(1)->_curWeekInfo()->_weekNumber, week) << date;
    }
    const auto course = CourseInfo::getCurCourse();
    EXPECT_EQ(course->nextWeek(), -1);
    // A number beyond the last week leads to the first one: there is none before it, and the next
    // is 1.
    course->setWeekNumber(40);
    EXPECT_EQ(course->prevWeek(), -1);
    EXPECT_EQ(course->nextWeek(), 1);
}

TEST_F(CourseStoreTest, AFailureOrNonsenseKeepsTheCoursesAndAnEmptyReplyClearsThem) {
    for (const Fault fault : {Fault::Refuse, Fault::CutShort, Fault::Nonsense}) {
        site.server->setFault(fault);
        fetchCourses();
    }
    // These replies are valid JSON of the wrong shape, and none of them may pass for an empty list
    // of courses.
    for (const char* reply :
         {R"({"kcinfo": "busy"})", R"({"kcinfo": {"a": 1}})", R"({"kcinfo": [1, {"kcdata": []}]})"}) {
        serveCourses(reply);
        fetchCourses();
    }
    EXPECT_THAT(storedIds(), ElementsAre(1, 2));

    // An empty list is a real answer, unlike the replies above, so the old courses go and one with
    // the id 1000000 takes their place. Reading 30 stays.
    serveCourses(R"({"kcinfo": []})");
    restart();
    logIn();
    fetchCourses();
    EXPECT_THAT(storedIds(), ElementsAre(1000000));
    EXPECT_EQ(toast(), "您可以通过TorvaLanbo创建班级和课程");
    EXPECT_TRUE(OrganizateModel::getReadInfo(30));
}

TEST_F(CourseStoreTest, ARebuildThatBreaksOffLeavesTheOldCourses) {
    Sql::Database db;
    ASSERT_TRUE(db.open(Files::folders().storage + "/nafo_7_v3.db", Sql::Mode::Update));
    // The trigger fails at the second of three courses and rolls back the whole transaction.
    // Course 4 must vanish with it, and course 6 must not be tried afterwards: outside the
    // transaction it would be stored alone.
    ASSERT_TRUE(db.run("CREATE TRIGGER disk_full BEFORE INSERT ON courseinfo WHEN new.kcid = 5 BEGIN SELECT "
                       "RAISE(ROLLBACK, 'full'); END"));
    serveCourses(
        R"({"kcinfo": [{"kcdata": {"kcid": 4}}, {"kcdata": {"kcid": 5}}, {"kcdata": {"kcid": 6}}]})");
    fetchCourses();
    EXPECT_THAT(storedIds(), ElementsAre(1, 2));
}

TEST_F(CourseStoreTest, AReplyBringsNoMoreCoursesOrLessonsThanAClassCouldUse) {
    QJsonArray courses;
    for (int id = 1; id <= Ceilings::kCourses + 50; ++id)
        courses.append(QJsonObject{{"kcdata", QJsonObject{{"kcid", id}, {"type", 0}}}});
    QJsonArray lessons;
    for (int index = 1; index <= Ceilings::kLessons + 10; ++index)
        lessons.append(QJsonObject{{"lid", index}, {"kcid", 1}, {"hzbuf", "一"}});
    // JSON objects are values, so the first course is copied, changed and put back.
    QJsonObject first = courses[0].toObject();
    first["lessondata"] = lessons;
    courses[0] = first;
    serveCourses(QJsonDocument(QJsonObject{{"kcinfo", courses}}).toJson());
    fetchCourses();

    // The courses beyond the limit are cut from the end, so the ids still run from 1 to kCourses.
    const std::vector<int> ids = storedIds();
    ASSERT_EQ(ids.size(), size_t(Ceilings::kCourses));
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids.back(), Ceilings::kCourses);
    Sql::Database db;
    ASSERT_TRUE(db.open(Files::folders().storage + "/nafo_7_v3.db", Sql::Mode::Update));
    // Only course 1 brings lessons, so the count of the whole table is the count for that course.
    const auto counted = db.run("SELECT COUNT(*) FROM lessoninfo");
    ASSERT_TRUE(counted && counted->size() == 1);
    EXPECT_EQ(counted->front().firstValue().toInt(), Ceilings::kLessons);
}

TEST_F(CourseStoreTest, EachCourseKeepsItsOwnLessonAndDayRecords) {
    record().setHzStudyed(1, "大");
    CourseInfo::switchCourse(2);
    EXPECT_FALSE(record().HzIsStudyed("大"));
    CourseInfo::getCurCourse();
    CourseInfo::switchCourseLesson(HzLesson, 5);
    record().setPyStudyed("a");

    CourseInfo::switchCourse(1);
    // An unknown course gives nothing and leaves course 1 current, as the record of 大 on the next
    // line shows.
    EXPECT_FALSE(CourseInfo::switchCourse(77));
    EXPECT_TRUE(record().HzIsStudyed("大"));
    EXPECT_FALSE(record().PyIsStudyed("a"));
    CourseInfo::switchCourse(2);
    // The lesson chosen before the switch is remembered: without it the course would show 一.
    EXPECT_EQ(CourseInfo::getCurCourse()->_curLessonHzInfo()->_hzStr, "二");
    EXPECT_TRUE(record().PyIsStudyed("a"));
}

TEST_F(CourseStoreTest, DayRecordsKeepTheLastDayWithoutLeadingZeros) {
    setDay(9, 30);
    record().setHzStudyed(1, "一");
    record().setHzStudyed(2, "二");
    record().setHzStudyed(3, "三");
    EXPECT_EQ(characters(record().getDayStudyHzInfoAllNoDay()), "一二三");
    // Studying 二 again moves it to the new day instead of adding a second record.
    setDay(10, 2);
    record().setHzStudyed(2, "二");
    setDay(10, 3);
    record().setHzStudyed(3, "三");
    EXPECT_THAT(record().getDayStudyHzInfo(), ElementsAre(testing::FieldsAre(3, "三", "2026-10-3")));
    // 三 was studied today and is left out. The newest day comes first, and the dates must be
    // compared as dates: as text, 2026-9-30 ranks above 2026-10-2 and would put 一 first.
    EXPECT_EQ(characters(record().getDayStudyHzInfoAllNoDay()), "二一");
}

TEST_F(CourseStoreTest, AnotherInstitutionHasItsOwnProgress) {
    record().setHzStudyed(1, "大");
    // Another eid hides the course and the records but does not delete them: after logIn() the
    // record of 大 is there again.
    Global::_userInfo->load({{"eid", 8}});
    EXPECT_FALSE(CourseInfo::getCurCourse());
    EXPECT_FALSE(record().HzIsStudyed("大"));
    logIn();
    EXPECT_TRUE(record().HzIsStudyed("大"));
}

} // namespace
