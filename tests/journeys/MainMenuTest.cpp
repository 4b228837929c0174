#include "support/Walks.h"

#include "dataserver/entry/CourseInfo.h"
#include "dataserver/model/OrganizateModel.h"
#include "dataserver/model/RecordModel.h"
#include "frame/ui/dialog/WaitingDlg.h"
#include "home/app/MainScene.h"
#include "home/ui/dialog/CourseSelectDialog.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <random>

using testing::ElementsAre;
using testing::IsEmpty;
using Fault = StandIn::Fault;

namespace {

class MainMenuTest : public WalkTest {
protected:
    /// The names of the pages and items that were spoken since the last call.
    QString spoken() {
        // Keeps the file name up to its first dot, so a sound ending in "/tone/003-02.mp3" becomes
        // "003-02". Sounds from other folders are left out.
        QStringList names;
        for (const QString& sound : sounds().filter("/tone/"))
            names << sound.section('/', -1).section('.', 0, 0);
        return names.join(' ');
    }

    /// Makes the stand-in offer courses without lessons, with the ids 1, 2 and so on, in that order.
    void offerEmptyCourses(int count) {
        QJsonArray courses;
        for (int id = 1; id <= count; ++id) {
            // The second course has a name of 60 characters after a piece of markup, which puts
            // both an overlong name and a tag on the screen.
            const QString name =
                id == 2 ? "<b>" + QString("很长的名字").repeated(12) : QString("%1班").arg(id);
            // The order comes from "toplevel", which falls as the id rises: of seven courses, id 1
            // has 6 and id 7 has 0.
            courses.append(QJsonObject{
                {"kcdata",
                 QJsonObject{{"kcid", id}, {"name", name}, {"type", 16}, {"toplevel", count - id}}}});
        }
        server().setNonsense(
            "\r\n" +
            QJsonDocument(QJsonObject{{"RES_NUMS", 0}, {"kcinfo", courses}}).toJson(QJsonDocument::Compact));
        // The fault is tied to this one request, so the rest of the login is answered as usual.
        server().setFault(Fault::Nonsense, "getAllKCInfo");
    }

