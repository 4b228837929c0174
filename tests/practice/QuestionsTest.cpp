/*
 * Checks how the practice scenes build their questions: the options offered, the places of the
 * blanks, the judging of answers, the share of ink scratched away and the cutting of texts into
 * clauses. Where the dealing is random, a test draws many times and checks what must hold for
 * every draw; elsewhere it compares exact results. The question objects are mostly used directly,
 * without playing through a scene.
 */
#include "dataserver/model/HzModel.h"
#include "pinyin/utils/MediaPyUtil.h"
#include "practice/app/HzTest1Scene.h"
#include "practice/app/game/CycGameScene.h"
#include "practice/app/game/YyyGameScene.h"
#include "support/BarePlayerTest.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

constexpr int kDraws = 50;

// Takes the place of the pinyin lookup, so that the options are the characters themselves and each
// has a different label.
QString itself(QChar character) {
    return character;
}

QList<qsizetype> positions(const FillInQuestion& question) {
    QList<qsizetype> all;
    for (const auto& blank : question.blanks())
        all << blank.position;
    return all;
}

} // namespace

using QuestionsTest = BarePlayerTest;

TEST_F(QuestionsTest, TheMosaicHasItsCharacterOnceAmongFillersOrOthersOfTheList) {
    // The list of six entries may get only fillers, and the list of seven only its own characters.
    // The third also has seven entries but just one other character, so at least two of its three
    // wrong options must be fillers.
    const struct {
        QString list, others;
    } cases[] = {{"山一二三四五", "老鼠龙舟谷虎王推开杏子"},
                 {"山一二三四五六", "一二三四五六"},
                 {"山山山山山山一", "一老鼠龙舟谷虎王推开杏子"}};
    for (const auto& each : cases) {
        for (int draw = 0; draw < kDraws; ++draw) {
            QStringList options = CycGameScene::optionsFor("山", Activity::listOf(each.list), 4);
            ASSERT_EQ(options.removeDuplicates(), 0);
            ASSERT_EQ(options.removeAll("山"), 1);
            ASSERT_EQ(options.size(), 3);
            for (const QString& other : options)
                ASSERT_TRUE(each.others.contains(other)) << each.list.toStdString();
        }
    }
}

TEST_F(QuestionsTest, AWordTestDealsThreeDistinctDistractorsOrIsUnusable) {
    for (int draw = 0; draw < kDraws; ++draw) {
        // Without the answer 山 and the second 乃, exactly 乃, 又 and 也 remain, the three that are
        // needed.
        const auto question = YyyGameScene::questionOf({"山", "大山", "山乃乃又山也"});
        ASSERT_TRUE(question);
        ASSERT_THAT(question->candidates, UnorderedElementsAre("山", "乃", "又", "也"));
        ASSERT_EQ(question->partner, "大");
        ASSERT_EQ(question->blankSlot, 1);
    }
    // When both characters of the word are the answer, the first one becomes the blank.
    EXPECT_EQ(YyyGameScene::questionOf({"星", "星星", "乃又也"})->blankSlot, 0);
    // Unusable in turn: only two wrong characters remain beside 山, the word has three characters,
    // and the word does not contain 山.
    for (const HzModel::HzTest& test :
         {HzModel::HzTest{"山", "大山", "山乃又"}, {"山", "大山羊", "乃又也"}, {"山", "大河", "乃又也"}})
        EXPECT_FALSE(YyyGameScene::questionOf(test));
}

TEST_F(QuestionsTest, OnlyScratchedInkCountsAndItMustBeMoreThanTheShare) {
    // Twenty dots, far enough apart to be scratched one by one.
    const auto picture = make<Bitmap>(200, 50);
    for (int dot = 0; dot < 20; ++dot)
        picture->setPixel(10 * dot, 0, 0xFF000000);
    Ink ink(*picture, 0);
    // Clears an empty part of the picture: the centre is 30 below the dots and the reach 25, so no
    // ink is counted.
    ink.uncover({180, 30}, 25);
    // Scratches each of the first 17 dots twice. Counted once each they make 17 of 20, exactly 85
    // percent, which is not yet more than the share; the dot at 190 makes it 90.
    for (int dot = 0; dot < 2 * 17; ++dot)
        ink.uncover(QPointF(10 * (dot / 2), 0), 3);
    EXPECT_FALSE(ink.uncoveredMoreThan(85));
    ink.uncover({190, 0}, 3);
    EXPECT_TRUE(ink.uncoveredMoreThan(85));
    // A picture without ink has nothing to uncover and never counts as done.
    EXPECT_FALSE(Ink(*make<Bitmap>(10, 10), 0).uncoveredMoreThan(85));
}

