/*
 * Follows a character from its card into stroke writing, selective playing of its movie, the
 * reading chooser and the finder that searches by syllable. CharacterStudyTest supplies the way to
 * the card of 五 and a reader of the sound log, and the other two fixtures build on it. Results
 * come partly from the screen and partly from live views that findShown digs out of the element
 * tree, so those views must be on the screen when they are asked. Selective playing is checked by
 * polling the movie's time and mapping it to segment numbers.
 */
#include "characters/app/HzStrokesScene.h"
#include "characters/app/LujingScene.h"
#include "characters/ui/dialog/BanduDialog.h"
#include "characters/utils/HanZiStrokes.h"
#include "dataserver/model/HzModel.h"
#include "dataserver/model/LujingModel.h"
#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/LxDataUpdateUtil.h"
#include "frame/utils/BgSoundPlayer.h"
#include "frame/utils/FocusUtil.h"
#include "media/app/VideoScene.h"
#include "media/ui/EncSprite.h"
#include "support/Walks.h"

#include <QFileInfo>

namespace {

/// The first element of that class on the screen.
template <class View>
View* findShown(Element* element = Global::_uic) {
    // Parents are tried before their children and the search goes depth first. A hidden match is
    // passed over, but its children are still searched.
    if (auto* view = dynamic_cast<View*>(element); view && view->showing())
        return view;
    for (const auto& child : element->children()) {
        if (View* view = findShown<View>(child))
            return view;
    }
    // Callers that use the result at once, such as time() and watch(), need the view to be
    // showing.
    return nullptr;
}

class CharacterStudyTest : public WalkTest {
protected:
    /// The first lesson teaches 一二三四五.
    void openCardOfWu() {
        logIn();
        openLesson(1, 0);
        // Down from the first cell lands on 五.
        press("down ok");
        until("HzScene");
    }

    /// The names of the files in a folder that were played since the last look.
    std::string played(const QString& folder) {
        // Reduces a path such as "x/bh/j.mp3" to "j". Asking for one folder uses up the whole
        // sound log, so sounds from other folders are gone for later checks.
        QStringList names;
        for (const QString& sound : sounds().filter(folder))
            names << QFileInfo(sound).baseName();
        return names.join(' ').toStdString();
    }
};

TEST_F(CharacterStudyTest, WritesACharacterWholeAndStrokeByStroke) {
    openCardOfWu();
    press("right ok");
    until("HzStrokesScene");
    EXPECT_TRUE(shows("wǔ") && shows("笔画数: 4") && shows("部首: "));
    const HanZiStrokes* view = findShown<HanZiStrokes>();
    // The view is asked directly because no scene change marks the end of a stroke. The pointer
    // holds only while the strokes scene is open.
    const auto untilWritten = [&] { ASSERT_TRUE(driver().until([&] { return !view->_isPlaying; })); };

    press("ok");
    untilWritten();
    EXPECT_EQ(played("/bh/"), "j f c j") << "横, 竖, 横折, 横";
    shot("strokes-finished");

    press("down");
    shot("strokes-next");
    // Six rounds for a character of four strokes: after j f c j the writing starts over with j f.
    // Each round sends OK twice, and the single name shows that the second press did nothing.
    for (const char* name : {"j", "f", "c", "j", "j", "f"}) {
        press("ok ok", 100);
        untilWritten();
        EXPECT_EQ(played("/bh/"), name) << "a press while the brush paints is ignored";
    }
    // This control gives f, the stroke just written, and not c, which would be next.
    press("down ok");
    EXPECT_EQ(played("/bh/"), "f");
    shot("strokes-half");

    // Starts the whole demonstration and breaks into it after 2.5 seconds by asking for a single
    // stroke. The count of 0 means that writing is back at the first stroke.
    press("down ok");
    wait(2500);
    press("down ok");
    untilWritten();
    EXPECT_EQ(view->_strokescnt, 0) << "the demonstration gives way, and the first stroke comes again";
    // Leaves while a stroke is still being painted. The card must come back with the focus on the
    // control that led here.
    press("ok left ok", 100);
    EXPECT_EQ(scene(), "HzScene");
    EXPECT_EQ(FocusUtil::_target->name(), "strokes");

    // A character without data must give a message and leave the current scene as it was.
    make<HzStrokesScene>("?")->startScene();
    EXPECT_EQ(toast(), "此汉字暂无数据");
    EXPECT_EQ(scene(), "HzScene");
}

class SelectivePlayTest : public CharacterStudyTest {
protected:
    void openMovie() {
        press("ok");
        until("HzVideoScene");
    }

