#include "dataserver/model/HzModel.h"
#include "dataserver/utils/AppFile.h"
#include "frame/ui/dialog/TishiDlg.h"
#include "frame/utils/FocusUtil.h"
#include "practice/app/PracticeScene.h"
#include "practice/app/game/CycGameScene.h"
#include "practice/app/game/GygGameScene.h"
#include "practice/app/game/YyyGameScene.h"
#include "practice/app/game/ZyzGameScene.h"
#include "support/Walks.h"

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

/// In the order of the activities page.
enum Kind { Practice, Torch, Scratching, Mosaic, Words };
constexpr const char* kScenes[] = {"PracticeScene", "ZyzGameScene", "GygGameScene", "CycGameScene",
                                   "YyyGameScene"};
/// Longer than any turn, fade, countdown to the start or cheer.
constexpr int kAnimation = 3500;
const QStringList kFirstLesson{"一", "二", "三", "四", "五"};

} // namespace

class ActivitiesTest : public WalkTest {
protected:
    static void study(const QString& characters) {
        for (const QChar hz : characters)
            RecordModel::getInstance().setHzStudyed(HzModel::getHzInfo(hz)->_id, hz);
    }
    static void removePack(const QString& hz) {
        QFile::remove(AppFile::getAppRoot() + HzModel::getHzInfo(hz)->getHzDataPath());
    }
    /// A named clip of the layout in front.
    static MovieClip& part(const QString& name) {
        for (const auto& child : BaseScene::_sceneArray.back()->children()) {
            if (MovieClip* found = BaseUI::getMovieClip(dynamic_cast<Container*>(child.get()), name))
                return *found;
        }
        throw std::runtime_error("The layout lacks " + name.toStdString());
    }
    /// The character that a clip holds.
    static QString textOf(const QString& name) {
        const auto* field = dynamic_cast<TextField*>(part(name).children().back().get());
        return field ? field->text() : QString();
    }
    static QString card(int index) { return QString("answer%1").arg(index + 1); }

    template <class Scene, class... Args>
    void open(Args... args) {
        make<Scene>(args...)->startScene();
        wait(kAnimation);
    }
    void openFromMenu(Kind kind) {
        kind == Practice ? openMenuItem(Page::Practise) : openMenuItem(Page::Play, kind);
    }

    QString shownOfFirstLesson() {
        for (const QString& text : driver().texts()) {
            if (kFirstLesson.contains(text))
                return text;
        }
        return {};
    }

    /// Tries the cards in turn, and gives the character of the one that is praised.
    QString findRightCard(const QString& nextKey) {
        for (int index = 0; index < 4; ++index) {
            sounds();
            press("ok");
            if (part(card(index)).currentFrame() == 3) {
                EXPECT_TRUE(heard("hd/true"));
                return textOf(card(index));
            }
            EXPECT_TRUE(heard("hd/false"));
            EXPECT_EQ(part(card(index)).alpha(), 0.5);
            press(nextKey);
        }
        return {};
    }

    /// Plays one character of the first lesson to its end, asks for the next, and gives the one played.
    QString playOne(Kind kind) {
        wait(kAnimation);
        QString hz;
        switch (kind) {
        case Practice:
            hz = shownOfFirstLesson();
            press("right");
            EXPECT_TRUE(!hz.isEmpty() && shows(HzModel::getHzInfo(hz)->_jz));
            break;
        case Torch:
        case Scratching:
            press(kind == Torch ? "ok ok" : "right ok");
            hz = shownOfFirstLesson();
            break;
        case Mosaic:
            press("ok ok", kAnimation);
            hz = findRightCard("right");
            break;
        case Words:
            press("ok", kAnimation);
            hz = findRightCard("down");
            break;
        }
        shot(QString(kScenes[kind]) + "-solved");
        wait(kAnimation);
        press(kind == Practice ? "right" : "ok");
        return hz;
    }

    QStringList play(Kind kind, int count) {
        QStringList played;
        while (played.size() < count)
            played << playOne(kind);
        return played;
    }

    /// Moves the coin to and fro over the middle of the card until the game takes over.
    void scratchUntilTheTone() {
        for (int row = 0; row < 12; ++row) {
            driver().hold(row % 2 ? Key::Left : Key::Right, 3000);
            if (heard("S-011"))
                return;
            driver().hold(Key::Down, 300);
            if (heard("S-011"))
                return;
        }
        FAIL() << "The coverage test never passed.";
    }
};

class EachActivityTest : public ActivitiesTest, public testing::WithParamInterface<Kind> {};

INSTANTIATE_TEST_SUITE_P(, EachActivityTest, testing::Values(Practice, Torch, Scratching, Mosaic, Words),
                         [](const auto& each) { return kScenes[each.param]; });

