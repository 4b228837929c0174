/*
 * Sets up the player that the data tests run in and gives them their shared steps. The constructor
 * writes small SQLite databases into an application folder of the test's own, links the real
 * folder's other entries beside them, and points the options at the small site before it calls
 * driver(). Each step then starts a controller or an update, lets it finish with settle(), and
 * turns its reports into a value or a check.
 */
#include "dataserver/DataTest.h"

#include "dataserver/controller/CourseController.h"
#include "dataserver/controller/LoginController.h"
#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/MediaUpdateUtil.h"
#include "frame/Installation.h"
#include "platform/io/Sql.h"

#include <QDir>

namespace {

// Course 1 lists its lessons as 13, 11, 10, 12 rather than by week, so a reader that merely kept
// the server's order would be noticed.
constexpr auto kCourses = R"({"kcinfo": [
  {"kcdata": {"kcid": "1", "type": "16", "toplevel": "9", "name": "Lily's 班"}, "kcksdata": [
    {"lid": "13", "kcid": "1", "weeknums": "3", "starttime": "{day+0}", "endtime": "{day+4}", "hzdata": "水",
     "pydata": "b#", "czdata": "大小|dà xiǎo", "type": "2"},
    {"lid": "11", "kcid": "1", "weeknums": "1", "toplevel": "2", "starttime": "{day-13}", "endtime": "{day-10}", "hzdata": "小"},
    {"lid": "10", "kcid": "1", "weeknums": "1", "toplevel": "1", "starttime": "{day-14}", "endtime": "{day-10}", "hzdata": "大",
     "yddata": [{"ydid": "30", "type": "4", "title": "咏鹅", "data": "鹅\r\n鹅", "url": "e", "kscurl": "", "urltype": "1"},
                {"ydid": "12", "type": "7", "url": "a", "kscurl": "k", "urltype": "1"}]},
    {"lid": "12", "kcid": "1", "weeknums": "2", "starttime": "{day-7}", "endtime": "{day-3}", "hzdata": "山"}]},
  {"no": "kcdata"},
  {"kcdata": {"kcid": "10000", "type": "16", "toplevel": "99"}},
  {"kcdata": {"kcid": "2", "type": "0", "toplevel": "1", "name": "旧"},
   "lessondata": [{"lid": "1", "kcid": "2", "toplevel": "1", "hzbuf": "二", "starttime": "{day+0}", "endtime": "{day+3}"},
                  {"lid": "2", "kcid": "2", "toplevel": "2", "hzbuf": "一", "starttime": "{day+0}", "endtime": "{day+2}"}],
   "yddata": [{"lid": "3", "kcid": "2", "type": "1", "hzbuf": "40", "yuedudata": [{"ydid": "40", "title": "读"}]}],
   "pydata": [{"lid": "4", "kcid": "2", "type": "2", "hzbuf": "a#o"}]}]})";

// No value may hold a semicolon, because database() splits the script at each one; a line break
// inside a value is made with char(10).
constexpr auto kLexicon = R"(
  CREATE TABLE hzinfo (id, hz, py, bs, py_all, ci, jz); CREATE INDEX by_hz ON hzinfo (hz);
  INSERT INTO hzinfo (id, hz, py, py_all) VALUES (7, '长', 'cháng', 'cháng|zhǎng'), (12345, '常', 'cháng', NULL);
  CREATE TABLE hzstory (hz, story); INSERT INTO hzstory VALUES ('常', '故事');
  CREATE TABLE pyty_bd (py, hzs); INSERT INTO pyty_bd VALUES ('b', ' 爸, bà |' || char(10) || '白,bái|不');
  CREATE TABLE pyextra (id, sm, ym, ym1, ym2, tone, py, ci, cipy, pdsound, pdsound1, pdsound2, ciimage);
  INSERT INTO pyextra (id, sm, ym, ym1, ym2, tone, py) VALUES
    (1, 'x', 'iao', 'i', 'ao', 3, 'xiǎo'), (2, 'x', 'iao', 'i', 'ao', 0, 'xiao'), (3, 'x', 'üan', 'ü', 'an', 1, 'xuān'),
    (4, 'x', 'ian', 'i', 'an', 1, 'xiān'), (5, 'x', 'i', 'i', NULL, 1, 'xī'), (6, 'x', 'i', 'i', '', 2, 'xí'),
    (7, '', 'i', 'i', '', 1, 'yī'), (1597, 'x', 'in', 'in', '', 1, 'xīn');
  INSERT INTO pyextra VALUES (8, 'm', 'a', 'a', '', 3, 'mǎ', '木马', 'mù| mǎ', 'ma3', 'ma3b', '', 'horse'))";

