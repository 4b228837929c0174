#include "support/VirtualScreen.h"
#include "support/Walks.h"

#include "frame/Installation.h"
#include "frame/base/CustomEvent.h"
#include "frame/qiko.h"
#include "frame/ui/BaseScene.h"
#include "frame/ui/Global.h"
#include "platform/display/Display.h"
#include "platform/input/Keypad.h"
#include "platform/io/Zip.h"

#include <QDir>
#include <QImage>
#include <QThread>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class StartTest : public WalkTest {
protected:
    /// Runs the player from an application folder that links to all the files but these layouts.
    void loseLayouts(const QStringList& names) {
        options.application = home.filePath("app");
        const auto linkAllBut = [this](const QString& folder, const QStringList& left) {
            QDir().mkpath(options.application + folder);
            for (const QFileInfo& entry :
                 QDir(Paths::app + folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
                if (!left.contains(entry.fileName()))
                    QFile::link(entry.filePath(), options.application + folder + entry.fileName());
            }
        };
        // Each call leaves out the name that the next one makes as a real folder. Were "data"
        // linked whole, the later links would land in the application's own folder, and the lost
        // layouts would be back.
        linkAllBut("/", {"data"});
        linkAllBut("/data/", {"swf_ui"});
        linkAllBut("/data/swf_ui/", names);
    }
};

