/*
 * Drives the pinyin screens with key presses and checks the scenes, texts, sounds and movie
 * positions that follow. Most tests begin with study(), which opens a syllable's page by way of
 * the table; openVideo() and returnToPage() then go out from that page and back to it. Scenes that
 * the keys would not reach with the wanted syllable are started directly on top of the table.
 * Reading sounds() also empties it, so a bare call marks the point from which the next reading
 * counts.
 */
#include "dataserver/entry/PyXbPlayInfo.h"
#include "dataserver/model/HzModel.h"
#include "dataserver/model/RecordModel.h"
#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/LxDataUpdateUtil.h"
#include "frame/ui/dialog/WaitingDlg.h"
#include "frame/utils/FocusUtil.h"
#include "media/ui/EncSprite.h"
#include "media/ui/ImageSprite.h"
#include "pinyin/app/PyBanduStudyScene.h"
#include "pinyin/app/PyExtraScene.h"
#include "pinyin/app/PyGroupAnimScene.h"
#include "pinyin/app/PyScene.h"
#include "pinyin/app/PyVideoScene.h"
#include "pinyin/ui/dialog/PyBanduDialog.h"
#include "pinyin/utils/PyTables.h"
#include "platform/display/Display.h"
#include "platform/movie/MovieClip.h"
#include "support/Flags.h"
#include "support/Walks.h"

using PyTables::pyTable;
using testing::ElementsAre;

namespace {

class PinyinTest : public WalkTest {
protected:
    void openTable() {
        logIn();
        openMenuItem(Page::Learn, 3);
        until("PyTableScene");
    }

    // Turns the table index into keys for rows of eight: index 10 gives one Down and two Rights
    // from the first cell. The syllable must be in the table, because the index -1 of an unknown
    // one yields no arrow keys and opens the first cell.
    void study(const QString& py) {
        openTable();
        const int cell = pyTable.indexOf(py);
        press(QString("down ").repeated(cell / 8) + QString("right ").repeated(cell % 8) + "ok", 100);
        until("PyScene");
    }

    static QString studied() { return BaseScene::getScene<PyScene>()->curPy(); }

    /// A named clip of a scene's layout.
    template <class Scene>
    static MovieClip& partOf(const QString& name) {
        // The clip is looked up anew at each call and belongs to the scene, so the reference must
        // not be kept after that scene has closed. A missing name throws, which fails the test
        // with the name in the message.
        for (const auto& child : BaseScene::getScene<Scene>()->children()) {
            if (MovieClip* found = BaseUI::getMovieClip(dynamic_cast<Container*>(child.get()), name))
                return *found;
        }
        throw std::runtime_error("The layout lacks " + name.toStdString());
    }

    static EncSprite& movie() {
        for (Element* child : BaseScene::getScene<PyVideoScene>()->children()) {
            if (auto* view = dynamic_cast<EncSprite*>(child))
                return *view;
        }
        throw std::runtime_error("There is no movie.");
    }

    // Parses the segment list apart from the scene, so that the player's stops are compared with
    // the data itself. The argument is the video's name, which may cover several syllables, as
    // "yi,wu,yu" does.
    static Segments segmentsOf(const QString& video) {
        PyXbPlayInfo info;
        info.load(HzModel::getPyVideoData(video));
        return info.xbRectInfos;
    }

    void openVideo() {
        press("ok");
        until("PyVideoScene");
    }

    void returnToPage() {
        // While the media player's bar shows, Back only hides that.
        wait(5000);
        press("back");
        until("PyScene");
    }

