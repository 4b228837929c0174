/*
 * Covers the user page behind its parental lock, the settings and videos on it, the logout, the
 * teaching documents and the help page, and the reading of the channel file. Most tests start with
 * enter(), which logs in and passes the lock, and go on with keys from the page's first tab.
 * Whether the background music plays tells whether a movie has taken over the sound. Pages of the
 * web engine are judged by single pixels in real time, and those tests are skipped where its
 * plugin is absent.
 */
#include "dataserver/utils/AppFile.h"
#include "frame/ui/Global.h"
#include "frame/utils/BgSoundPlayer.h"
#include "home/utils/ChannelUtil.h"
#include "platform/device/Device.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Display.h"
#include "support/VirtualScreen.h"
#include "support/Walks.h"

#include <QCoreApplication>

using testing::ElementsAre;

class UserCentreTest : public WalkTest {
protected:
    // Expects the main scene with its menu in reach: two Ups and OK open the lock, and five Ups in
    // a row pass it.
    void unlock() {
        press("up up ok");
        until("ParentalControlDlg");
        press("up up up up up");
        until("UserPage");
    }

    void enter() {
        logIn();
        unlock();
    }

    static bool hasWebEngine() { return QFile::exists(Device::current().webPlugin); }

    /// Waits in real time, as the web engine does, for a colour at a point given as shares of the screen.
    bool becomes(Argb color, double x, double y) {
        // The display is shifted so that the wanted point falls on the bitmap's only pixel. On a
        // screen of 640 by 400, the shares 0.5 and 0.3 give a shift of -320 and -120.
        const auto pixel = make<Bitmap>(1, 1);
        const QSize size = Display::root().size();
        return VirtualScreen::eventually([&] {
            // The engine's work arrives through Qt's event loop, which would stand still during
            // this wait.
            QCoreApplication::processEvents();
            pixel->draw(Display::root(),
                        Matrix::translation(-qRound(x * size.width()), -qRound(y * size.height())));
            // The match is exact and includes alpha, so callers pass opaque colours such as
            // 0xFF00FF00.
            return pixel->pixel(0, 0) == color;
        });
    }
};

TEST_F(UserCentreTest, TheLockKeepsOutWhoeverDoesNotPassIt) {
    logIn();
    // Five Ups are pressed at the lock here too, but a Down comes after the fourth, so they do not
    // count as a row.
    press("up up ok up up up up down up back");
    EXPECT_THAT(scenes(), ElementsAre("MainScene"));
    press("ok up up up up up");
    EXPECT_TRUE(shows("机构代码：246810"));
}

TEST_F(UserCentreTest, TheTabsAndTheirPagesWrapAndAMoviePlaysOnlyOnItsPage) {
    enter();
    press("right");
    EXPECT_TRUE(shows("v" + Global::appVersionLabel()));
    press("down");
    EXPECT_FALSE(BgSoundPlayer::isPlaying()) << "the method's movie plays";
    EXPECT_FALSE(Files::exists(AppFile::getSwfPath() + "kry.swf"));
    press("ok");
    until("SwfFullDlg");
    press("back down");
    EXPECT_TRUE(BgSoundPlayer::isPlaying());

    // Up from the first page wraps round to the last, the third of three.
    press("right up");
    EXPECT_TRUE(shows("3 / 3"));
    press("right");
    EXPECT_FALSE(BgSoundPlayer::isPlaying()) << "the maker's movie plays";
    // Leaving the app and coming back must not start the music over a movie that still has its
    // page open.
    driver().deactivate();
    driver().activate();
    EXPECT_FALSE(BgSoundPlayer::isPlaying());
    press("up ok");
    EXPECT_THAT(calls(), testing::IsEmpty());
    press("right");
    EXPECT_TRUE(shows("退出登录"));
    press("back");
    EXPECT_TRUE(BgSoundPlayer::isPlaying());
}

TEST_F(UserCentreTest, OnAndroidTheVideosPlayFromTheServerUnlessThereIsACopy) {
    options.android = true;
    enter();
    // Only this video has a copy, so the first call below names the server's address and the
    // second the local file.
    Files::write(AppFile::getSwfPath() + "vq3.mp4", "video");
    press("left down down ok down ok");
    EXPECT_THAT(calls(), ElementsAre("PlayVideo " + Global::VQ_VIDEO2_MP4_URL(),
                                     "PlayVideo " + AppFile::getSwfPath() + "vq3.mp4"));
}

TEST_F(UserCentreTest, TheMusicSwitchAndThePronunciationOutlastARestart) {
    enter();
    EXPECT_TRUE(shows("切换"));
    press("down");
    EXPECT_FALSE(shows("切换")) << "the side keys move the hand over the settings";
    EXPECT_EQ(driver().texts().count("选择"), 1) << "the four arrows that move the hand share one caption";
    EXPECT_TRUE(shows("从第一项回到标签"));
    press("up");
    EXPECT_TRUE(shows("切换")) << "Up on the first setting goes back to the tabs, as the hint says";
    press("down");
    shot("user-centre-settings");
    press("right ok left left ok");
    until("SpeakSetDlg");
    press("left");
    // Moving to a choice already plays its sample; the OK that follows keeps it, and mode 2 is
    // found after the restart.
    EXPECT_TRUE(heard("ym2_2"));
    press("ok");

    restart();
    enter();
    // The music was switched off before the restart, so entering again must stay silent until the
    // switch is turned back on.
    EXPECT_FALSE(heard("bg.mp3"));
    EXPECT_EQ(Global::getSpeakMode(), 2);
    EXPECT_TRUE(shows("音乐：关"));
    press("ok down ok");
    EXPECT_TRUE(heard("bg.mp3"));
}

