/*
 * Tests the scene stack of the application: which scene gets the keys, what is seen of those
 * beneath, and how scenes fade, pause, end and are logged. Scenes are opened on top of each other,
 * and ending the front one gives the keys and the hand back to the one below. Toasts, banners,
 * prompt boxes and the busy dialog are shared by the scenes, so their tests follow which call wins
 * over time.
 */
#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/SqliteUtil.h"
#include "frame/Installation.h"
#include "frame/qiko.h"
#include "frame/ui/TopAlert.h"
#include "frame/ui/dialog/ParentalControlDlg.h"
#include "frame/ui/dialog/TishiDlg.h"
#include "frame/ui/dialog/WaitingDlg.h"
#include "frame/utils/BgSoundPlayer.h"
#include "frame/utils/FocusUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "frame/utils/Utils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Display.h"
#include "platform/display/Tween.h"
#include "platform/input/Input.h"
#include "support/BarePlayerTest.h"
#include "support/Tone.h"

#include <QColor>

using testing::ElementsAre;

namespace {

/// A screen of one colour that notes which of its key hooks were called.
class Plain : public BaseScene {
public:
    explicit Plain(Rgb color = 0xFFFFFF) { setBackground(color); }

    using BaseScene::loadSwf;
    QString hooks;

private:
    QString usageKey() const override { return "lyl"; }
    void keyDownHandle(const KeyEvent&) override { hooks += 'd'; }
    void onLongKeyHandle(const KeyEvent&) override { hooks += 'L'; }
    void onLongKeyUpHandle(const KeyEvent&) override { hooks += 'U'; }
    // The base handler is called here because it closes the scene on back. A long press ends in
    // onLongKeyUpHandle instead, so holding back leaves the scene open.
    void keyUpHandle(const KeyEvent& e) override {
        hooks += 'u';
        BaseScene::keyUpHandle(e);
    }
};

/// A screen that notes when the application pauses and resumes it.
class Pausing : public BaseScene {
public:
    Pausing(QStringList* log, QString name) : _log(log), _name(std::move(name)) {}

    void pause() override { *_log << _name + " pause"; }
    void resume() override { *_log << _name + " resume"; }

private:
    QStringList* _log;
    QString _name;
};

// The caller may drop the returned Ref, as several tests do: a started scene stays open without
// it.
template <class Scene, class... Args>
Ref<Scene> open(Args... args) {
    auto scene = make<Scene>(args...);
    scene->startScene();
    return scene;
}

// The root is shifted so that the wanted point falls on the only pixel of a 1 by 1 bitmap. The
// bitmap starts out opaque black, which remains where nothing is drawn.
Argb pixelAt(int x, int y) {
    const auto shot = make<Bitmap>(1, 1, 0xFF000000);
    shot->draw(Display::root(), Matrix::translation(-x, -y));
    return shot->pixel(0, 0);
}

} // namespace

class SceneTest : public BarePlayerTest {};

TEST_F(SceneTest, TheThirdKeyDownStartsALongPressWhoseKeyUpIsNotAShortOne) {
    const auto plain = open<Plain>();
    press("ok ok");
    EXPECT_EQ(std::exchange(plain->hooks, {}), "dudu");

    for (int i = 0; i < 4; ++i)
        driver().down(Key::Back);
    driver().up(Key::Back);
    // The third key-down calls the long-press hook and then the ordinary one, and the release
    // calls U in place of u: d, d, Ld, d, U.
    EXPECT_EQ(std::exchange(plain->hooks, {}), "ddLddU");

    plain->keyEnable = false;
    press("back");
    EXPECT_EQ(plain->hooks, "");
    EXPECT_EQ(scene(), "Plain");
}

TEST_F(SceneTest, ADialogLiesOverTheFrozenScreenAndHandsBackItsResult) {
    const auto screen = open<Plain>(0xFF0000U);
    QVariantList results;
    for (const char* keys : {"left up down ok right", "back"}) {
        make<TishiDlg>()->startScene({screen.get(), [&](const QVariant& result) { results << result; }});
        EXPECT_FALSE(screen->showing());
        // The veil leaves 0.3 of the brightness: 0.3 * 255 = 76.5, with 2 either way for rounding.
        EXPECT_NEAR(qRed(pixelAt(5, 5)), 0.3 * 255, 2);
        EXPECT_EQ(qGreen(pixelAt(5, 5)), 0);
        shot("TishiDlg");
        press(keys);
        EXPECT_TRUE(screen->showing());
    }
    EXPECT_EQ(results, QVariantList({true, false}));
}