TEST_P(EachActivityTest, ALessonIsPlayedRoundAndRoundWithoutAPrompt) {
    const Kind kind = GetParam();
    logIn();
    openLesson(1, 0);
    openTab(Tab::Activities);
    press(QString("down ").repeated(kind / 3) + QString("right ").repeated(kind % 3) + "ok");
    until(kScenes[kind]);
    EXPECT_TRUE(heard("hd_bg.mp3"));

    const QStringList first = play(kind, 5), second = play(kind, 5);
    EXPECT_THAT(first, UnorderedElementsAreArray(kFirstLesson));
    EXPECT_THAT(second, UnorderedElementsAreArray(kFirstLesson));
    if (kind == Practice)
        EXPECT_EQ(second, first);
    else
        EXPECT_THAT(first, ElementsAre("五", "四", "三", "二", "一"));

    wait(kAnimation);
    press("back");
    EXPECT_EQ(scene(), "NewStudyScene");
    EXPECT_TRUE(heard("/bg.mp3"));
    EXPECT_EQ(FocusUtil::_scale, FocusUtil::DEFAULT_SCALE);
}

TEST_P(EachActivityTest, TheCourseOffersTodaysCharactersAndThenOnRequestTheEarlierOnes) {
    const Kind kind = GetParam();
    logIn();
    openFromMenu(kind);
    EXPECT_EQ(toast(), Global::STUDY_NOTANY_HZ);
    EXPECT_EQ(scene(), "MainScene");

    study("一二");
    Clock::setDateTime(Clock::dateTime().addDays(1));
    study("三");
    press("ok");
    EXPECT_EQ(playOne(kind), "三");
    EXPECT_TRUE(shows(kind == Practice ? TishiDlg::TVSTR : TishiDlg::TVSTR2));

    press("right");
    const QStringList reviewed = kFirstLesson.first(kind == Practice ? 3 : 2);
    EXPECT_THAT(play(kind, reviewed.size()), UnorderedElementsAreArray(reviewed));
    EXPECT_TRUE(shows(TishiDlg::TVSTR2));
    press("right");
    play(kind, kind == Practice ? 4 : 2);
    EXPECT_TRUE(shows(TishiDlg::TVSTR2));
    press("back");
    EXPECT_THAT(scenes(), ElementsAre("MainScene"));
}

TEST_F(ActivitiesTest, ThePracticeWalksBackToItsFirstCardAndIgnoresKeysWhileACardMoves) {
    logIn();
    open<PracticeScene>(QString("一二"));
    const QString first = shownOfFirstLesson();
    press("left");
    EXPECT_TRUE(shows("已经是第一张了，请按下一个。"));
    sounds();
    press("ok");
    EXPECT_FALSE(shows("已经是第一张了"));
    EXPECT_TRUE(heard("bytes"));

    press("right right back");
    EXPECT_EQ(scene(), "PracticeScene");
    wait(kAnimation);
    press("left");
    EXPECT_TRUE(shows(HzModel::getHzInfo(first)->_jz));
    press("left", kAnimation);
    EXPECT_EQ(shownOfFirstLesson(), first);
}

TEST_F(ActivitiesTest, ThePracticeHasTheNextCardReadAndItsPictureDecodedWhileThisOneRests) {
    logIn();
    open<PracticeScene>(QString("一二"));
    wait(kAnimation);
    const QString first = shownOfFirstLesson();
    const QString second = first == "一" ? "二" : "一";
    // Read already, so a pack that goes now no longer stops it.
    removePack(second);
    press("right", kAnimation);
    press("right", kAnimation);
    EXPECT_EQ(shownOfFirstLesson(), second);
}

TEST_F(ActivitiesTest, UnusableCharactersAreSkippedAndAListOfThemEndsWithAMessage) {
    logIn();
    removePack("二");
    open<PracticeScene>(QString("一二龘"));
    EXPECT_THAT(play(Practice, 3), testing::Each("一"));
    press("back back", kAnimation);

    open<PracticeScene>(QString("二龘"));
    EXPECT_EQ(toast(), Activity::NOTHING_USABLE);
    shot("practice-nothing-usable");
    EXPECT_EQ(scene(), "MainScene");
    wait(kAnimation);

    open<YyyGameScene>(Activity::listOf("龘一龘"), true);
    EXPECT_THAT(play(Words, 2), testing::Each("一"));
    press("back");
    open<YyyGameScene>(Activity::listOf("龘"), true);
    EXPECT_EQ(toast(), Activity::NOTHING_USABLE);
    EXPECT_EQ(scene(), "MainScene");
    open<YyyGameScene>(Activity::listOf("龘"), false);
    EXPECT_TRUE(shows(TishiDlg::TVSTR2));
}

