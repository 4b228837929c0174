/*
 * Covers the chooser for the ways of showing lyrics and two of the views it chooses between. The
 * chooser is driven by keys handed to it directly, and its events are gathered as text so that one
 * comparison covers both their kind and their order. The views are given the full list of lines
 * with a current index, and are judged by the texts visible on the display.
 */
#include "frame/base/CustomEvent.h"
#include "frame/ui/Global.h"
#include "media/ui/TextShowBigUI.h"
#include "media/ui/TextShowModeAlert.h"
#include "media/ui/TextShowMutiLineUI.h"
#include "platform/display/Display.h"
#include "support/BarePlayerTest.h"

class TextShowModesTest : public BarePlayerTest {
protected:
    void openChooser() {
        _chooser = TextShowModeAlert::show(&Display::root(), "模式");
        for (const auto type :
             {CustomEvent::TEXT_SHOW_MODE_CHANGE, CustomEvent::SUBTITLE_SHOW_CHANGE, CustomEvent::EXIT_SCENE})
            _chooser->addEventListener(type, _chooser.get(), [this](const CustomEvent& e) {
                _events.append(QString::fromUtf8(e.type().data(), e.type().size()) + ':' +
                               e._info.toString());
            });
    }

    /// The events that those keys bring about.
    QString send(const QString& keys) {
        // A string without keys sends nothing and merely collects what has happened since the last
        // call.
        for (const QString& key : keys.split(' ', Qt::SkipEmptyParts))
            _chooser->onKeyHandle(KeyEvent(KeyEvent::UP, *Driver::keyNamed(key)));
        return std::exchange(_events, {}).join(' ');
    }

private:
    // Holding a reference lets the tests send keys and read events after the chooser has left the
    // display.
    Ref<TextShowModeAlert> _chooser;
    QStringList _events;
};

TEST_F(TextShowModesTest, TheChooserOpensOnTheStoredModeAndWrapsPastItsSwitches) {
    Global::setTextShowMode(TextShowModeAlert::TS_MODE_MUTI);
    openChooser();
    // From the stored mode, two steps right pass the pinyin switch and reach the subtitle switch.
    // Using a switch leaves the chooser open.
    EXPECT_EQ(send("right right ok"), "subtitle_show_change:");
    EXPECT_FALSE(Global::SubtitleIsShowOn());
    // One more step wraps to the first mode. Choosing it announces the change and closes with
    // true.
    EXPECT_EQ(send("right ok"), "text_show_mode_change:true ExitScene:true");
    EXPECT_EQ(Global::getTextShowMode(), TextShowModeAlert::TS_MODE_NORMAL);

    openChooser();
    // Reopened on the first mode, two steps left wrap back to the pinyin switch.
    EXPECT_EQ(send("left left ok"), "text_show_mode_change:true");
    EXPECT_TRUE(Global::pyIsShowOn());
    wait(kPause);
    EXPECT_TRUE(shows("只看拼音"));
    // Closing after a switch reports false, as no mode was picked, although the stored mode is now
    // the big one.
    EXPECT_EQ(send("ok"), "ExitScene:false");
    EXPECT_EQ(Global::getTextShowMode(), TextShowModeAlert::TS_MODE_BIG);
}

TEST_F(TextShowModesTest, TheChooserClosesThreeSecondsAfterTheLastKey) {
    openChooser();
    wait(2500);
    send("right");
    // That is 5.4 s after opening but 2.9 s after the key, so the chooser is still there: each key
    // restarts the three seconds. The next 800 ms go past them.
    wait(2900);
    EXPECT_TRUE(TextShowModeAlert::getTopAlert());
    wait(800);
    EXPECT_FALSE(TextShowModeAlert::getTopAlert());
    EXPECT_EQ(send(""), "ExitScene:false");
}

TEST_F(TextShowModesTest, FiveLinesCentreOnTheRightCopyOfARefrain) {
    const QStringList lines{"甲", "乙，", "丙", "丁", "甲", "戊"};
    const auto view = Display::root().addNew<TextShowMutiLineUI>();
    // Index -1 stands for the time before the first line and shows the first three lines, here
    // without the comma.
    view->update(lines, {}, -1);
    EXPECT_EQ(driver().texts().join(' '), "甲 乙 丙");
    view->update(lines, "丁", 3);
    view->update(lines, "甲", 4);
    EXPECT_EQ(driver().texts().join(' '), "丙 丁 甲 戊");
}

TEST_F(TextShowModesTest, FiveLinesFollowTheSongForwardBackAndAcrossJumps) {
    const QStringList lines{"一", "二", "三", "四", "五", "六", "七", "八"};
    const auto view = Display::root().addNew<TextShowMutiLineUI>();
    view->update(lines, {}, -1);
    const std::pair<int, const char*> steps[] = {
        {1, "一 二 三 四"},    {2, "一 二 三 四 五"}, {3, "二 三 四 五 六"}, {2, "一 二 三 四 五"},
        {6, "五 六 七 八"},    {4, "三 四 五 六 七"}, {7, "六 七 八"},       {0, "一 二 三"},
        {5, "四 五 六 七 八"}, {5, "四 五 六 七 八"},
    };
    for (const auto& [index, shown] : steps) {
        view->update(lines, lines[index], index);
        EXPECT_EQ(driver().texts().join(' '), shown) << "at line " << index;
        EXPECT_EQ(view->getCurHzString(), lines[index]);
    }
}

TEST_F(TextShowModesTest, ALineMadeReadyAheadShowsOnlyWhenItComes) {
    // With pinyin off, the display holds only the characters, so whole lists of texts can be
    // compared.
    Global::setPyOnOffMode(false);
    const QStringList lines{"太阳出来", "小鸟叫", "上学去"};
    const auto view = Display::root().addNew<TextShowBigUI>(MediaPyUtil());
    view->update(lines, lines[0], 0);
    // The prepared line must stay out of sight, as the next check compares everything that is
    // visible.
    view->prepare(lines[1]);
    EXPECT_EQ(driver().texts(), QStringList{"太阳出来"});
    view->update(lines, lines[1], 1);
    EXPECT_EQ(driver().texts(), QStringList{"小鸟叫"});
    EXPECT_EQ(view->getCurHzString(), "小鸟叫");
    // A line other than the one made ready, as after a seek.
    view->prepare(lines[2]);
    view->update(lines, lines[0], 0);
    EXPECT_EQ(driver().texts(), QStringList{"太阳出来"});
    view->update(lines, lines[2], 2);
    EXPECT_EQ(driver().texts(), QStringList{"上学去"});
}