TEST_F(SceneTest, ASceneThatEndsBeneathAnotherLeavesTheKeysInFront) {
    const auto screen = open<Plain>(0xFF0000U);
    WaitingDlg::show(screen, "正在加载");
    const auto front = open<TishiDlg>();
    const Argb veiled = pixelAt(5, 5);

    // The busy dialog ends in the middle of the stack. The front dialog must keep the keys, and
    // the picture behind it has to be renewed, as it was taken with two veils' worth of darkness.
    WaitingDlg::hide();
    EXPECT_EQ(scene(), "TishiDlg");
    EXPECT_TRUE(front->showing());
    EXPECT_GT(qRed(pixelAt(5, 5)), qRed(veiled)) << "the busy dialog's veil has left the snapshot";

    press("back");
    EXPECT_EQ(scene(), "Plain");
    EXPECT_TRUE(screen->showing());
}

TEST_F(SceneTest, AFadingSceneGivesUpTheKeysAtOnceAndReportsOnceAtTheEnd) {
    const auto old = open<Plain>();
    int exits = 0;
    old->addEventListener(CustomEvent::EXIT_SCENE, Run::owner(), [&] { ++exits; });
    old->_animaVisible = true;
    const auto next = make<Plain>();
    next->_animaVisible = true;
    ASSERT_TRUE(next->startSceneAndFinish(old));
    // The old scene is already ending through startSceneAndFinish, so a second end is turned down
    // and the exit is not reported twice.
    EXPECT_FALSE(old->endScene());

    press("ok", 0);
    EXPECT_EQ(next->hooks, "du");
    EXPECT_EQ(exits, 0);
    // With the tweens removed, the fade cannot finish by itself, yet the old scene must still
    // leave and the new one must reach full alpha.
    Tween::removeAll();
    wait(700);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(next->alpha(), 1);
}

TEST_F(SceneTest, LosingTheFocusSilencesAndPausesEverySceneAndRegainingItResumesThem) {
    QStringList log;
    open<Pausing>(&log, "below");
    open<Pausing>(&log, "above");
    // Background music and sound channels must both be running before the window loses the focus,
    // or the silence checked afterwards would prove nothing.
    BgSoundPlayer::load();
    wait(2000);
    ASSERT_TRUE(BgSoundPlayer::isPlaying());
    SoundPlayer::playSoundByteArray(toneMp3(5000));
    SoundPlayer::playEffect("tishi");
    ASSERT_TRUE(SoundPlayer::isPlaying());

    driver().deactivate();
    EXPECT_FALSE(qiko::_activity);
    EXPECT_FALSE(BgSoundPlayer::isPlaying());
    EXPECT_FALSE(SoundPlayer::isPlaying());
    EXPECT_THAT(log, ElementsAre("below pause", "above pause"));

    driver().activate();
    EXPECT_TRUE(qiko::_activity);
    wait(100);
    EXPECT_TRUE(BgSoundPlayer::isPlaying()) << "from the next frame on";
    EXPECT_FALSE(SoundPlayer::isPlaying()) << "the channels wait for their next sound";
    EXPECT_THAT(log, ElementsAre("below pause", "above pause", "below resume", "above resume"));
}

TEST_F(SceneTest, TheHandGoesBackToWhereItWasWhenTheSceneOpened) {
    const auto button = open<Plain>()->addNew<Container>();
    // There is one hand for the whole application, so its holder is remembered when the next scene
    // opens. The single child found at the end is the hand itself.
    FocusUtil::setFocus(button);
    FocusUtil::setFocus(open<Plain>()->addNew<Container>());
    press("back");
    EXPECT_TRUE(FocusUtil::isFocus(button));
    EXPECT_EQ(button->numChildren(), 1);
}

TEST_F(SceneTest, AMissingLayoutEndsTheSceneWithAToast) {
    open<Plain>();
    open<Plain>()->loadSwf("data/swf_ui/nowhere.swf");
    wait(100);
    EXPECT_THAT(scenes(), ElementsAre("Plain"));
    EXPECT_EQ(toast(), "场景加载失败");
    EXPECT_THAT(takeMissing(), ElementsAre("data/swf_ui/nowhere.swf"));
}