TEST_F(QuestionsTest, BlanksFallOnTaughtCharactersApartFromEachOther) {
    // Blanks may not touch. Of 四五六 at 3 to 5 only the outer two can serve, and where 二 at 1 stands
    // next to the blank at 0, its second occurrence at 7 is used.
    const struct {
        QString sentence, taught;
        QList<qsizetype> blanks;
    } cases[] = {
        {"一二三，四五六。", "五", {5}},      {"一二三四五六七", "二七", {1, 6}},
        {"一二三四五六七", "四五六", {3, 5}}, {"一二三四五六七二", "一二", {0, 7}},
        {"一二一二。", "一二", {}},           {"abcd", "一", {}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(positions({each.sentence, each.taught, itself}), each.blanks)
            << each.sentence.toStdString();

    for (int draw = 0; draw < kDraws; ++draw) {
        // The taught characters stand at 0 to 3, which leaves the pairs 0 and 2, 0 and 3, or 1 and
        // 3.
        const auto blanks = positions({"一二三四五六七", "一二三四", itself});
        ASSERT_EQ(blanks.size(), 2);
        ASSERT_GE(blanks[1] - blanks[0], 2);
        ASSERT_LE(blanks[1], 3);
        ASSERT_EQ(positions({"一二三四五六七", "", itself}).size(), 2);
    }
}

TEST_F(QuestionsTest, OptionsAreFourEvenFromALongSourceOfFewCharactersAndBlanksFillInOrder) {
    // Twelve characters but only two different ones, so the other two options have to come from
    // elsewhere.
    FillInQuestion question("一二三四五六七", QString("二七").repeated(6), itself);
    const QStringList options = question.options();
    EXPECT_EQ(QSet(options.begin(), options.end()).size(), 4);
    // 七 belongs to the second blank, so it is wrong while the first is open, and the wrong try
    // leaves that blank open.
    EXPECT_FALSE(question.answer(options.indexOf("七")));
    EXPECT_TRUE(question.answer(options.indexOf("二")));
    EXPECT_FALSE(question.answer(options.indexOf("二")));
    EXPECT_TRUE(question.answer(options.indexOf("七")));
    EXPECT_TRUE(question.isComplete());
}

TEST_F(QuestionsTest, EitherOfTwoOptionsWithTheOpenBlanksPinyinIsRight) {
    const auto pinyin = [](QChar hz) { return MediaPyUtil::getHzPy(hz); };
    const FillInQuestion question("木一二三四五目", "木目", pinyin);
    ASSERT_EQ(question.options().count("mù"), 2);
    // Answers on a fresh copy each time, because a right answer would move the question on to its
    // next blank.
    for (int option = 0; option < FillInQuestion::kOptions; ++option)
        EXPECT_EQ(FillInQuestion(question).answer(option), question.options()[option] == "mù");

    // When every reading is the same no wrong option can be found, so the list stays empty
    // although there is a blank.
    const FillInQuestion allAlike("一二三", "一", [](QChar) { return "a"; });
    EXPECT_EQ(allAlike.blanks().size(), 1);
    EXPECT_TRUE(allAlike.options().isEmpty());
}

TEST_F(QuestionsTest, AReadingIsCutIntoClausesAndShortOnesJoinTheNext) {
    // 春天 is short and joins 来了. 好 is short too, but nothing follows it in its own text, so it is
    // dropped and not carried into the next one.
    EXPECT_THAT(HzTest1Scene::clausesOf({"  春天，来了！小鸟 在唱歌;好", "花儿开了"}),
                ElementsAre("春天来了", "小鸟 在唱歌", "花儿开了"));
}