    // Needs a current course, so it is called only after a login.
    static int currentCourse() { return CourseInfo::getCurCourse()->_id; }
};

TEST_F(MainMenuTest, PagesAndItemsTurnRoundAndSayTheirNames) {
    logIn();
    EXPECT_EQ(spoken(), "003-02 xyx1");
    // Each row goes on from where the last one ended. The first page has four items, so three
    // Rights speak items 2 to 4 and the fourth turns to the next page. Going right from 003-05
    // leads back to 003-02, and left from there to 003-05 again.
    const std::pair<const char*, const char*> steps[] = {
        {"right right right", "xyx2 xyx3 xyx4"},
        {"right", "003-03"},
        {"right", "003-04"},
        {"right right", "003-05 wyw2"},
        {"down back right", "003-02"},
        {"left down", "003-05 wyw1"},
        {"up left", "003-04"},
        // Left alone, the menu rises.
        {"menu menu menu", "lyl1"},
        {"left up up left right menu menu", "003-03"},
        {"down ok", "dyd1"},
    };
    for (const auto& [keys, names] : steps) {
        // The long pause after each key gives every name time to be spoken before the next key
        // comes.
        press(keys, 1400);
        EXPECT_EQ(spoken(), names) << keys;
    }
}

TEST_F(MainMenuTest, AStormOfKeysLeavesItWorkingAndAtRest) {
    logIn();
    const char* const keys[] = {"left", "right", "up", "down", "back"};
    // The fixed seed gives the same keys on every run of a build, so a failure can be repeated.
    std::minstd_rand random(1);
    for (int count = 0; count < 2000; ++count)
        press(keys[random() % std::size(keys)], static_cast<int>(random() % 3) * 100);
    wait(5000);
    press("down down");
    driver().window().paint();
    wait(1000);
    // The first paint takes up whatever was still to be drawn; a second one that returns 0 shows
    // that no animation keeps running.
    EXPECT_EQ(driver().window().paint(), 0);
    // Opening a lesson proves that the menu still takes keys after the storm.
    openLesson(3, 0);
}

TEST_F(MainMenuTest, TheKeysWaitForTheCoursesButNotForEver) {
    server().setFault(Fault::Stall, "getAllKCInfo");
    awaitStartScreen();
    press("ok");
    until("MainScene");
    // While the course request hangs, the menu is already in front but the OK that follows must do
    // nothing. Later the chooser opens by itself, without any key.
    wait(5000);
    press("ok");
    EXPECT_THAT(scenes(), ElementsAre("MainScene"));
    until("CourseSelectDialog");
    EXPECT_EQ(toast(), "您可以通过TorvaLanbo创建班级和课程");
    press("ok ok");
    until("CourseMainScene");
}

TEST_F(MainMenuTest, ACourseWithoutLessonsOpensNothing) {
    offerEmptyCourses(1);
    logIn();
    for (const Page page : {Page::Learn, Page::Practise, Page::Play}) {
        openMenuItem(page);
        EXPECT_EQ(toast(), "本班还没有在TorvaLanbo添加任何课时");
        EXPECT_THAT(scenes(), ElementsAre("MainScene"));
        // Lets the toast go, so that the next round cannot pass on the message of the last one.
        wait(4000);
    }
}

TEST_F(MainMenuTest, TheCourseInMemoryIsNoCourseWithoutTheCatalogue) {
    logIn();
    ASSERT_NE(CourseInfo::getCurCourse(), nullptr);
    // The current course stays in memory while the catalogue is gone, and the menu must go by the
    // catalogue.
    OrganizateModel::unload();
    openMenuItem(Page::Practise);
    EXPECT_EQ(toast(), "您还没有在TorvaLanbo中创建任何课程");
    EXPECT_THAT(scenes(), ElementsAre("MainScene"));
    // Loaded again because the catalogue is reached through static calls and does not belong to
    // this test.
    OrganizateModel::load();
}

TEST_F(MainMenuTest, TheGamesGetTodaysCharactersOrElseTheEarlierOnes) {
    logIn();
    RecordModel::getInstance().setHzStudyed(1, "山");
    // The new date comes with the restart, which turns 山 into a character of an earlier day.
    options.date = options.date.addDays(1);
    restart();
    logIn();
    const auto is = [](const char* hz) { return testing::Field(&RecordModel::StudiedHz::hz, QString(hz)); };
    EXPECT_THAT(MainScene::wyxTestArr(), ElementsAre(is("山")));
    RecordModel::getInstance().setHzStudyed(2, "水");
    // As soon as one character is studied today, the earlier ones drop out of the list altogether.
    EXPECT_THAT(MainScene::wyxTestArr(), ElementsAre(is("水")));
}

TEST_F(MainMenuTest, TheCourseChooserPagesThroughSevenCourses) {
    offerEmptyCourses(7);
    logIn();
    // The keys go on from the course chosen last, beginning at 1. Up from 1 wraps to 7, and Down
    // twice from 7 passes 1 and ends on 2. Left from 7 goes to the first course of the page
    // before.
    const std::pair<const char*, int> choices[] = {
        {"left down down down", 4}, {"right right", 7}, {"left", 1}, {"up", 7}, {"down down", 2}};
    for (const auto& [keys, id] : choices) {
        press("ok");
        EXPECT_EQ(toast(), "本班还没有添加任何课时，换个班级试试吧");
        press(keys);
        // Course 7 lies on the second page, so course 1 must be visible for every choice but that
        // one.
        EXPECT_NE(static_cast<bool>(shows("1班")), id == 7) << keys;
        shot(QString("CourseSelectDialog-%1").arg(id));
        press("ok");
        EXPECT_EQ(currentCourse(), id) << keys;
        EXPECT_TRUE(toast().startsWith("已切换到 "));
    }

    server().takeRequests();
    // Picks the current course again, then opens the chooser once more, moves and leaves by Back.
    // Neither way may change the course or ask the server for anything.
    press("ok ok ok down");
    hold("back");
    EXPECT_THAT(scenes(), ElementsAre("MainScene"));
    EXPECT_EQ(currentCourse(), 2);
    EXPECT_THAT(server().takeRequests(), IsEmpty());
}

TEST_F(MainMenuTest, ASwitchOfCourseStandsWhenTheTeacherDoesNotWaitForTheServer) {
    logIn(Course::Lists);
    // Makes sure that the character is not known beforehand, or the wait at the end would prove
    // nothing.
    ASSERT_FALSE(Global::_userInfo->hzIsStudyed("天"));
    server().setFault(Fault::Stall, "getEduSZL");
    QVariant result;
    make<CourseSelectDialog>()->startScene({Run::owner(), [&](const QVariant& info) { result = info; }});
    press("up ok");
    EXPECT_TRUE(shows("正在加载课程信息..."));
    // Back gives up waiting, yet the switch holds: the dialog returns course 1001, and the taught
    // characters arrive later without the busy dialog.
    press("back ok");
    EXPECT_EQ(result, 1001);
    EXPECT_FALSE(WaitingDlg::isShowed());
    EXPECT_TRUE(driver().until([] { return Global::_userInfo->hzIsStudyed("天"); }));
}

TEST_F(MainMenuTest, TheWeekChooserOpensOnTheShownWeek) {
    logIn();
    openMenuItem(Page::Learn);
    press("up ok");
    until("WeekSelectDialog");
    press("down back");
    EXPECT_TRUE(shows("第03周"));
    EXPECT_EQ(toast(), "");
    // The chooser opens on week 3 and Right goes six weeks on, to 9. Had the Down before the Back
    // been kept, it would have ended on 10.
    press("ok right ok");
    EXPECT_EQ(scene(), "CourseMainScene");
    EXPECT_TRUE(shows("第09周"));
}

} // namespace