    // Ends with the settings dialog open over the movie, so each caller goes on from the dialog.
    void switchOn() {
        openCardOfWu();
        openMovie();
        hold("down");
        until("LujingSetDlg");
    }

    static int time() { return findShown<EncSprite>()->getCurTime(); }
    // Reads the time points from the database on every call, so a change made by setTimePoints is
    // seen. watch() therefore fetches them once, before it starts polling.
    static Segments segments() { return Selection::parse(LujingModel().getHzLujing("五")); }
    /// Counted from 1; 0 at a boundary.
    static int segmentNumber(const Segments& all) {
        // Keeps clear of the borders, where a time could belong to either neighbour: a segment
        // from 1000 to 2000 counts from 1101 to 1899.
        constexpr int kEdge = 100;
        for (int i = 0; i < all.size(); ++i) {
            if (time() > all[i]->_startTime + kEdge && time() < all[i]->_endTime - kEdge)
                return i + 1;
        }
        return 0;
    }

    /// The segments that are seen until the movie stops.
    QList<int> watch() {
        const Segments all = segments();
        QList<int> seen;
        EXPECT_TRUE(driver().until([&] {
            // Polls inside one segment are folded into one entry, and boundaries are ignored: 1,
            // 1, 0, 5, 5 gives 1, 5. A segment that comes back after another one is listed again.
            if (const int number = segmentNumber(all); number && !seen.endsWith(number))
                seen << number;
            return !findShown<EncSprite>()->isPlaying();
        }));
        return seen;
    }

