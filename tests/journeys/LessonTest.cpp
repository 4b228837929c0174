/*
 * Walks the course weeks, the tabs of a lesson and its word cards, and feeds a lesson with made-up
 * content. Most tests log in and move with keys, checking texts, toasts and scenes. Where the text
 * cannot tell, they go through the drawn elements instead, to see where the focus shows or which
 * cards have their picture. Timing matters in several places: short pauses between keys hit a
 * running slide or reading, and long waits let it finish.
 */
#include "characters/ui/CyCard.h"
#include "dataserver/entry/CourseInfo.h"
#include "frame/utils/FocusUtil.h"
#include "home/app/kc/NewStudyScene.h"
#include "home/app/kc/page/CyPage.h"
#include "platform/display/Display.h"
#include "platform/movie/MovieClip.h"
#include "support/Walks.h"

using testing::ElementsAre;

class LessonTest : public WalkTest {
protected:
    // Copies the lesson into shared ownership, so the caller may pass a temporary.
    void openMadeUp(const NewLessonInfo& lesson) {
        logIn();
        make<NewStudyScene>(std::make_shared<NewLessonInfo>(lesson))->startScene();
        until("NewStudyScene");
    }

    /// Where the focus shows: "tabs" for the head and the tab row, "page" below them, for each control that
    /// shows its focus in its second state and for the hand.
    static QStringList focusShown() {
        // An element belongs to the page if its top edge, mapped through its drawing matrix, is at
        // 140 or lower on the screen.
        constexpr double kPageTop = 140;
        QStringList places;
        Display::root().forEachDrawn([&](const Element& element, const Matrix& matrix, const QRectF&) {
            const auto* clip = dynamic_cast<const MovieClip*>(&element);
            // The name of the current tab shows its second state at every level.
            if (element.name() == "tf_name")
                return;
            // Only a clip with exactly two frames that rests on the second counts as focused,
            // which keeps out running animations. The hand is recognised by identity, and an
            // element adds at most one entry.
            if ((clip && clip->totalFrames() == 2 && clip->currentFrame() == 2 && !clip->playing()) ||
                &element == FocusUtil::_focusObj.get())
                places += matrix.map(element.bounds()).top() >= kPageTop ? "page" : "tabs";
        });
        return places;
    }
};

TEST_F(LessonTest, TheGridsEdgesStepThroughTheWeeksUpToTheFirstAndTheLast) {
    logIn();
    openMenuItem(Page::Learn);
    until("CourseMainScene");
    EXPECT_TRUE(shows("第03周(2026.03.16-03.22)"));

    press("left");
    EXPECT_EQ(toast(), "已切换至第02周");
    EXPECT_TRUE(heard("great"));
    press("left");
    // Lets the last message fade, so the empty toast below shows that left in week 1 does nothing.
    wait(5000);
    press("left");
    EXPECT_EQ(toast(), "");
    EXPECT_TRUE(shows("第01周"));

    press("up ok up ok");
    EXPECT_TRUE(shows("第12周"));
    press("down right right right");
    EXPECT_EQ(toast(), "已经是最后一周了");

    press("up up right right ok");
    EXPECT_THAT(scenes(), ElementsAre("MainScene"));
}

TEST_F(LessonTest, ALessonOpensOnItsOwnTabAndThePagesEdgesTurnToTheNeighbours) {
    logIn();
    openLesson(3, 4);
    EXPECT_THAT(driver().texts(), testing::IsSupersetOf({"g", "k", "h"}));
    shot("PyPage");

    press("right right right");
    EXPECT_TRUE(shows("照一照"));
    shot("HdPage");
    press("ok");
    EXPECT_EQ(toast(), "本课没有学习任何汉字哦");

    press("up right down");
    EXPECT_TRUE(shows("等级匹配度"));
    shot("YdPage");
    // The second right falls into the slide started by the first and is lost, so the tabs have
    // moved by one and not by two.
    press("up right right", 100);
    wait(kPause);
    EXPECT_TRUE(shows("鸽")) << "a key during a slide is ignored";
    press("right down");
    EXPECT_TRUE(shows("无汉字内容"));

    press("up up");
    EXPECT_NE(FocusUtil::_target.get(), nullptr);
    press("left ok");
    EXPECT_EQ(scene(), "CourseMainScene");
}

