#include "frame/utils/CommUtil.h"
#include "frame/utils/Stack.h"
#include "frame/utils/TimeUtil.h"
#include "frame/utils/Utils.h"
#include "pinyin/utils/PyUtil.h"
#include "support/PlatformTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

class UtilitiesTest : public PlatformTest {};

TEST_F(UtilitiesTest, TextsAreSplitAndStripped) {
    EXPECT_THAT(CommUtil::spliteString("a#b## #c#", "#"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(CommUtil::spliteString("a#b", "#", true), ElementsAre("a"));
    EXPECT_THAT(CommUtil::spliteString("ab", "#", true), IsEmpty());
    EXPECT_THAT(CommUtil::spliteString("你好，世界|再见"), ElementsAre("你好世界再见"));
    EXPECT_EQ(CommUtil::replacePunctuation("《静夜思》it's/#?"), "静夜思it's?");
    EXPECT_EQ(CommUtil::replaceYWPunctuation("it's/#。"), "its/#。");
    EXPECT_EQ(CommUtil::replaceString("a\r\r\n\r\n", "\r\n", "\n"), "a\n\n");
    EXPECT_EQ(CommUtil::replaceString("aa", "a", "ba"), "aa");
}

TEST_F(UtilitiesTest, DatesRollOverWhenRead) {
    for (const auto& [text, date] : {std::pair{"2017-04-05", "2017-04-05"},
                                     {"2017-03-00", "2017-02-28"},
                                     {"2017-13-01", "2018-01-01"},
                                     {"2017-04-05 10:00", "2017-03-31"}})
        EXPECT_EQ(TimeUtil::getTime(TimeUtil::timeStringToDate(text).date()), date);
}

TEST_F(UtilitiesTest, ShufflesKeepEveryEntry) {
    const QList<int> ordered{1, 2, 3, 4, 5, 6, 7, 8};
    QList<int> source = ordered;
    for (const QList<int>& shuffled : {Utils::randomOrder(source), CommUtil::randomArray(source)}) {
        EXPECT_NE(shuffled, ordered);
        EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(ordered));
    }
    EXPECT_THAT(source, IsEmpty());
}

TEST_F(UtilitiesTest, TheStackIsLastInFirstOut) {
    Stack<int> stack;
    stack.push(1);
    stack.push(2);
    EXPECT_EQ(stack.empty(), 2);
    EXPECT_EQ(stack.pop(), 2);
    EXPECT_EQ(stack.pop(), 1);
    EXPECT_EQ(stack.pop(), std::nullopt);
}

TEST_F(UtilitiesTest, SyllablesNameTheirRecordings) {
    for (const auto& [marked, name] : {std::pair{"mā", "ma1"},
                                       {"lǜ", "lv4"},
                                       {"nüè", "nve4"},
                                       {"zhuǎng", "zhuang3"},
                                       {"de", "de"},
                                       {"", ""}})
        EXPECT_EQ(PyUtil::toPyToneOfNum(marked), name);
}
