/*
 * Answers fill-in questions about sentences, once with characters and once with pinyin left out.
 * FillInTest finds a right or wrong option by trying it on a copy of the current question, then
 * walks the focus there with arrow keys. It tracks the focused option itself, so a test has to
 * enter the options at the first one and move among them only through choose(). The remaining
 * tests cover walking between sentences, the spacing of blanks and texts that yield no question.
 */
#include "platform/display/Display.h"
#include "platform/text/TextField.h"
#include "practice/app/HzTest1Scene.h"
#include "practice/app/PyTest1Scene.h"
#include "support/Walks.h"

class FillInTest : public WalkTest {
protected:
    static const FillInQuestion& question() { return BaseScene::getScene<FillInScene>()->question(); }

    /// The first option that would be judged so.
    static int option(bool right) {
        // Each try answers a fresh copy, so the question on the screen is untouched. With the
        // right option at 0, asking for a wrong one gives 1. If nothing before the last option
        // fits, the last is returned untried.
        int index = 0;
        while (index < FillInQuestion::kOptions - 1 && FillInQuestion(question()).answer(index) != right)
            ++index;
        return index;
    }

    void choose(int index) {
        // Moves only to the right and wraps around. Adding the number of options keeps the
        // difference from being negative: with four options, going from 3 to 1 takes (1 - 3 + 4) %
        // 4 = 2 steps.
        press(QString("right ").repeated((index - _focused + FillInQuestion::kOptions) %
                                         FillInQuestion::kOptions),
              100);
        _focused = index;
        // Drops the sounds of the moves, so that the caller hears only the verdict.
        sounds();
        press("ok", 400);
    }

    void openHzTest(const QStringList& lines) {
        logIn();
        make<HzTest1Scene>(lines)->startScene();
        until("HzTest1Scene");
    }

private:
    int _focused = 0;
};

class BothFillInTests : public FillInTest, public testing::WithParamInterface<bool> {};

// Bool() yields false and true, and the lambda turns them into readable test names.
INSTANTIATE_TEST_SUITE_P(, BothFillInTests, testing::Bool(),
                         [](const auto& pinyin) { return pinyin.param ? "Pinyin" : "Characters"; });

TEST_P(BothFillInTests, ALineOfARhymeIsAnsweredWronglyAndRightlyAndTheNextFollows) {
    const QString name = GetParam() ? "PyTest1Scene" : "HzTest1Scene";
    logIn();
    // This switch decides which of the two test scenes the rhyme leads to, so it is set before the
    // rhyme opens.
    Global::setPyOnOffMode(GetParam());
    openLesson(1, 3);
    press("ok");
    until("VideoScene");
    wait(9000);
    press("left");
    until(name);
    // Keeps a copy, since question() refers to whatever the scene holds at the time of the call.
    const QString sentence = question().sentence();
    EXPECT_TRUE(shows(GetParam() ? "\u00A0" : "__"));

    press("down");
    shot(name + "-options");
    choose(option(false));
    wait(2000);
    EXPECT_THAT(sounds(),
                testing::Contains(testing::Truly([](const QString& s) { return s.contains("hd/false"); })));
    // The wrong answer before left its blank open, so every blank still needs one right answer.
    // The option is worked out anew each time because the next blank asks for something else.
    for (size_t blank = 0; blank < question().blanks().size(); ++blank) {
        choose(option(true));
        EXPECT_TRUE(heard("hd/true"));
    }
    shot(name + "-filled");
    EXPECT_FALSE(shows(GetParam() ? "\u00A0" : "__"));

    // With no blank open, an answer is neither right nor wrong.
    press("left ok", 100);
    // Each() rejects any other sound, so neither verdict may be among them.
    EXPECT_THAT(sounds(), testing::Each("data/sound/effect/torchOpen.mp3"));
    wait(3000);
    EXPECT_NE(question().sentence(), sentence);
    EXPECT_TRUE(shows("按下键，选答案"));
    press("back");
    EXPECT_EQ(scene(), "VideoScene");
}

TEST_F(FillInTest, TheArrowsWalkTheSentencesAndTellOfTheEnds) {
    openHzTest({"小鸟飞", "短", "哈哈哈。", "<u>大山</u>高"});
    press("left");
    EXPECT_EQ(toast(), "已经是第一道题了");
    // "短" gives no question and is skipped, so one step leads from the first sentence to "哈哈哈。".
    press("right");
    wait(5000);
    press("down");
    EXPECT_EQ(toast(), "此文本没有出题");
    EXPECT_TRUE(shows("哈哈哈。"));

    press("right right");
    EXPECT_EQ(toast(), "已经是最后一道题了，按向右键重新答题");
    EXPECT_TRUE(shows("</u>"));
    press("left");
    EXPECT_TRUE(shows("</u>"));
    press("right right up right ok down");
    EXPECT_EQ(question().sentence(), "小鸟飞");

    // A sentence that the teacher turns to stays, although the one before was completed.
    press("down");
    choose(option(true));
    press("up right right", 100);
    // Waits longer than the 3 seconds after which a completed sentence moves on in the test above,
    // so a late turn would show.
    wait(4000);
    EXPECT_TRUE(shows("</u>"));
}

TEST_F(FillInTest, TwoBlanksSideBySideStandApart) {
    logIn();
    // Only the two characters side by side are taught, so they are the blanks.
    Global::_userInfo->_studyedBuf = "小朋";
    make<HzTest1Scene>(QStringList{"还会拉着小朋友"})->startScene();
    until("HzTest1Scene");
    // The spacing can be measured only if both characters became blanks.
    ASSERT_EQ(question().blanks().size(), 2);
    const TextField* field = nullptr;
    Display::root().forEachDrawn([&](const Element& element, const Matrix&, const QRectF&) {
        if (const auto* text = dynamic_cast<const TextField*>(&element); text && text->text().contains("__"))
            field = text;
    });
    ASSERT_NE(field, nullptr);
    // The space from one underscore to the next, within a blank and from the first blank to the second.
    const QString& text = field->text();
    // Measures from the right edge of one underscore to the left edge of the next, across whatever
    // stands between them.
    const auto spaceAfter = [&](qsizetype index) {
        const qsizetype next = text.indexOf('_', index + 1);
        return field->characterBox(next)->left() - field->characterBox(index)->right();
    };
    const qsizetype first = text.indexOf("__");
    // Starts behind the first pair, so that its second underscore cannot count as the start of
    // another blank.
    const qsizetype second = text.indexOf("__", first + 2);
    ASSERT_GT(second, first);
    // The gap between blanks must exceed the one inside a blank by a third of the font size: at
    // size 36, by more than 12.
    EXPECT_GT(spaceAfter(first + 1), spaceAfter(first) + field->format().size / 3.0) << text.toStdString();
}

TEST_F(FillInTest, ATextWithoutSentencesEndsWithItsMessage) {
    logIn();
    make<HzTest1Scene>(QStringList{"好。"})->startScene();
    EXPECT_EQ(toast(), "此内容暂时没有测试题哦");
    make<PyTest1Scene>(QStringList())->startScene();
    EXPECT_EQ(toast(), "这里没有测试题哦");
    EXPECT_EQ(scene(), "MainScene");
}