TEST_F(UserCentreTest, LogoutAsksFirstAndTheNextLoginFindsTheCourseAgain) {
    enter();
    press("down ok");
    until("LogoutDlg");
    press("ok");
    EXPECT_EQ(scene(), "UserPage") << "the focus was on cancel";
    // The first OK opens the dialog again, Left moves from cancel to the other button, and the
    // second OK logs out.
    press("ok left ok");
    EXPECT_THAT(scenes(), ElementsAre("StartScene"));
    logIn();
    // No course is chosen in between: the lesson opens only if the login brought the earlier
    // choice back.
    openLesson(3, 0);
}

TEST_F(UserCentreTest, TheDocumentsAreBrowsedAndWithoutAnEngineAToastSaysSo) {
    options.web = false;
    logIn();
    Files::write(AppFile::getAppRoot() + "/teaching_docs/9-stray.txt", "");
    openMenuItem(Page::Learn, 4);
    until("TeachingDocScene");
    EXPECT_TRUE(shows("汉字课教案"));
    press("right right right right ok");
    EXPECT_TRUE(shows("复习和游戏"));
    EXPECT_EQ(toast(), "无法显示网页");
    press("right ok");
    EXPECT_EQ(toast(), "这份教案没有内容");
    press("up ok");
    EXPECT_EQ(scene(), "MainScene");

    // The folder vanishes after a first visit, so OK must look at the shelf afresh instead of
    // showing the earlier list.
    Files::removeTree(AppFile::getAppRoot() + "/teaching_docs");
    press("ok");
    EXPECT_EQ(toast(), "暂无教案");
    EXPECT_FALSE(shows("打开")) << "an empty shelf has nothing to open";
    EXPECT_TRUE(shows("返回"));
    shot("teaching-docs-empty");
}

TEST_F(UserCentreTest, ADocumentScrollsAndCanOpenNoFileOutsideItsFolder) {
    logIn();
    if (!hasWebEngine())
        GTEST_SKIP() << "this build has no web engine";
    const QString root = AppFile::getAppRoot() + "/teaching_docs/";
    Files::write(root + "1-course/own.css", "div { background: #00FF00 }");
    Files::write(root + "2-characters/other.css", "div { background: #FF0000 }");
    // Both style sheets colour the same div, and the later link wins. The div is therefore red if
    // the file outside the folder was loaded, and green if only the document's own was. The body
    // is tall enough to scroll.
    Files::write(
        root + "1-course/index.html",
        "<link rel=stylesheet href=own.css><link rel=stylesheet href=../2-characters/other.css>"
        "<body style='margin: 0; background: #0000FF; height: 3000px'><div style='height: 400px'></div>");
    openMenuItem(Page::Learn, 4);
    press("ok");
    EXPECT_TRUE(becomes(0xFF00FF00, 0.5, 0.3));
    // The div is 400 pixels high; once Down has scrolled it past the tested point, the blue of the
    // body shows there.
    press("down");
    EXPECT_TRUE(becomes(0xFF0000FF, 0.5, 0.3));
    press("back right ok");
    until("TeachingDocViewer");
    press("back");
    EXPECT_EQ(scene(), "TeachingDocScene");
}

TEST_F(UserCentreTest, TheHelpPageIsFetchedAgainByLeft) {
    constexpr Argb kHeading = 0xFF1F7A8C;
    enter();
    if (!hasWebEngine())
        GTEST_SKIP() << "this build has no web engine";
    server().setFault(StandIn::Fault::Refuse, "py_o");
    press("down left ok down");
    // The first request must have met the refusal before the fault is lifted. Otherwise that fetch
    // could succeed by itself, and Left would prove nothing.
    ASSERT_TRUE(VirtualScreen::eventually([&] {
        QCoreApplication::processEvents();
        return !server().takeRequests().filter("py_o").isEmpty();
    }));
    server().setFault(StandIn::Fault::None);
    press("left");
    EXPECT_TRUE(becomes(kHeading, 0.02, 0.05));
    until("WebScene");
    press("back");
    EXPECT_EQ(scene(), "SpeakSetDlg");
}

class ChannelTest : public PlatformTest {};

TEST_F(ChannelTest, TheChannelFileIsReadAsGb2312) {
    // Points the application folder into the test's home, so that load() finds the file written
    // next.
    Files::setFolders(Files::foldersFor(home.filePath("app"), home.path()));
    Files::write(
        home.filePath("app/data/channel.xml"),
        "<?xml version='1.0' encoding='gb2312'?><channel><id>7</id><name>\xC9\xBD\xCB\xAE</name></channel>");
    ChannelUtil::load();
    Clock::advance(1);
    // Id and name are joined so that one comparison covers both; the four bytes of the name must
    // come out as two characters.
    EXPECT_EQ(ChannelUtil::channelId + ChannelUtil::channelName, "7山水");
}
