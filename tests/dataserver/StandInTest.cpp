#include "platform/core/Loop.h"
#include "platform/io/Http.h"
#include "support/PlatformTest.h"
#include "support/Reports.h"
#include "support/SmallSite.h"

#include <QProcess>

using namespace testing;

namespace {

class StandInTest : public PlatformTest {
protected:
    Bytes get(const QString& address) {
        Reports<Bytes> reply;
        Http::get(address, reply);
        Loop::settle();
        return reply.all().at(0);
    }

    std::string command(const Http::Form& form) {
        Reports<Bytes> reply;
        Http::post(site.address("app/qiko/v3/applink_v3.php"), form, reply);
        Loop::settle();
        return reply.all().at(0).value().toStdString();
    }

    SmallSite site{R"({"kcinfo": [
        {"kcdata": {"kcid": "1", "prevkcid": "2", "starttime": "{day-14}"}, "kcksdata": [{"hzdata": "大小"}]},
        {"kcdata": {"kcid": "2", "prevkcid": "0", "endtime": "{day+6}"}, "lessondata": [{"hzbuf": "一二"}]}]})"};
};

TEST_F(StandInTest, ServesTheSiteAndNothingOutsideIt) {
    site.put("a/list.json", "{base}/x");
    site.put("a/pack.bin", "{base}");
    // The link sits inside the site but points out of it, so it must be refused like the encoded
    // ..%2f paths.
    QFile::link(site.folder.filePath("state/first-day.txt"), site.folder.filePath("site/link"));
    EXPECT_EQ(get(site.address("a//list.json")), site.address("x").toUtf8());
    EXPECT_EQ(get(site.address("/a/pack.bin")), "{base}");
    for (const char* path : {"a", "link", "server/institution.json", "a/..%2fserver/institution.json",
                             "..%2fstate/first-day.txt"})
        EXPECT_FALSE(get(site.address(path))) << path;
}

TEST_F(StandInTest, KeepsLessonDatesAroundItsFirstStart) {
    site.start(QDate(2026, 5, 1));
    // Both lesson dates count from 16 March 2026, which a start on 1 May leaves alone: day-14 is 2
    // March and day+6 is 22 March. The curtime of a login does follow the new date.
    EXPECT_THAT(command({{"action", "getAllKCInfo_edu_v3"}, {"eid", "7"}}),
                AllOf(HasSubstr("2026-03-02"), HasSubstr("2026-03-22")));
    EXPECT_THAT(command({{"action", "LogIn_edu"}, {"issn", "sun1"}}), HasSubstr(R"("curtime":"2026-05-01")"));
}

TEST_F(StandInTest, AnswersInTheReplyFormAndRefusesStrangers) {
    // Course 1 names course 2 in prevkcid, and 一二 comes from there, not from course 1's own 大小.
    EXPECT_EQ(command({{"action", "getEduSZL"}, {"kcid", "1"}}), "\r\n{\"RES_NUMS\":0,\"szlbuf\":\"一二\"}");
    // The repeated ~ and > put + signs into the base64, which form decoding turns into spaces
    // unless they are escaped. The text is about 40,000 characters long.
    const QString longLog = ("[" + QByteArray("{\"a\":\"~~~>>>\"},").repeated(2000) + "{}]").toBase64();
    EXPECT_EQ(command({{"action", "saveEduLog_v2"}, {"logdata", longLog}}), "\r\n{\"RES_NUMS\":0}");
    for (const Http::Form& form :
         {Http::Form{{"action", "LogIn_edu"}, {"issn", "sun2"}},
          Http::Form{{"action", "getAllKCInfo_edu_v3"}, {"eid", "8"}},
          Http::Form{{"action", "saveEduLog_v2"}, {"logdata", "?"}}, Http::Form{{"action", "other"}}})
        EXPECT_THAT(command(form), StartsWith("\r\n{\"RES_NUMS\":1,"));
}

TEST_F(StandInTest, TheProgramPrintsItsAddressAndRefusesAPortInUse) {
    site.put("hello", "hi");
    const auto start = [&](QProcess& process, const QString& port) {
        process.start(QString(Paths::bin) + "/qiko-server",
                      {"--site", site.folder.filePath("site"), "--port", port});
    };
    QProcess first, second;
    // Port 0 lets the system pick a free port, which the first line of output tells; the second
    // process is then given that same port.
    start(first, "0");
    ASSERT_TRUE(first.waitForReadyRead());
    const QString address = first.readLine().trimmed();
    EXPECT_EQ(get(address + "/hello"), "hi");

    start(second, address.section(':', -1));
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitCode(), 1);
    first.terminate();
    ASSERT_TRUE(first.waitForFinished());
    EXPECT_EQ(first.exitCode(), 0);
}

} // namespace