    /// From the study page with the focus where it starts, and back to there.
    void watchInBothModes(const QString& video) {
        // A long Down switches between playing through and stopping at segments, and the toast
        // names the mode entered. The mode is switched back before leaving, so the page's next
        // video plays as before.
        openVideo();
        EXPECT_TRUE(movie().isPlaying());
        hold("down", 1500);
        EXPECT_EQ(toast(), "已进入跳播模式");
        const Segments segments = segmentsOf(video);
        // The steps below read segments[0] and segments[1]. A failure here returns from this
        // helper, not from the test that called it.
        ASSERT_GE(segments.size(), 4);
        press("ok");
        // Ok plays the first segment alone. After just its length the movie must have stopped, and
        // exactly at the start of the second.
        wait(segments[0]->betweentime());
        EXPECT_FALSE(movie().isPlaying());
        EXPECT_EQ(movie().getCurTime(), segments[1]->_startTime);
        hold("down", 1500);
        EXPECT_EQ(toast(), "已进入播放模式");
        EXPECT_TRUE(movie().isPlaying());
        returnToPage();
    }

    /// From a tone card that has the keys, back to the study page.
    void blendAndLeave(const QString& closingPrompt) {
        // The animation hands over to PyExtraScene by itself once it ends. The prompt expected
        // depends on how the syllable is built: voi_4 for the whole syllable yú, voi_3 for two
        // parts as in bā, voi_5 for three as in guā. The first Back stays in PyExtraScene, and the
        // second, in returnToPage(), leaves it.
        hold("down");
        until("PyGroupAnimScene");
        until("PyExtraScene");
        EXPECT_TRUE(heard(closingPrompt));
        press("back");
        EXPECT_EQ(scene(), "PyExtraScene");
        returnToPage();
    }
};

} // namespace

TEST_F(PinyinTest, NextWalksTheWholeTableAndRecordsEveryEntry) {
    study("b");
    EXPECT_EQ(toast(), "长按右键打开拼音想象图");
    for (const QString& py : pyTable) {
        // The table has empty cells, which the page's Next passes over. The loop has to skip them
        // too, or it would fall out of step with the page.
        if (py.isEmpty())
            continue;
        SCOPED_TRACE(py.toStdString());
        // An assertion that ends the test, since one wrong step would shift the syllable expected
        // in all later rounds.
        ASSERT_EQ(studied(), py);
        EXPECT_TRUE(RecordModel::getInstance().PyIsStudyed(py));
        const bool whole = PyTables::ZTRDTable.contains(py);
        EXPECT_TRUE(heard(whole ? "soundpy/zd" : py == "o" ? "ym2_2" : "sound/py/"));
        openVideo();
        const QString video = PyVideoScene::videoNameOf(py);
        EXPECT_LT(segmentsOf(video).last()->_endTime, movie().getTotalTime() - 600);
        // Whole syllables get a shorter round, without the talk text, the description and the
        // writing scene. The other branch presses Up in the video, so it needs two Backs to leave
        // where this one needs a single Back.
        if (!whole) {
            press("up", 100);
            EXPECT_TRUE(shows(HzModel::getPyInfo(py)->_pyTalkText));
            press("back back down ok", 100);
            EXPECT_TRUE(heard("py_des/"));
            EXPECT_TRUE(shows(HzModel::getPyInfo(py)->_describe + "。"));
            press("up up ok ok", 100);
            EXPECT_EQ(scene(), "PyWriteScene");
            EXPECT_TRUE(heard("pybh/"));
            press("back down", 100);
        } else {
            press("back", 100);
        }
        press("right ok", 100);
    }
    // Next on the last entry comes round to the first, so the walk ends where it began.
    EXPECT_EQ(studied(), "b");
    EXPECT_FALSE(RecordModel::getInstance().PyIsStudyed(""));

    // Two steps forward from b reach m. The page is then left for the table, and the last Ok opens
    // the cell under the table's cursor.
    press("right ok right ok left ok ok");
    EXPECT_EQ(studied(), "m") << "the table's cursor follows the page";
    press("back up down up ok");
    EXPECT_THAT(scenes(), ElementsAre("MainScene"));
}