TEST_F(StartTest, AFreshHomeUpdatesLogsInAsksForTheCourseAndLeadsToALesson) {
    server().setFault(StandIn::Fault::Stall, ".zip");
    untilShown("正在更新数据");
    // Read while the stalled download holds the update back, so this is the version before it; the
    // wait below ends only at a higher one.
    const int packagedVersion = Global::getDataVersion();
    shot("StartScene-updating");
    server().setFault(StandIn::Fault::None);
    // In real time, or the clock would run into the download's time-out.
    ASSERT_TRUE(VirtualScreen::eventually([&] {
        wait(0);
        return Global::getDataVersion() > packagedVersion;
    }));
    awaitStartScreen();
    EXPECT_EQ(toast(), "");
    EXPECT_TRUE(shows("v" + Global::appVersionLabel()));
    EXPECT_TRUE(heard("start.mp3"));

    press("ok");
    EXPECT_EQ(toast(), "登录成功");
    until("CourseSelectDialog");
    EXPECT_THAT(scenes(), ElementsAre("MainScene", "CourseSelectDialog"));
    EXPECT_EQ(toast(), "请选择您班级的课程");
    press("ok");
    EXPECT_TRUE(shows("阳光幼儿园"));
    press("ok ok");
    until("CourseMainScene");
    EXPECT_TRUE(shows("第03周"));
    press("ok");
    until("NewStudyScene");
    EXPECT_TRUE(shows("山和田"));
    press("up");
    // One Right goes before each text, so the list must keep the order in which the focus meets
    // them.
    for (const char* text : {"无拼音内容", "刮一刮", "小雨点", "dà", "禾"}) {
        press("right");
        EXPECT_TRUE(shows(text));
    }

    restart();
    awaitStartScreen();
    press("ok");
    // Ten seconds leave a course dialog time to appear; it would add a second name to scenes().
    wait(10'000);
    EXPECT_THAT(scenes(), ElementsAre("MainScene")) << "The course is asked for only once.";
    openLesson(2, 4);
    EXPECT_TRUE(shows("拼音 b p m f"));
    openTab(Tab::Words);
    EXPECT_TRUE(shows("爸"));
}

TEST_F(StartTest, ARefusedCodeLeadsThroughTheSignInDialogAndItsKeypad) {
    awaitStartScreen();
    Installation::current().institutionCode = "111111";
    press("ok");
    EXPECT_EQ(toast(), "登录失败");
    until("SignInDlg");
    wait(4000);
    press("back back");
    EXPECT_THAT(scenes(), ElementsAre("StartScene"));
    EXPECT_EQ(toast(), "");

    press("ok");
    ASSERT_TRUE(Keypad::shown());
    // From "a" up to the row of digits.
    press("up right ok right right ok right right ok right right ok");
    // The row runs from 1 to 9 and ends with 0. The keys above typed 2, 4, 6 and 8, so seven Lefts
    // lead from 8 to 1, and nine Rights from there to the tenth key, 0: together 246810.
    press("left left left left left left left ok");
    press("right right right right right right right right right ok");
    EXPECT_TRUE(shows("246810"));
    press("back down ok");
    EXPECT_EQ(toast(), "登录成功");
    until("MainScene");
}

TEST_F(StartTest, AnUpdateHoldsTheKeysAndItsFailureDoesNot) {
    server().setFault(StandIn::Fault::Stall, ".zip");
    untilShown("正在更新数据");
    wait(3000);
    press("ok");
    // OK was pressed while the download hung, and must not have sent a login.
    EXPECT_THAT(server().takeRequests(), testing::Not(Contains("LogIn_edu")));
    // The fault is not lifted: the stalled download has to fail by itself as the clock moves on.
    until("StartScene");
    EXPECT_EQ(toast(), "数据更新失败");
    EXPECT_THAT(server().takeRequests(),
                Contains(testing::Truly([](const QString& path) { return path.endsWith("lx_ini.json"); })));
    // The stall is still set, so this login works without the update.
    logIn();
}

TEST_F(StartTest, OkAnswersFromTheMomentTheButtonShows) {
    // Being drawn is not enough, as an element can be drawn beyond the edge. The text counts once
    // its box, mapped to the screen, touches it; one such element suffices.
    const auto buttonShows = [] {
        bool shown = false;
        const QRectF screen(QPointF(), Display::root().size());
        Display::root().forEachDrawn([&](const Element& element, const Matrix& matrix, const QRectF&) {
            shown |= element.shownText().contains("按 OK 键开始") &&
                     screen.intersects(matrix.map(element.bounds()));
        });
        return shown;
    };
    ASSERT_TRUE(driver().until(buttonShows));
    press("ok", 100);
    EXPECT_EQ(toast(), "登录成功") << "the first OK logs in";
    until("MainScene");
}

TEST_F(StartTest, WithoutAServerOkTriesAgain) {
    server().setFault(StandIn::Fault::Refuse);
    awaitStartScreen();
    press("ok");
    EXPECT_EQ(toast(), "无法连接服务器，请检查网络后重试");
    EXPECT_THAT(scenes(), ElementsAre("StartScene"));
    // The server returns while the same start screen is open, so the second OK alone must make a
    // new attempt.
    server().setFault(StandIn::Fault::None);
    press("ok");
    until("MainScene");
}

TEST_F(StartTest, TheTraceOfFailuresNeverHoldsTheCode) {
    qputenv("QIKO_TRACE", "1");
    // One capture spans both failures, the refused request and the store that cannot be written.
    // It has to be closed by GetCapturedStderr() before another may begin.
    testing::internal::CaptureStderr();
    server().setFault(StandIn::Fault::Refuse);
    awaitStartScreen();
    press("ok");
    server().setFault(StandIn::Fault::None);
    // A folder in the store's place, so that the accepted reply cannot be saved.
    const QString store = Files::folders().storage + "/com.velto.qiko.json";
    // The file has to go first, because no folder can be created under a name that a file holds.
    Files::remove(store);
    Files::createFolder(store);
    press("ok");
    wait(5000);
    const std::string traced = testing::internal::GetCapturedStderr();
    // The environment belongs to the whole process, so later tests would trace as well.
    qunsetenv("QIKO_TRACE");
    // The two positive matches prove that the trace was on; without them an empty output would
    // pass the check for the code.
    EXPECT_THAT(traced, AllOf(HasSubstr("applink"), HasSubstr("cannot write the store"),
                              Not(HasSubstr(Installation::current().institutionCode.toStdString()))));
}

TEST_F(StartTest, TheSubtitlesAreUnpackedAgainUntilEveryOneWasWritten) {
    const QString root = Files::foldersFor(Paths::app, home.path()).documents + "/qiko_d/";
    // A folder under the name of the archive's last entry keeps that single file from being
    // written, and one failure must be enough to leave the flag unset.
    const QString last = root + Zip::open(QString(Paths::app) + "/data/av_ksc.zip")->names().last();
    QDir().mkpath(last);
    wait(100);
    EXPECT_FALSE(Global::kscUnZip());

    // rmdir() removes only an empty folder, so this also shows that nothing was put into it.
    ASSERT_TRUE(QDir().rmdir(last));
    restart();
    wait(100);
    EXPECT_TRUE(Global::kscUnZip());
    // With the flag set, a further start must not unpack again; the deleted file staying away is
    // the proof.
    ASSERT_TRUE(Files::remove(last));
    // The data package, whose file has gone, would bring it back.
    server().setFault(StandIn::Fault::Refuse, "update_demo");
    restart();
    wait(100);
    EXPECT_FALSE(Files::exists(last));
}

TEST_F(StartTest, OnlyOnAndroidTwoQuickBacksExit) {
    logIn();
    press("back back back back");
    EXPECT_FALSE(driver().exited());

    options.android = true;
    restart();
    press("back back", 100);
    EXPECT_EQ(toast(), "") << "The intro takes no keys.";
    awaitStartScreen();
    press("back");
    EXPECT_EQ(toast(), "再按一次退出");
    // Another message takes the place of the warning and two seconds pass, so the earlier Back no
    // longer counts: the next one only warns again, and the one after it exits.
    Global::alert("另一条消息");
    wait(2000);
    press("back");
    EXPECT_FALSE(driver().exited());
    press("back");
    EXPECT_TRUE(driver().exited());

    restart();
    logIn();
    press("back back");
    EXPECT_EQ(toast(), "再按一次退出") << "The first only lowers the menu.";
    EXPECT_FALSE(driver().exited());
    // The third Back in all: the first lowered the menu, the second gave the warning, and this one
    // exits.
    press("back");
    EXPECT_TRUE(driver().exited());
}

TEST_F(StartTest, TheMenuDoesNotRiseBetweenTheTwoBacksThatExit) {
    options.android = true;
    logIn();
    // Up leaves the menu, and a turn of the page from there lowers it and sets it to rise in 3 s.
    press("up left", 2200);
    press("back", 0);
    EXPECT_EQ(toast(), "再按一次退出");
    // The page turned 2.2 s before the Back, so this wait ends 3.9 s after the turn. The menu was
    // due at 3 s and would be up by now, while the second Back still comes soon enough to exit.
    wait(1700);
    EXPECT_FALSE(shows("照一照")) << "The menu of the last page rose.";
    press("back", 0);
    EXPECT_TRUE(driver().exited());
}

TEST_F(StartTest, ALogoutEndsEveryScreenAndStartsAfresh) {
    logIn();
    openLesson(3, 0);
    sounds();
    Global::setAccount("sun1");
    // Taken before the logout, which empties the list. The loop pairs names and scenes by index,
    // and each listener keeps its own copy of the name.
    const QStringList before = BaseScene::sceneNames();
    QStringList ended;
    for (qsizetype i = 0; i < before.size(); ++i) {
        BaseScene::_sceneArray[i]->addEventListener(CustomEvent::EXIT_SCENE, Run::owner(),
                                                    [&ended, name = before[i]] { ended << name; });
    }
    qiko::_this->dispatchEvent(CustomEvent(CustomEvent::LOGOUT_USER));
    wait(1000);
    // The main menu fades out, and reports last.
    EXPECT_THAT(ended, testing::UnorderedElementsAreArray(before));
    EXPECT_THAT(scenes(), ElementsAre("StartScene"));
    EXPECT_EQ(BaseScene::keyOwnerName(), "StartScene");
    EXPECT_TRUE(Global::getAccount().isEmpty());
    EXPECT_TRUE(Global::_so->value("jsonArray").isObject()) << "the saved login stays";
    logIn();
    EXPECT_TRUE(heard("start.mp3"));
    openLesson(3, 1);
    EXPECT_TRUE(shows("花草树"));
}

TEST_F(StartTest, MissingLayoutsStillLeadToTheCourse) {
    loseLayouts({"start.swf", "main_bg_xyx.swf"});
    wait(100);
    EXPECT_EQ(toast(), "场景加载失败");
    logIn();
    openLesson(3, 0);
    // Two layouts were left out, so two are reported; a third would mean that something else
    // failed to load.
    EXPECT_EQ(takeMissing().size(), 2);
}

/// Each key is sent to the real program once its window shows what the driver showed before that key.
TEST_F(StartTest, TheSameRoadInARealWindow) {
    constexpr int kSpacing = 24;
    constexpr int kRest = 10'000;
    constexpr int kKeyPause = 700;
    const std::pair<const char*, const char*> keys[] = {
        {"ok", "Return"},   {"ok", "Return"},   {"ok", "Return"},   {"ok", "Return"},   {"up", "Up"},
        {"right", "Right"}, {"right", "Right"}, {"right", "Right"}, {"right", "Right"}, {"back", "Escape"}};

    // The real program gets a home of its own. In a shared one, a login or course saved by either
    // player would change the road of the other.
    const QTemporaryDir freshHome;
    VirtualScreen screen(options.size);
    screen.start(QString(Paths::bin) + "/qiko",
                 {"--home", freshHome.path(), "--server", server().baseAddress()});
    const auto windowCatchesUp = [&] {
        const QImage& picture = driver().window().picture();
        return VirtualScreen::eventually([&] {
            for (int y = 0; y < picture.height(); y += kSpacing) {
                for (int x = 0; x < picture.width(); x += kSpacing) {
                    // The mask drops the alpha byte, so that 0xFF1F7A8C compares as 0x1F7A8C. The
                    // first point that differs ends this try, and eventually() starts another.
                    if (screen.pixel({x, y}) != (picture.pixel(x, y) & 0xFFFFFF))
                        return false;
                }
            }
            return true;
        });
    };

    awaitStartScreen();
    wait(kRest);
    QStringList road;
    for (const auto& [remoteKey, keyboardKey] : keys) {
        road << scene();
        ASSERT_TRUE(windowCatchesUp()) << road.join(" ").toStdString();
        // The last frames of a slide may not touch the points that are compared.
        QThread::msleep(kKeyPause);
        // The real window gets its key before the driver does. The comparison uses the driver's
        // current picture, so the driver may move on only after both have agreed.
        screen.xdotool(QString("key ") + keyboardKey);
        press(remoteKey, kRest);
    }
    EXPECT_TRUE(windowCatchesUp());
    // Ten keys leave ten notes; removing repeats keeps the first of each, which gives the five
    // scenes in the order of their first visit.
    road.removeDuplicates();
    EXPECT_THAT(road, ElementsAre("StartScene", "CourseSelectDialog", "MainScene", "CourseMainScene",
                                  "NewStudyScene"));
}

} // namespace