    static void setTimePoints(const QString& ljbuf) {
        Sql::Database file;
        // The update has no condition, so every character gets the same time points.
        ASSERT_TRUE(
            file.open(LxDataUpdateUtil::getDataFile(LxDataUpdateUtil::LX_HZ_XB_DB), Sql::Mode::Update));
        ASSERT_TRUE(file.run("UPDATE hzlujing SET ljbuf = ?", {ljbuf}));
    }
};

TEST_F(SelectivePlayTest, PlaysThePresetsAndSeeksWithinThem) {
    switchOn();
    // No key is pressed here: the dialog must still be open after 4 seconds and then close by
    // itself, with the first preset playing.
    wait(4000);
    EXPECT_EQ(scene(), "LujingSetDlg");
    until("HzVideoScene");
    EXPECT_EQ(watch(), QList({1, 5, 9, 11, 14}));
    EXPECT_TRUE(shows("再看一遍"));
    press("ok", 200);
    EXPECT_EQ(segmentNumber(segments()), 1);

    hold("down");
    EXPECT_EQ(toast(), "已关闭选播模式");
    hold("down", 9000);
    press("down ok");
    EXPECT_EQ(scene(), "LujingSetDlg") << "choosing keeps it open";
    press("ok", 0);
    const Segments all = segments();
    // Waits until segment 5 is reached, so that left has a gap to cross back to segment 1 and
    // right has one to cross forward again.
    ASSERT_TRUE(driver().until([&] { return segmentNumber(all) == 5; }));
    press("left", 200);
    EXPECT_LT(time(), 500) << "back over the gap, to the start of the segment before it";
    press("right", 0);
    wait(200);
    EXPECT_GE(time(), 5000);
    EXPECT_EQ(watch().last(3), QList({5, 7, 14}));
}

TEST_F(SelectivePlayTest, KeepsAnOwnSelectionOverARestart) {
    switchOn();
    press("down down right ok");
    until("LujingScene");
    // Marks 2 and 4 on the way right. Four steps left from 4 pass 3, 2 and 1 and come round to 14,
    // where the last OK leaves 14 out of the selection that is previewed below.
    press("right ok right right ok left left left left ok");
    EXPECT_TRUE(shows("把字、拼音、图和词语再回顾一遍。"));
    EXPECT_EQ(watch(), QList({14})) << "a segment that is moved to plays once";
    shot("selection-editor");

    press("down ok", 0);
    EXPECT_EQ(watch(), QList({2, 4, 12, 13}));
    EXPECT_EQ(toast(), "已退出预览");
    sounds();
    press("ok back left ok");
    until("LujingHelpScene");
    press("ok left ok");
    EXPECT_EQ(scene(), "LujingSetDlg");
    EXPECT_FALSE(BgSoundPlayer::isPlaying());
    EXPECT_FALSE(heard("bg.mp3")) << "the music is not let go on only to be silenced";

    press("ok");
    until("LujingScene");
    // Changes one segment and leaves without saving, just before the restart.
    press("ok back");
    restart();
    openCardOfWu();
    openMovie();
    // Selective playing is not switched on again here, so both the mode and the selection must
    // have been stored.
    EXPECT_EQ(watch(), QList({2, 4, 12, 13})) << "the switch that was not saved is gone";
}

TEST_F(SelectivePlayTest, OddTimePointsNeverHoldTheMovie) {
    openCardOfWu();
    // A single time point bounds no segment, so the mode must refuse to switch on.
    setTimePoints("5");
    openMovie();
    hold("down");
    EXPECT_EQ(toast(), "暂无选播数据，期待后续更新");
    EXPECT_FALSE(Global::_isLujingMode);
    press("back");

    // Sets the mode and the chosen segments directly, so that the movie opens with them without
    // passing through the dialog.
    Global::_isLujingMode = true;
    Global::_lujingMode = {2, 4};
    // Covers short lists, falling times, the largest signed 32-bit number and no points at all.
    // With each of them the movie has to take seeks and still reach its end.
    for (const char* ljbuf : {"0,1017,3000", "0,9000,4000,2000,1000", "0,900000,2147483647", "0,2000", ""}) {
        setTimePoints(ljbuf);
        openMovie();
        press("right left left");
        untilShown("再看一遍");
        press("back");
    }
}

TEST_F(CharacterStudyTest, GoesFromASubtitleLineThroughTheReadingChooserToACard) {
    logIn();
    openLesson(1, 3);
    press("ok");
    until("VideoScene");
    // The reference is used after the dialogs and cards have closed, which works only as long as
    // the video scene stays open beneath them.
    BaseMediaSprite& media = BaseScene::getScene<VideoScene>()->mediaView();
    ASSERT_TRUE(driver().until([&] { return media.getCurHzStringLine().contains("好朋友"); }));
    press("right");
    until("BanduDialog");
    EXPECT_FALSE(media.isPlaying());
    EXPECT_FALSE(shows("还")) << "it has no card";

    press("ok");
    until("PySelectDlg");
    press("left ok");
    shot("reading-help");
    press("back right down");
    sounds();
    press("ok");
    // Comparing the whole list also proves that no click or second sound was played.
    EXPECT_EQ(sounds(), QStringList{"bytes"}) << "hào is only heard";
    press("back");
    EXPECT_EQ(scene(), "BanduDialog");
    press("ok ok");
    until("HzScene");
    EXPECT_TRUE(shows("hǎo"));
    press("back right ok");
    until("HzScene");
    EXPECT_TRUE(shows("péng")) << "one reading needs no chooser";
    sounds();
    press("back");
    EXPECT_FALSE(BgSoundPlayer::isPlaying());
    EXPECT_FALSE(heard("bg.mp3")) << "the music is not let go on only to be silenced";
    // Closing the dialog resumes the rhyme, and the background music must stay off because the
    // rhyme has sound of its own.
    press("up ok", 100);
    EXPECT_EQ(scene(), "VideoScene");
    EXPECT_TRUE(media.isPlaying());
    EXPECT_FALSE(BgSoundPlayer::isPlaying());
}

TEST_F(CharacterStudyTest, ARhymeLeadsToBlendingAndALineWithoutCardsToNothing) {
    logIn();
    int result = 0;
    // The result starts at 0, so -1 proves that the callback ran, and it ran before startScene
    // returned. It writes to a local variable, which must still exist at that moment.
    make<BanduDialog>("瓤，。", QList<HzPy>())->startScene({Run::owner(), [&](const QVariant& info) {
                                                                result = info.toInt();
                                                            }});
    EXPECT_EQ(result, -1);
    EXPECT_EQ(toast(), "没有可学习的汉字");

    make<BanduDialog>("瓤瓤妈", QList<HzPy>{{"妈", "mā"}}, false)->startScene();
    press("ok");
    EXPECT_EQ(scene(), "BanduDialog") << "no reading is known";
    press("right ok");
    until("PyGroupAnimScene");
}

class FinderTest : public CharacterStudyTest {
protected:
    // GoogleTest builds a new fixture for each test, so every finder test starts from a fresh
    // login with the page open.
    FinderTest() {
        logIn();
        openMenuItem(Page::Learn, 2);
        until("FindfontPage");
    }

