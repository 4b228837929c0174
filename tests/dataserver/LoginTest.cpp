#include "dataserver/DataTest.h"

#include "dataserver/ui/dialog/SignInDlg.h"
#include "dataserver/utils/DLFile.h"
#include "dataserver/utils/PostPHP.h"
#include "platform/core/Loop.h"
#include "platform/input/Keypad.h"

#include <QThread>

using testing::ElementsAre;
using testing::IsEmpty;
using Fault = StandIn::Fault;

namespace {

class LoginTest : public DataTest {
protected:
    // Success adds "online" when a request comes with it and "offline" when the pointer is null;
    // failure adds its type, then its message. Text is appended, not assigned, so a callback that
    // fires twice would show.
    void openDialog() {
        controller = make<LoginController>(
            LoginController::Success{
                Run::owner(), [this](const PostPHP* request) { outcome += request ? "online" : "offline"; }},
            LoginController::Failure{Run::owner(), [this](const QString& message, int type) {
                                         outcome += QString::number(type) + message;
                                     }});
        controller->sign();
        until("SignInDlg");
    }

    Ref<LoginController> controller;
    QString outcome;
};

TEST_F(LoginTest, OnlyAReplyInTheServersFormCounts) {
    // A row holds the raw reply, whether it counts as a success, and the _retflg expected. Two
    // whitespace characters must come first and the closing brace last. A number and a numeric
    // string both give a code, an object without RES_NUMS succeeds with no code, and a refused
    // reply gives -1.
    const std::tuple<const char*, bool, std::optional<int>> cases[] = {
        {"\r\n{\"RES_NUMS\": 0}", true, 0},
        {"\n\n{\"RES_NUMS\": \"0\"}", true, 0},
        {"  {\"RES_NUMS\": 3}", true, 3},
        {"\r\n{}", true, std::nullopt},
        {"{\"RES_NUMS\": 0}", false, -1},
        {"\r\n{\"RES_NUMS\": 0}\n", false, -1},
        {"\r\n{RES_NUMS}", false, -1},
        {"ab{\"RES_NUMS\": 0}", false, -1},
        {"", false, -1},
    };
    for (const auto& [text, valid, code] : cases) {
        site.server->setNonsense(text);
        site.server->setFault(Fault::Nonsense);
        Reports<PostPHP*> ok, failed;
        const auto request = make<PostPHP>(ok, failed);
        request->getEduSZL(1);
        settle();
        EXPECT_EQ(ok.all().size(), valid) << text;
        EXPECT_EQ(failed.all().size(), !valid) << text;
        EXPECT_EQ(request->_retflg, code) << text;
    }

    // A reply far larger than any institution's is refused while it arrives.
    site.server->setNonsense("\r\n{\"RES_NUMS\": 0, \"kcinfo\": \"" + QByteArray(5 << 20, 'x') + "\"}");
    Reports<PostPHP*> ok, failed;
    make<PostPHP>(ok, failed)->getKcListFromServer();
    settle();
    EXPECT_EQ(ok.all().size(), 0);
    EXPECT_EQ(failed.all().size(), 1);
    EXPECT_EQ(toast(), "服务器发来的数据太大，无法读取");
}

TEST_F(LoginTest, AReplyThatHasBegunHasTheTimeOfItsCeilingOnASlowLineAndOneTooSlowSaysSo) {
    logIn();
    // A byte every 50 ms of real time, while the player's clock runs ahead.
    Loop::expectTrickles(true);
    site.server->setFault(Fault::Trickle);
    // One step sleeps 5 ms of real time and moves the player's clock by 100 ms, so ten steps make
    // one player second, in which about one byte arrives. The first report of either kind ends the
    // loop.
    const auto until = [this](const Reports<PostPHP*>& ok, const Reports<PostPHP*>& failed, int seconds) {
        for (int step = 0; step < seconds * 10 && ok.all().size() + failed.all().size() == 0; ++step) {
            QThread::msleep(5);
            wait(100);
        }
    };
    Reports<PostPHP*> ok, failed;
    make<PostPHP>(ok, failed)->getEduSZL(1);
    until(ok, failed, 60);
    EXPECT_EQ(ok.all().size(), 1);
    EXPECT_EQ(toast(), "");

    // The courses take minutes at that pace.
    Reports<PostPHP*> slowOk, slowFailed;
    make<PostPHP>(slowOk, slowFailed)->getKcListFromServer();
    until(slowOk, slowFailed, 200);
    EXPECT_EQ(slowFailed.all().size(), 1);
    EXPECT_EQ(toast(), "网络太慢，服务器的数据没有收完，请稍后再试");
    site.server->setFault(Fault::None);
    Loop::expectTrickles(false);
}

TEST_F(LoginTest, ACommandGivesUpOnceAfterFifteenSeconds) {
    site.server->setFault(Fault::Stall);
    Reports<PostPHP*> ok, failed;
    make<PostPHP>(ok, failed)->getEduSZL(1);
    // 14,900 ms stays just inside the limit and the next 200 ms cross it. The long wait after the
    // fault is lifted shows that no late reply adds a second report.
    wait(14'900);
    EXPECT_THAT(failed.all(), IsEmpty());
    wait(200);
    EXPECT_EQ(failed.all().size(), 1);
    site.server->setFault(Fault::None);
    wait(30'000);
    EXPECT_EQ(ok.all().size() + failed.all().size(), 1);
}

TEST_F(LoginTest, ACancelledDownloadReportsThatAndWritesNothing) {
    Reports<DLFile::Status> status;
    const auto download = make<DLFile>(status);
    download->load(site.put("file", "bytes"), inRoot("file"));
    download->_status = DLFile::NONE;
    download->unload();
    settle();
    EXPECT_THAT(status.all(), ElementsAre(DLFile::NONE));
    EXPECT_FALSE(Files::exists(inRoot("file")));
}

TEST_F(LoginTest, ReportsRefusalsAndKeepsTheSavedReplyThroughNonsense) {
    EXPECT_EQ(logIn(""), "1");
    // The & and = must travel inside one value; sent raw, they would add a second issn field
    // naming an account that exists.
    EXPECT_EQ(logIn("sun1&issn=sun1"), "1登录失败");
    EXPECT_EQ(Global::_userInfo->_id, -1);
    EXPECT_EQ(logIn(), "online");

    // This reply has the right form and code 0 but carries no user, so it must not replace the
    // reply saved by the login before. User 7 then comes from that saved copy, offline.
    site.server->setNonsense("\r\n{\"RES_NUMS\": 0}");
    site.server->setFault(Fault::Nonsense);
    restart();
    EXPECT_EQ(logIn(), "0无法连接服务器，请检查网络后重试");
    EXPECT_EQ(Global::_userInfo->_id, 7);
    EXPECT_TRUE(Global::_userInfo->_offLine);
}

TEST_F(LoginTest, TheDialogTakesAnotherTryUntilTheCodeIsRight) {
    openDialog();
    ASSERT_TRUE(Keypad::shown());
    press("back down ok");
    EXPECT_EQ(toast(), "用户名或密码不能为空");

    press("up");
    type("sun-汉2");
    press("back right ok");
    EXPECT_EQ(toast(), "登录失败");
    EXPECT_TRUE(shows("sun2"));
    shot("SignInDlg-refused");

    press("left");
    // From "a" round the edge to "删除", and on to "1".
    press("left up ok right ok");
    EXPECT_TRUE(shows("sun1"));
    press("back down ok");
    EXPECT_EQ(outcome, "online");
    EXPECT_EQ(Global::getAccount(), "sun1");
    EXPECT_THAT(scenes(), IsEmpty());
    EXPECT_FALSE(Keypad::shown());
}

TEST_F(LoginTest, BackClosesTheDialogOrQuitsWhenPressedTwice) {
    openDialog();
    press("back back");
    EXPECT_EQ(outcome, "0");

    make<SignInDlg>()->startScene();
    press("back back");
    EXPECT_EQ(toast(), "再按一次退出");
    // Two seconds end the offer to quit, so the third back only renews it and the fourth quits.
    wait(2000);
    press("back");
    EXPECT_FALSE(driver().exited());
    press("back");
    EXPECT_TRUE(driver().exited());
}

} // namespace