TEST_F(LessonTest, AWordIsReadAndTurnedAndComesBackWhenTheFocusMovesOn) {
    logIn();
    openLesson(3, 0);
    openTab(Tab::Words);
    shot("CyPage");
    sounds();
    press("ok", 100);
    EXPECT_TRUE(heard("bytes"));
    EXPECT_TRUE(shows("dà"));
    // Long enough for the reading to end and the card to turn, which hides the syllable.
    wait(4000);
    EXPECT_FALSE(shows("dà")) << "the card shows its picture";

    press("right", 1000);
    EXPECT_TRUE(shows("shān"));
    // Moves away 100 ms into the reading. After the same 4 seconds the card now in focus must
    // still show its syllable.
    press("ok left", 100);
    wait(4000);
    EXPECT_TRUE(shows("shí")) << "a reading that was broken off turns nothing";
}

TEST_F(LessonTest, AWordsPictureIsReadyBeforeTheFocusReachesIt) {
    logIn();
    openLesson(3, 0);
    openTab(Tab::Words);
    // Whether each card on the screen, from the left, has its picture.
    const auto ready = [] {
        // Pairs each card's horizontal position with its state and sorts by it, because drawing
        // order need not run from left to right.
        std::vector<std::pair<double, bool>> cards;
        Display::root().forEachDrawn([&](const Element& element, const Matrix& matrix, const QRectF&) {
            if (const auto* card = dynamic_cast<const CyCard*>(&element))
                cards.emplace_back(matrix.tx, card->hasPicture());
        });
        std::ranges::sort(cards);
        std::vector<bool> pictures;
        for (const auto& [x, picture] : cards)
            pictures.push_back(picture);
        return pictures;
    };
    wait(kPause);
    EXPECT_THAT(ready(), ElementsAre(true, true));
    press("right", kPause);
    // The step to the right brings a third card onto the screen, and it must have its picture
    // already.
    EXPECT_THAT(ready(), ElementsAre(true, true, true));
}

TEST_F(LessonTest, WordItemsMayCarryTheirSyllables) {
    // The option has to be set before the first driver() call, which this test makes itself
    // because it never logs in.
    options.bare = true;
    driver();
    // Splitting at # gives two empty items, which are dropped, and three words. The double blank
    // between jiǎ and yǐ adds no empty syllable.
    const QList<CyInfo> words = CyPage::wordsOf("#甲乙|jiǎ  yǐ##丙|bǐng|x#丁|");
    ASSERT_EQ(words.size(), 3);
    EXPECT_THAT(words[0].cyPys(), ElementsAre("jiǎ", "yǐ"));
    // With two bars the item does not fit word|syllables, so all of it is kept as the word. A bar
    // with nothing behind it is cut off and leaves no syllables.
    EXPECT_EQ(words[1]._cy, "丙|bǐng|x");
    EXPECT_EQ(words[2]._cy, "丁");
    EXPECT_TRUE(words[2].cyPys().isEmpty());
}

TEST_F(LessonTest, ALessonOfOddAndUnknownThingsShowsPromptsAndPlainText) {
    // Every field is odd in its own way: markup and great length in the name, an unknown character
    // beside a letter, a number followed by a comma, separators only, and an overlong word. Markup
    // must appear as plain text.
    openMadeUp({._name = "<b>" + QString(60, u'长'),
                ._hzKsInfo = "龘A",
                ._ydKsInfo = "987654,#",
                ._pyKsInfo = ",#,",
                ._cyKsInfo = "一个非常非常长的词语#龘",
                ._type = 7});
    EXPECT_TRUE(shows("<b>长"));
    shot("OddLesson");
    press("ok right ok", 5000);
    press("right");
    EXPECT_TRUE(shows("A"));
    press("right right");
    EXPECT_TRUE(shows("无拼音内容"));
    EXPECT_THAT(focusShown(), ElementsAre("page")) << "the empty page has the keys, and shows it";
    press("ok down");
    // Keys on an empty page must not lose the focus. It returns to the tabs only with up.
    EXPECT_THAT(focusShown(), ElementsAre("page"));
    press("up");
    EXPECT_THAT(focusShown(), ElementsAre("tabs"));
    press("right right");
    EXPECT_TRUE(shows("无阅读内容"));
    press("back");
    EXPECT_EQ(scene(), "MainScene");
}