    // Repeats the key with a blank after it, so "right" three times becomes "right right right ".
    void go(const QString& key, int times) { press((key + ' ').repeated(times), 100); }
};

TEST_F(FinderTest, FindsLvAndPlaysItsMovie) {
    go("right", 7);
    press("ok down down left left ok");
    EXPECT_EQ(played("yinbiao"), "MC-PY-SM08 MC-PY-YM06");
    press("down down down ok");
    EXPECT_TRUE(heard("error")) << "there is no lǖ";
    // Three steps from the first tone reach the fourth. The sound file writes ü as v, hence lv4.
    press("right right right ok");
    EXPECT_TRUE(shows("lǜ") && shows("绿") && heard("lv4"));
    shot("finder-lv");

    press("down ok");
    until("FindHzDlg");
    EXPECT_TRUE(shows("律") && shows("暂无动画"));
    press("left right right");
    EXPECT_TRUE(shows("绿") && shows("看动画"));
    shot("finder-found");
    press("ok");
    until("HzVideoScene");
    press("back");
    // The movie has just played from this pack. With the file gone, the finder reports the missing
    // data and does not open the movie.
    ASSERT_TRUE(QFile::remove(AppFile::getAppRoot() + HzModel::getHzInfo("绿")->getHzDataPath()));
    press("ok");
    EXPECT_EQ(toast(), "获取汉字数据失败，请检查本地数据是否已被删除！");
    EXPECT_EQ(scene(), "FindfontPage");
}

TEST_F(FinderTest, FindsXueAndClearsTheBoard) {
    press("down right ok down right right right ok");
    EXPECT_TRUE(heard("error")) << "u cannot follow x";
    // After the refused u the other final is accepted, and the second tone gives xué with the
    // sound xue2.
    press("down left left left ok down down right ok");
    EXPECT_TRUE(shows("xué") && shows("学") && heard("xue2"));
    press("down down down right ok");
    EXPECT_FALSE(shows("xué") || shows("学"));
}

TEST_F(FinderTest, ScrollsALongStripAndShowsTheReadingThatWasSought) {
    press("right right right right ok down down left ok down down down right right right ok down");
    ASSERT_TRUE(shows("dì"));
    const QStringList all = Global::_data->getHzByPinyin("dì");
    // Guards the access to all[6], the seventh character. It lies outside the strip at first, and
    // six steps to the right bring it in while the first one leaves.
    ASSERT_GT(all.size(), 6);
    EXPECT_FALSE(shows(all[6]));
    go("right", 6);
    EXPECT_TRUE(shows(all[6]) && !shows(all[0]));
    shot("finder-scrolled");

    press("up up up up");
    go("left", 8);
    press("ok");
    ASSERT_TRUE(shows("de"));
    press("up up up ok right right");
    // 地 is read both dì and de. The search was for de, so dì must not be shown.
    EXPECT_TRUE(shows("地") && shows("de") && !shows("dì"));
}

} // namespace