TEST_F(PinyinTest, AnInitialLeadsToAllItsScreens) {
    study("g");
    watchInBothModes("g");

    press("up ok");
    until("PyWriteScene");
    // Drops the strokes already sounded on entering, so that g1 can come from the replay alone.
    sounds();
    press("down down ok");
    EXPECT_TRUE(heard("pybh/g1")) << "Replay begins with the first stroke";
    press("up ok");
    EXPECT_TRUE(heard("pybh/g2"));
    press("left ok right ok");
    until("PyTyVideoScene");
    returnToPage();

    press("right ok");
    until("PyExtraScene");
    EXPECT_TRUE(shows("g=a=g"));
    press("left ok right ok");
    EXPECT_TRUE(shows("g=u=a=guā"));
    EXPECT_EQ(toast(), "长按下键播放“拼读对对碰”");
    sounds();
    press("ok ok");
    wait(5000);
    EXPECT_THAT(sounds(), ElementsAre("bytes", "bytes")) << "the blend and the word, once each";
    blendAndLeave("voi_5");
}

TEST_F(PinyinTest, AFinalLeadsToAllItsScreens) {
    study("an");
    Global::setPyOnOffMode(true);
    watchInBothModes("an");

    press("up ok");
    until("PyWriteScene");
    press("right right ok");
    wait(12'000);
    EXPECT_TRUE(heard("tone2.mp3"));
    returnToPage();

    press("right ok");
    until("PyTyVideoScene");
    wait(3000);
    press("right");
    until("PyBanduDialog");
    EXPECT_TRUE(driver().texts().contains("an"));
    press("ok");
    until("PyGroupAnimScene");
    press("back up ok");
    EXPECT_EQ(scene(), "PyTyVideoScene");
    returnToPage();

    press("right ok left right ok left ok");
    EXPECT_TRUE(shows("=i=an="));
    press("back right ok left");
    EXPECT_FALSE(shows("=i=an=")) << "the medial has been given up";
    press("ok");
    blendAndLeave("voi_3");
}

TEST_F(PinyinTest, AWholeSyllableLeadsToAllItsScreens) {
    study("yu");
    // The syllable yu has no video of its own name: it shares one with yi and wu, and the segments
    // must be looked up under the joint name.
    watchInBothModes("yi,wu,yu");
    press("down ok");
    until("PyVideoExplainScene");
    press("left up up ok");
    until("VideoScene");
    returnToPage();
    press("right ok ok");
    EXPECT_TRUE(shows("yú"));
    blendAndLeave("voi_4");
}

TEST_F(PinyinTest, AJumpPastTheEndEndsTheVideoAndOkPlaysItAgain) {
    openTable();
    for (const QString py : {"b", "yi"}) {
        // Right jumps five seconds ahead, so the two values land it exactly on the end or 200 ms
        // before it. In a movie of 30 s that is from 25000 to 30000, or from 24800 to 29800, and
        // in both cases the movie must have stopped by the check.
        for (const int shortOfTheEnd : {0, 200}) {
            make<PyVideoScene>(py)->startScene();
            until("PyVideoScene");
            press("left", 0);
            // Left so soon after the start must let the movie run on and not throw it back to
            // zero.
            EXPECT_GT(movie().getCurTime(), 500) << "there is no five seconds ago";
            movie().seekAndStop(movie().getTotalTime() - 5000 - shortOfTheEnd);
            press("right");
            EXPECT_FALSE(movie().isPlaying());
            press("ok");
            EXPECT_TRUE(movie().isPlaying());
            EXPECT_LT(movie().getCurTime(), 2000);
            press("back");
        }
    }
}

TEST_F(PinyinTest, SegmentModeStepsBothWaysAndIsRemembered) {
    study("b");
    // Set before the video opens, which must then begin at rest on the first segment without a
    // long Down.
    Global::setPyVideoStudyOn(true);
    openVideo();
    const Segments segments = segmentsOf("b");
    // At rest means stopped exactly on the segment's start time; a movie that merely plays past
    // that point does not count.
    const auto restsAt = [&](qsizetype i) {
        return !movie().isPlaying() && movie().getCurTime() == segments[i]->_startTime;
    };
    EXPECT_TRUE(restsAt(0));
    press("left");
    EXPECT_TRUE(restsAt(segments.size() - 1));
    // From the last segment, Right wraps to 0 and goes on to 1, and Ok plays it. Left during play
    // returns to the start of the segment playing, so 1 is expected here, and the next Left from
    // rest gives 0.
    press("right right ok left");
    EXPECT_TRUE(restsAt(1));
    press("left");
    EXPECT_TRUE(restsAt(0));

    press("left ok");
    wait(segments.last()->betweentime() + 2000);
    EXPECT_EQ(movie().curFrame(), 26);
    press("ok");
    EXPECT_TRUE(movie().isPlaying());

    press("up");
    // Leaving the app and coming back must not set the movie going while what Up brought is still
    // open. Back closes that and resumes it.
    driver().deactivate();
    driver().activate();
    EXPECT_FALSE(movie().isPlaying());
    press("back");
    EXPECT_TRUE(movie().isPlaying());
}

TEST_F(PinyinTest, AVideoThatCannotBeHadIsReportedAndTriedAgain) {
    study("b");
    // The two faults have messages that differ only in word order: a refused request gives 视频加载失败,
    // and an answer that cannot be used gives 加载视频失败.
    server().setFault(StandIn::Fault::Refuse, "pydata");
    press("ok");
    EXPECT_EQ(toast(), "视频加载失败");
    server().setFault(StandIn::Fault::Nonsense, "pydata");
    press("ok");
    EXPECT_EQ(toast(), "加载视频失败");
    EXPECT_EQ(scene(), "PyScene");

    // Gives the last toast time to go, because the checks after the stalled request expect none.
    wait(6000);
    server().setFault(StandIn::Fault::Stall, "pydata");
    // No time passes between the keys, so both Backs come while the request hangs. They must call
    // off the loading without leaving the page, and no late answer may then open the video, raise
    // a toast or keep the waiting dialog up.
    press("ok back back", 0);
    server().setFault(StandIn::Fault::None);
    wait(1000);
    EXPECT_EQ(scene(), "PyScene");
    EXPECT_EQ(toast(), "");
    EXPECT_FALSE(WaitingDlg::isShowed());

    openVideo();
    EXPECT_TRUE(movie().isPlaying());
}

TEST_F(PinyinTest, WithoutWifiOnlyAnOfflineCopyPlays) {
    // The options must be set before study(), which logs in and so needs the run to have started.
    options.android = true;
    options.wifi = false;
    study("b");
    press("ok");
    EXPECT_EQ(toast(), "无法连接到网络");
    // The same key that failed before now plays the copy, so the file has to be looked for again
    // at each try and the earlier failure must not be remembered.
    Files::copy(options.site + "/app/qiko/edu_data/pydata/b.bin", AppFile::inRoot("pydata/", "b.bin"));
    openVideo();
    EXPECT_TRUE(movie().isPlaying());
}

TEST_F(PinyinTest, WhatIsUnknownOrMissingIsToldAndBackLeaves) {
    openTable();
    make<PyScene>(QStringList{"", ""}, 0)->startScene();
    EXPECT_EQ(scene(), "PyTableScene");

    make<PyScene>(QStringList{"b", "bb"}, 0)->startScene();
    until("PyScene");
    press("right ok");
    EXPECT_FALSE(shows("肚子"));
    // Takes the one expected name off the record of missing files and proves that nothing else was
    // missing up to here.
    EXPECT_THAT(takeMissing(), ElementsAre("data/sound/soundpy/zd0.mp3"));
    press("up ok");
    EXPECT_EQ(toast(), "当前没有学习内容");
    press("right ok");
    EXPECT_EQ(toast(), "此拼音暂无童谣");
    press("right ok ok ok left back back back");
    EXPECT_EQ(scene(), "PyTableScene");

    make<PyGroupAnimScene>("bb")->startScene();
    EXPECT_EQ(toast(), "暂不支持学习");
    make<PyBanduDialog>("bb ", "不")->startScene();
    EXPECT_EQ(toast(), "没有可学习的拼音");
    make<PyBanduStudyScene>("bb", "不")->startScene();
    press("left ok up ok");
    EXPECT_EQ(toast(), "获取数据失败");
    press("left ok");
    EXPECT_EQ(scene(), "PyTableScene");

    Files::remove(LxDataUpdateUtil::getDataFile(LxDataUpdateUtil::LX_PY_EXTRA));
    make<PyGroupAnimScene>("bā")->startScene();
    until("PyTableScene");
    EXPECT_TRUE(heard("voi_3"));
    make<PyGroupAnimScene>("zhī")->startScene();
    // The animation is left before its closing prompt is due. The further wait passes that moment,
    // and voi_4 must stay unheard.
    wait(4500);
    press("back");
    wait(3000);
    EXPECT_FALSE(heard("voi_4"));
}

TEST_F(PinyinTest, ALessonsPinyinIsStudiedAndLosesItsMark) {
    logIn();
    openLesson(1, 4);
    openTab(Tab::Pinyin);
    // Counted before the syllable is opened, since studying it must take away exactly one mark.
    const auto before = flagsShown();
    Global::setSpeakMode(1);
    press("right ok");
    until("PyScene");
    EXPECT_TRUE(heard("ym2.mp3"));
    press("down ok");
    EXPECT_TRUE(heard("o_2.mp3"));
    press("back");
    EXPECT_EQ(flagsShown(), before - 1);
}

TEST_F(PinyinTest, TheFiguresCarryInThePartsOfEachKindOfSyllable) {
    openTable();
    const auto part = [](const QString& name) -> MovieClip& { return partOf<PyGroupAnimScene>(name); };
    const auto label = [&](const QString& name) -> TextField& {
        return *BaseUI::getTextField(&part(name), "tf_py");
    };

    make<PyGroupAnimScene>("zhī")->startScene();
    wait(100);
    // Position and x are copied as values here, because part() and label() give references to live
    // objects that move during the animation.
    const QPointF start = label("mc_left").position();
    const double rightFigure = part("mc_right").x();
    EXPECT_EQ(label("mc_left").text(), "zhī");
    wait(4200);
    EXPECT_EQ(label("mc_left").position(), start + QPointF(60, -320));
    EXPECT_EQ(part("mc_right").x(), rightFigure) << "a syllable of one unit has no second figure";
    press("back");

    // The medial has one frame while it falls and another once it has landed, two further on: u
    // goes from 1 to 3, i from 2 to 4. The waits of 1000 and then 2500 ms look at it in each
    // state.
    const struct {
        QString py, medial;
        int falling, landed;
    } medials[] = {{"juān", "u", 1, 3}, {"jiā", "i", 2, 4}};
    for (const auto& each : medials) {
        SCOPED_TRACE(each.py.toStdString());
        make<PyGroupAnimScene>(each.py)->startScene();
        wait(1000);
        EXPECT_EQ(label("mc_center").text(), each.medial);
        EXPECT_EQ(part("mc_center").currentFrame(), each.falling);
        wait(2500);
        EXPECT_EQ(part("mc_center").currentFrame(), each.landed);
        press("back");
    }
    sounds();
    wait(6000);
    // The background music may come round to its start meanwhile.
    EXPECT_THAT(sounds().filter(QRegularExpression("^(?!data/sound/bg/)")), testing::IsEmpty())
        << "nothing of an animation that was left goes on";
    EXPECT_EQ(scene(), "PyTableScene");
}

TEST_F(PinyinTest, OnlyALongRightTurnsThePictureAndTheVideoTurnsItBack) {
    study("a");
    const auto picture = [] { return partOf<PyScene>("letters.image").currentFrame(); };
    press("right down up");
    EXPECT_EQ(picture(), 1) << "a short Right leaves the picture as it is";
    // Frame 2 is the picture that the long Right turns up. The focus must stay on the image,
    // whereas the short Right further down moves it to btn_next and leaves the picture turned.
    hold("right");
    EXPECT_EQ(picture(), 2);
    EXPECT_TRUE(FocusUtil::isFocus(&partOf<PyScene>("letters.image")));
    openVideo();
    returnToPage();
    EXPECT_EQ(picture(), 1);
    hold("right");
    press("right");
    EXPECT_EQ(picture(), 2);
    EXPECT_TRUE(FocusUtil::isFocus(&partOf<PyScene>("letters.btn_next")));
}

TEST_F(PinyinTest, ATurnedCardTurnsBackSilentlyAndAnotherCardCutsTheSounds) {
    openTable();
    make<PyExtraScene>("b")->startScene();
    until("PyExtraScene");
    press("ok");
    sounds();
    press("ok");
    wait(6000);
    EXPECT_THAT(sounds(), ElementsAre("bytes", "bytes")) << "the blend and the word, then the picture";
    press("ok", 1500);
    EXPECT_THAT(sounds(), testing::Each(testing::Not("bytes"))) << "the card turns back without a sound";
    // After 300 ms the blend has started but the word has not, hence one entry. Moving to another
    // card now must cancel the word that was still to come.
    press("ok", 300);
    EXPECT_THAT(sounds(), ElementsAre("bytes"));
    press("right");
    wait(6000);
    EXPECT_THAT(sounds(), testing::Each(testing::Not("bytes"))) << "the word of the card left is not read";
    press("left ok", 1500);
    EXPECT_TRUE(heard("bytes"));
}

TEST_F(PinyinTest, ACardLeftWhileItTurnsOverKeepsNoPictureAndTheNextCardPlays) {
    openTable();
    make<PyExtraScene>("b")->startScene();
    until("PyExtraScene");
    press("ok");
    press("ok", 0);
    // The current card is the largest; turning over, it narrows.
    const auto turning = [] {
        bool found = false;
        // A tone card is known by its text field "hz", which sets it apart from the other clips
        // drawn.
        Display::root().forEachDrawn([&](const Element& element, const Matrix&, const QRectF&) {
            const auto* card = dynamic_cast<const MovieClip*>(&element);
            found |= card && BaseUI::getTextField(card, "hz") && element.scaleX() < 1.3;
        });
        return found;
    };
    ASSERT_TRUE(driver().until(turning));
    press("right", 1500);
    shot("tone-cards-left-while-turning");
    sounds();
    press("ok", 300);
    EXPECT_THAT(sounds(), ElementsAre("bytes")) << "the card reached plays, and none turns back in silence";
}

TEST_F(PinyinTest, ACardsPictureIsDecodedAtItsSizeOnTheScreenWhileItsSoundsPlay) {
    openTable();
    make<PyExtraScene>("b")->startScene();
    until("PyExtraScene");
    press("ok");
    press("ok", 6000);
    int pictures = 0;
    Display::root().forEachDrawn([&](const Element& element, const Matrix&, const QRectF&) {
        const auto* picture = dynamic_cast<const ImageSprite*>(&element);
        // Passes over image sprites whose bitmap has not been loaded and those that do not stand
        // on a tone card.
        if (!picture || !picture->_imageBmp || !BaseUI::getTextField(picture->parent(), "hz"))
            return;
        ++pictures;
        // Shown so, the frame that turns the card over only copies it.
        const Matrix shown = picture->_imageBmp->displayMatrix();
        // The lengths of the two axis vectors are the scales across and down, whatever the
        // rotation. A bitmap decoded at twice the size shown would give 0.5 here, where 1 means
        // that it is drawn pixel for pixel.
        EXPECT_NEAR(std::hypot(shown.a, shown.b), 1, 0.01);
        EXPECT_NEAR(std::hypot(shown.c, shown.d), 1, 0.01);
    });
    // Without this count the test would also pass if no picture had been drawn at all.
    EXPECT_EQ(pictures, 1);
}

/// What the tone cards show now: empty when every card shows its front or turns, else what is wrong with the
/// picture that one shows. A picture stands on the focused card, centred, with none of it masked away.
QString pictureFault() {
    QString fault;
    Display::root().forEachDrawn([&](const Element& element, const Matrix& matrix, const QRectF&) {
        const auto* picture = dynamic_cast<const ImageSprite*>(&element);
        const auto* card = picture ? dynamic_cast<const MovieClip*>(picture->parent()) : nullptr;
        if (!card || !BaseUI::getTextField(card, "hz"))
            return;
        // The ring's frame 2 marks the card that has the focus.
        if (BaseUI::getMovieClip(card, "ring")->currentFrame() != 2)
            fault += "a card that has not the focus shows a picture; ";
        // Both centres are compared in display coordinates, the card's being its own origin, with
        // a tolerance of one unit.
        const QRectF box = matrix.map(picture->bounds());
        if ((box.center() - card->toDisplay({})).manhattanLength() > 1)
            fault += "the picture is not centred on its card; ";
        if (const Element* mask = picture->mask()) {
            // The part left after cutting the picture's box with the mask's must be as large as
            // the box itself, less one unit for rounding.
            const QRectF shown = box & mask->displayMatrix().map(mask->bounds());
            if (shown.width() < box.width() - 1 || shown.height() < box.height() - 1)
                fault += QString("only %1x%2 of the picture shows; ").arg(shown.width()).arg(shown.height());
        }
    });
    return fault;
}

TEST_F(PinyinTest, ACardShowsItsFrontItsWholePictureOrTheTurnHoweverOftenItIsPressed) {
    openTable();
    make<PyExtraScene>("p")->startScene();
    until("PyExtraScene");
    press("ok");
    constexpr int kLook = 100;
    // From presses that follow each other at once to presses after the sounds and the turn have ended.
    for (const int gap : {0, 100, 300, 600, 900, 1300, 1800, 2400, 3000, 4000, 6000}) {
        for (int presses = 0; presses < 4; ++presses) {
            press("ok", 0);
            // The bound is inclusive, so even a gap of 0 gets one look straight after the press,
            // and a gap of 300 gets four, at 0, 100, 200 and 300 ms.
            for (int waited = 0; waited <= gap; waited += kLook) {
                const QString fault = pictureFault();
                ASSERT_TRUE(fault.isEmpty()) << fault.toStdString() << "presses " << gap << " ms apart, "
                                             << waited << " ms after press " << presses + 1;
                wait(kLook);
            }
        }
    }
}

TEST_F(PinyinTest, ACharacterAndALineLeadToTheBreakdown) {
    logIn();
    openLesson(1, 0);
    press("right right ok");
    until("HzScene");
    press("up ok");
    until("PyBanduStudyScene");
    EXPECT_TRUE(shows("sān"));
    press("left ok");
    EXPECT_EQ(studied(), "an");
    press("back up left ok");
    EXPECT_EQ(scene(), "HzScene");

    // The input holds a double space, mā twice and bb, for which the dialog has nothing to teach.
    // One mā may show, and Right must go straight on to shān.
    make<PyBanduDialog>("mā  bb mā shān", "妈，不妈")->startScene();
    until("PyBanduDialog");
    EXPECT_EQ(driver().texts().count("mā"), 1);
    press("right ok");
    EXPECT_TRUE(shows("山"));
    press("back");
    hold("back");
    EXPECT_EQ(scene(), "HzScene");
}