TEST_F(SceneTest, AThousandScenesLeaveNothingAlive) {
    open<Plain>();
    const auto visit = [&] {
        const auto scene = open<Plain>();
        scene->loadSwf("data/library/LoadingPic.swf");
        FocusUtil::setFocus(scene);
        TopAlert::show(scene, "提示");
        press("back", 40);
    };
    // One visit goes ahead of the count so that objects made once and then kept are already in it.
    // The waits let closing scenes finish, and the Ref inside the lambda is gone after each visit,
    // so the test itself keeps no scene alive.
    visit();
    wait(100);
    const int before = Object::liveCount();
    for (int i = 0; i < 1000; ++i)
        visit();
    wait(100);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(SceneTest, HiddenScenesCountAndClosingTheWindowBooksTheRest) {
    open<Plain>();
    open<TishiDlg>();
    // The 47 seconds pass while Plain lies beneath a dialog. They are still to be booked under its
    // usageKey, and closing must have written them before the log is opened.
    wait(47'000);
    driver().close();
    EXPECT_TRUE(driver().exited());

    SqliteUtil log;
    ASSERT_TRUE(log.open(AppFile::getAppRoot() + "/log.db"));
    EXPECT_EQ(log.query("SELECT 1 FROM log WHERE lyl = 47").size(), 1);
}

TEST_F(SceneTest, AToastReplacesTheOneBeforeItWhoseCallbackNeverComes) {
    QStringList ended;
    Global::alert("一", 2000, {Run::owner(), [&] { ended << "一"; }});
    wait(1500);
    // The second toast runs from 1,500 to 3,500 ms. The box is measured at 3,000, when the first
    // toast's 2,000 ms are over, so a timer left from the first would already have removed it. The
    // 70 wide characters have to wrap to stay within 1200.
    Global::alert(QString(70, u'长'), 2000, {Run::owner(), [&] { ended << "二"; }});
    wait(1500);
    const QRectF box = qiko::_this->child("Alert")->boundsInParent();
    EXPECT_LE(box.width(), 1200);
    EXPECT_DOUBLE_EQ(box.bottom(), 700);
    wait(600);
    EXPECT_THAT(ended, ElementsAre("二"));
    EXPECT_EQ(qiko::_this->child("Alert"), nullptr);
}

TEST_F(SceneTest, ABannerStaysItsTimeUnlessItIsResetAndOnePromptBoxIsShownAtATime) {
    const auto screen = open<Plain>();
    make<TopAlert>(nullptr, "无处")->show();
    TopAlert::show(screen, "提示", 1000);
    const Weak<Element> banner = screen->childAt(screen->numChildren() - 1);
    wait(600);
    EXPECT_EQ(banner->y(), 0);
    EXPECT_TRUE(shows("提示"));
    // The reset comes at 600 ms. The banner still stands 900 ms later, although 1,500 ms have
    // passed in all, and is sliding away 1,100 ms after the reset.
    dynamic_cast<TopAlert*>(banner.get())->resetTime();
    wait(900);
    EXPECT_EQ(banner->y(), 0) << "the time began again";
    wait(200);
    EXPECT_LT(banner->y(), 0);
    dynamic_cast<TopAlert*>(banner.get())->resetTime();
    wait(500);
    EXPECT_TRUE(!banner || !banner->parent()) << "a reset while it slides away keeps it going";

    Utils::addTishi(screen, "先来的");
    Utils::addTishi(screen, "后来的");
    Utils::addTishi(screen, QString());
    EXPECT_TRUE(shows("先来的"));
    EXPECT_FALSE(shows("后来的"));
    Utils::removeTishi();
    EXPECT_FALSE(shows("先来的"));
    Utils::addTishi(screen, "后来的");
    EXPECT_TRUE(shows("后来的"));
}

TEST_F(SceneTest, TheBusyDialogStaysClosedAfterBackUntilItIsHidden) {
    const auto screen = open<Plain>();
    WaitingDlg::show(screen, "一");
    WaitingDlg::show(screen, "二");
    EXPECT_THAT(driver().texts(), ElementsAre("二"));
    press("back");
    WaitingDlg::show(screen, "三");
    EXPECT_EQ(scene(), "Plain");
    WaitingDlg::hide();
    // Null is allowed as the screen: the dialog opens, but the text of the later call is not
    // shown.
    WaitingDlg::show(nullptr);
    WaitingDlg::show(nullptr, "四");
    EXPECT_EQ(scene(), "WaitingDlg");
    EXPECT_FALSE(shows("四"));
}

TEST_F(SceneTest, TheLockNamesItsKeyAndCountsAgainAfterAWrongOne) {
    Installation::current().unlockKey = Key::Left;
    Installation::current().unlockPresses = 3;
    open<Plain>();
    QVariant result;
    make<ParentalControlDlg>(1)->startScene({Run::owner(), [&](const QVariant& opened) { result = opened; }});
    EXPECT_TRUE(shows("3 次遥控器的“左”键"));
    shot("ParentalControlDlg");
    // There are four presses of left here, but ok breaks the row after two, so the count stands at
    // two and one more opens the lock.
    press("left left ok left left");
    EXPECT_EQ(scene(), "ParentalControlDlg");
    press("left");
    EXPECT_EQ(result, QVariant(true));
}

TEST_F(SceneTest, AClickBringsTheOnScreenRemoteForGood) {
    options.size = {1024, 768};
    restart();
    open<Plain>();
    click(100, 100);
    // The click was made before this restart, so the remote found afterwards must have been
    // remembered from the earlier run.
    restart();
    const auto plain = open<Plain>();
    const auto* remote = dynamic_cast<Container*>(qiko::_this->childAt(1));
    ASSERT_TRUE(qiko::MOBILE_DEBUG && remote);
    EXPECT_TRUE(QRectF(0, 0, 1024, 768).contains(remote->displayMatrix().map(remote->bounds())));

    const Element* ok = static_cast<Container*>(remote->childAt(0))->child("btns.ok");
    const QPointF onOk = ok->toDisplay(ok->bounds().center());
    driver().click(onOk);
    EXPECT_EQ(std::exchange(plain->hooks, {}), "du");

    Input::pointerDown(onOk);
    wait(900);
    Input::pointerUp(onOk);
    wait(500);
    EXPECT_EQ(std::exchange(plain->hooks, {}), "ddLddU");

    // A swipe sends a key-up without a key-down before it.
    Display::root().dispatchEvent(SwipeEvent(-1, 0));
    EXPECT_EQ(std::exchange(plain->hooks, {}), "u");

    Input::pointerDown(onOk);
    wait(900);
    Input::pointerUp({5, 5});
    const QString heldAndLeft = std::exchange(plain->hooks, {});
    wait(500);
    EXPECT_TRUE(heldAndLeft.startsWith("ddL") && !heldAndLeft.contains('U')) << heldAndLeft.toStdString();
    EXPECT_EQ(plain->hooks, "") << "a release away from the button stops the repeat and sends no key-up";
}

TEST_F(SceneTest, ThePictureFillsAScreenOfNearlyItsShapeAndIsLetterboxedOnOthers) {
    // The picture keeps 16:9 where the screen differs clearly: 1280 by 800 leaves bars of (800 -
    // 720) / 2 = 40, and 2340 by 1080 leaves (2340 - 1920) / 2 = 210 at the sides. 1024 by 600 is
    // close enough to the exact height of 576 to be filled.
    const struct {
        QSize screen;
        QRect picture;
    } cases[] = {
        {{1920, 1080}, {0, 0, 1920, 1080}},   {{1024, 600}, {0, 0, 1024, 600}},
        {{1280, 800}, {0, 40, 1280, 720}},    {{1024, 768}, {0, 96, 1024, 576}},
        {{2340, 1080}, {210, 0, 1920, 1080}},
    };
    for (const auto& [screen, picture] : cases) {
        options.size = screen;
        restart();
        // The red reaches far beyond the stage, so the bars stay black only if the picture is
        // clipped.
        open<Plain>()->drawing().fillRect({-500, -500, 3000, 3000}, 0xFF0000);
        // bottomRight of a QRect is the last pixel inside it, so a rectangle grown by one has its
        // corners on the first pixels outside. Corners that fall off the screen are skipped.
        const QRect around = picture.adjusted(-1, -1, 1, 1);
        for (const QPoint& corner :
             {picture.topLeft(), picture.bottomRight(), around.topLeft(), around.bottomRight()}) {
            if (QRect(QPoint(), screen).contains(corner)) {
                EXPECT_EQ(pixelAt(corner.x(), corner.y()), picture.contains(corner) ? 0xFFFF0000 : 0xFF000000)
                    << screen.width() << 'x' << screen.height();
            }
        }
    }
}