TEST_F(ActivitiesTest, ACardWithoutASentenceShowsItsCharacterAndAWordShowsWhole) {
    logIn();
    for (const QString& sentence : QStringList{"", "好", "一个"}) {
        SqliteUtil lexicon;
        ASSERT_TRUE(lexicon.open(AppFile::getAppRoot() + "/hz_v12.db", Sql::Mode::Update));
        ASSERT_TRUE(lexicon.execute("UPDATE hzinfo SET jz = ? WHERE hz = '一'", {sentence}));
        open<PracticeScene>(QString("一"));
        press("right");
        EXPECT_EQ(part("txtSp").currentFrame(), sentence.size() == 2 ? 2 : 1);
        EXPECT_THAT(driver().texts(), testing::Contains(sentence.size() == 2 ? sentence : "一"));
        shot("practice-word");
        press("back");
    }
}

TEST_F(ActivitiesTest, TheMosaicsClockPausesGoesOnAndRunsOut) {
    logIn();
    open<CycGameScene>(Activity::listOf("一花"), true);
    EXPECT_TRUE(shows("10:"));
    press("ok");
    untilShown("05:");
    press("ok left", kAnimation);
    EXPECT_TRUE(shows("05:"));
    EXPECT_TRUE(FocusUtil::isFocus(&part("stopBtn")));
    shot("mosaic-paused");

    press("ok");
    untilShown("00:");
    EXPECT_TRUE(shows("花"));
    wait(kPause);
    shot("mosaic-timed-out");
    wait(kAnimation);
    sounds();
    press("left ok left");
    EXPECT_FALSE(heard("select"));
    EXPECT_TRUE(shows("10:"));
    EXPECT_FALSE(shows("花"));

    press("ok back");
    EXPECT_EQ(scene(), "MainScene");
}

TEST_F(ActivitiesTest, ScratchingRevealsAfterTheToneAndAlsoWhenTheToneIsCutOff) {
    logIn();
    open<GygGameScene>(Activity::listOf("一二三"), true);
    press("ok");
    EXPECT_TRUE(part("hand").visible());
    for (const bool deactivated : {false, true}) {
        scratchUntilTheTone();
        shot("scratched");
        if (deactivated) {
            driver().deactivate();
            driver().activate();
        }
        wait(deactivated ? 2 * kAnimation : kAnimation);
        EXPECT_THAT(sounds(), testing::IsSupersetOf({"data/sound/effect/right.mp3", "bytes"}));
        EXPECT_TRUE(FocusUtil::isFocus(&part("autoBtn")));
        press("up ok");
    }
    EXPECT_EQ(shownOfFirstLesson(), "一");
}

TEST_F(ActivitiesTest, TheCoinStopsAtItsEdgesAndLeadsDownToTheButtons) {
    logIn();
    open<GygGameScene>(Activity::listOf("一二"), true);
    driver().down(Key::Left);
    hold("down", 4000);
    driver().up(Key::Left);
    EXPECT_EQ(part("hand").position(), QPointF(380, 610));
    EXPECT_EQ(part("hand").alpha(), 1);

    sounds();
    press("down right ok");
    EXPECT_FALSE(heard("right"));
    EXPECT_EQ(shownOfFirstLesson(), "一");

    // The next button is shared, and must not keep the hand.
    const int ownParts = BaseScene::_nextBtn->numChildren();
    hold("down", 4000);
    press("right");
    EXPECT_EQ(BaseScene::_nextBtn->numChildren(), ownParts + 1);
    press("back");
    EXPECT_EQ(BaseScene::_nextBtn->numChildren(), ownParts);
}

TEST_F(ActivitiesTest, TheTorchReadiesItsNextCharacterOutOfSightWhileThisOneShows) {
    logIn();
    open<ZyzGameScene>(Activity::listOf("一二三"), true);
    for (const auto& [shown, next] : {std::pair("三", "二"), std::pair("二", "一")}) {
        press("ok ok", kAnimation);
        EXPECT_TRUE(driver().texts().contains(shown));
        EXPECT_FALSE(driver().texts().contains(next));
        press("ok", kAnimation);
        EXPECT_TRUE(driver().texts().contains(next));
        EXPECT_FALSE(driver().texts().contains(shown));
    }
}

TEST_F(ActivitiesTest, TheTorchKeepsToItsSizesAndItsArea) {
    logIn();
    open<ZyzGameScene>(Activity::listOf("一二三"), true);
    const struct {
        QString knobKey, across, along;
        int radius;
        QPointF corner;
    } cases[] = {{"right", "left", "up", 78, {140, 140}},
                 {"up", "right", "down", 106, {940, 590}},
                 {"down", "left", "down", 40, {140, 590}}};
    for (const auto& each : cases) {
        hold(each.knobKey, 3000);
        press("left");
        EXPECT_EQ(part("light").position(), QPointF(640, 360));
        EXPECT_NEAR(part("light").width(), 2 * each.radius, 0.01);
        hold(each.across, 5000);
        hold(each.along, 5000);
        EXPECT_EQ(part("light").position(), each.corner);

        // An arrow that is let go during the reveal does not stay held.
        driver().down(Key::Right);
        driver().press(Key::Ok);
        driver().up(Key::Right);
        wait(kPause);
        press("ok");
    }
}