constexpr auto kDictionary = R"(
  CREATE TABLE zi (hz, pinyin, ci, py); INSERT INTO zi (hz, pinyin) VALUES ('长', 'cháng'), ('长', 'zhǎng');
  CREATE TABLE py (py, pinyin); INSERT INTO py VALUES ('ba1', 'bā'), ('ba1', 'bā'), ('bo2', 'bó'), ('pa1', 'pā'))";

// QFile::link does not overwrite a name that is taken, and its result is ignored, so entries
// already in the target win. Folders are linked whole.
void linkEntries(const QString& from, const QString& to) {
    for (const QString& name : QDir(from).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        QFile::link(from + '/' + name, to + '/' + name);
}

} // namespace

DataTest::DataTest() : site(kCourses) {
    const QString app = home.filePath("app");
    Files::write(app + "/data/hz.db", database(kLexicon));
    Files::write(app + "/data/zi.db", database(kDictionary));
    Files::write(app + "/data/media.db", catalogue("(1, 0, '100% 小', '小水'), (2, 0, 'it''s_', '大小鹅'), "
                                                   "(3, 2, '空', ''), (4, 2, '鹅', '鹅鹅水小')"));
    Files::write(app + "/data/default_course.txt",
                 R"({"kcinfo": [{"kcdata": {"kcid": "1000000", "type": "16"}}]})");
    // The rest is the real application folder's.
    linkEntries(QString(Paths::app) + "/data", app + "/data");
    // app/data exists by now and keeps its name. Had the folders been linked first, the writes
    // above would have gone through the link into the real data folder.
    linkEntries(Paths::app, app);

    options.application = app;
    options.server = site.server->baseAddress();
    driver();
}

// Declaration order matters: db is destroyed before folder, so the file is closed before its
// folder is removed.
QByteArray DataTest::database(const QString& script) {
    const QTemporaryDir folder;
    Sql::Database db;
    db.open(folder.filePath("db"), Sql::Mode::Create);
    db.run("PRAGMA synchronous = OFF");
    for (const QString& statement : script.split(';'))
        EXPECT_TRUE(db.run(statement)) << statement.toStdString();
    return Files::read(folder.filePath("db")).value();
}

// Each row of items gives avid, avtid, tname and szlbuf; the other columns stay NULL. A repeated
// avid breaks the primary key and fails the check in database().
QByteArray DataTest::catalogue(const QString& items) {
    return database("CREATE TABLE av_py (id, type, title, title_py, content, content_py);"
                    "INSERT INTO av_py VALUES (1, 2, '鹅', 'é', '长长，长大了。', 'cháng cháng' || char(10) "
                    "|| 'zhǎng  dà');"
                    "CREATE TABLE av_data_info (avid INTEGER PRIMARY KEY, avtid, tname, av_url, ksc_url, "
                    "szlbuf, szl, szl_grade);"
                    "INSERT INTO av_data_info (avid, avtid, tname, szlbuf) VALUES " +
                    items);
}

QString DataTest::inRoot(const QString& path) {
    return AppFile::getAppRoot() + '/' + path;
}

// Reports are appended, so a second one would show as "onlineonline"; a failure of type 2 with the
// message x gives "2x". The callbacks write to outcome by reference, so settle() has to come
// before the return.
QString ControllerTest::logIn(const QString& code) {
    QString outcome;
    const auto controller = make<LoginController>(
        LoginController::Success{Run::owner(),
                                 [&](const PostPHP* request) { outcome += request ? "online" : "offline"; }},
        LoginController::Failure{Run::owner(), [&](const QString& message, int type) {
                                     outcome += QString::number(type) + message;
                                 }});
    controller->login(code);
    settle();
    return outcome;
}

void ControllerTest::fetchCourses() {
    Reports<PostPHP*> finished;
    const auto controller = make<CourseController>(finished);
    controller->getOnlineCourse();
    settle();
    EXPECT_EQ(finished.all().size(), 1);
}

// False stands both for nothing new and for a failed update; callers tell the two apart by
// toast(). The listener is set before load() so that it is in place for any report.
bool ControllerTest::updatePackages() {
    Reports<bool> done;
    const auto update = make<MediaUpdateUtil>();
    update->completeListener = done;
    update->load();
    settle();
    EXPECT_EQ(done.all().size(), 1);
    EXPECT_THAT(scenes(), testing::IsEmpty());
    return done.all().at(0);
}

// The address is read after start() and goes to two places: the options, for a later restart, and
// the current Installation, for the player already running.
void DataTest::serveCourses(const QByteArray& reply) {
    site.put("server/courses.json", reply);
    site.start(options.date);
    options.server = site.server->baseAddress();
    Installation::current().setBaseAddress(options.server);
}
