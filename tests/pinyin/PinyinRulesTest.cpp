/*
 * Checks the rules behind the pinyin lessons: moving through tables and menus, breaking syllables
 * into parts, and choosing characters, videos and strokes. The cursor tests need no display. The
 * others run with the bare player, because they use its dictionary, its sounds or its visible
 * texts. The writing view is followed by the names of the sounds it plays, in their order.
 */
#include "dataserver/model/HzModel.h"
#include "pinyin/app/PyBanduStudyScene.h"
#include "pinyin/app/PyExtraScene.h"
#include "pinyin/app/PyTableScene.h"
#include "pinyin/app/PyVideoScene.h"
#include "pinyin/ui/PyWriteView.h"
#include "pinyin/utils/PyTables.h"
#include "support/BarePlayerTest.h"

#include <QRegularExpression>

using enum Key;
using PyTables::pyTable;
using testing::ElementsAre;

TEST(PinyinTable, TheCursorWrapsAndStepsOverTheEmptyCell) {
    // "ei" lies below "ch" and "a" after "w", each with the empty cell between them. Left from the
    // first cell and down from the last row wrap around, while up from the first row leaves the
    // table, shown here as "exit".
    const std::tuple<QString, Key, QString> moves[] = {
        {"a", Left, "w"},    {"w", Right, "a"},    {"ei", Up, "ch"},    {"ch", Down, "ei"},
        {"b", Left, "ying"}, {"ying", Right, "b"}, {"yuan", Down, "d"}, {"f", Up, "exit"}};
    for (const auto& [from, key, to] : moves) {
        const auto cell = PyTableScene::neighbourOf(pyTable.indexOf(from), key);
        EXPECT_EQ(cell ? pyTable[*cell] : "exit", to) << from.toStdString();
    }
}

TEST(PartnerCursor, WalksTheRowsOfAMenuWithoutMedials) {
    // Twelve partners make a row of nine and a row of three. Down from 4 would be 13 and stops at
    // the last one, 11; down from 10 wraps to 1 in the same column. Up from 4 stays, as the last
    // row has nothing in that column. The index -1 means that nothing is selected yet.
    const std::tuple<int, Key, int> moves[] = {{4, Down, 11}, {4, Up, 4},     {10, Down, 1},  {1, Up, 10},
                                               {0, Left, 11}, {11, Right, 0}, {-1, Left, 11}, {-1, Up, 8}};
    for (const auto& [from, key, to] : moves) {
        PartnerCursor cursor{.partners = 12, ._menuIndex = from};
        EXPECT_TRUE(cursor.move(key));
        EXPECT_EQ(cursor._menuIndex, to) << from;
    }
    // A menu without partners has nowhere to go, and move() says so.
    EXPECT_FALSE(PartnerCursor().move(Down));
}

TEST(PartnerCursor, EntersTheMedialsOnTheirSideAndReturnsToAPartnerThatExists) {
    PartnerCursor initial{.partners = 12, .medials = 2, ._menuIndex = 7};
    // Beside medials the rows are seven long, so 7 starts the second row and one step left enters
    // the medials.
    initial.move(Left);
    EXPECT_TRUE(initial._menuJm);
    // There is nothing beyond the medials on that side, so the move is refused.
    EXPECT_FALSE(initial.move(Left));
    initial.move(Up);
    EXPECT_EQ(initial._menuJmIndex, 1);
    // The partners may change while the cursor is among the medials. On return the old index 7 no
    // longer exists, and the last of the three, 2, is taken.
    initial.partners = 3;
    initial.move(Right);
    EXPECT_FALSE(initial._menuJm);
    EXPECT_EQ(initial._menuIndex, 2);

    // With the medials on the right, 6 ends the first row and 9 the shorter second one; 5 still
    // has a neighbour.
    for (const int from : {5, 6, 9}) {
        PartnerCursor final{.partners = 10, .medials = 1, .towardsMedials = Right, ._menuIndex = from};
        final.move(Right);
        EXPECT_EQ(final._menuJm, from != 5);
    }
}

class PinyinRulesTest : public BarePlayerTest {
protected:
    static PyExtraInfo row(const QString& py) { return HzModel::getPyExtraByPy(py).value(); }

    // Leaves the bare name of each sound. Every reading lists only what was played since the one
    // before.
    QStringList strokeSounds() { return sounds().replaceInStrings(QRegularExpression(R"(.*/|\.mp3)"), ""); }
};

TEST_F(PinyinRulesTest, ASyllableIsBrokenDownAndSpelledOutByItsKind) {
    // After j a written u is the sound ü, so "juān" has ü as its medial. A syllable read as a
    // whole, or a final by itself, is one part and is not spelled out.
    const std::tuple<QString, QString, QString> syllables[] = {{"bā", "b a", "b=a=bā"},
                                                               {"guā", "g u a", "g=u=a=guā"},
                                                               {"juān", "j ü an", "j=ü=an=juān"},
                                                               {"yuè", "yue", "yuè"},
                                                               {"ài", "ai", "ài"}};
    for (const auto& [py, parts, spelling] : syllables) {
        EXPECT_EQ(PyBanduStudyScene::partsOf(row(py)).join(' '), parts);
        // The spelling carries markup, which is removed to compare the plain text.
        EXPECT_EQ(PyCardGroup::spellingOf(row(py)).remove(QRegularExpression("<[^>]*>")), spelling);
    }
}

TEST_F(PinyinRulesTest, TaughtCharactersFollowTheGivenOneHoweverLateTheyStand) {
    const QStringList all = Global::_data->getHzByPinyin("shì");
    // More than twelve characters are needed so that the last one lies beyond the ten that the
    // strip holds.
    ASSERT_GT(all.size(), 12);
    Global::_userInfo->_studyedBuf = all[3] + all.last();
    const QStringList strip = PyBanduStudyScene::charactersOf("shì", all[1]);
    EXPECT_EQ(strip.size(), 10);
    // The given character leads, then the taught ones from the latest back, and then the rest in
    // dictionary order without those already placed.
    EXPECT_THAT(strip.first(5), ElementsAre(all[1], all.last(), all[3], all[0], all[2]));
}

TEST_F(PinyinRulesTest, ThePronunciationModeAndTheGroupChooseTheVideo) {
    // Whole syllables share one video per group, named after its members. Where a video exists in
    // two versions, mode 1 takes the second and modes 0 and 2 the first; the group of "yue" has
    // only one.
    const std::tuple<QString, int, QString> videos[] = {{"ü", 0, "v"},
                                                        {"o", 0, "o_1"},
                                                        {"o", 1, "o_2"},
                                                        {"o", 2, "o_1"},
                                                        {"yu", 0, "yi,wu,yu"},
                                                        {"yuan", 1, "yin,yuan,ying_2"},
                                                        {"yue", 1, "ye,yue,yun"},
                                                        {"yuan", 2, "yin,yuan,ying_1"},
                                                        {"zhi", 0, "zhi,chi,shi,ri,zi,ci,si"}};
    for (const auto& [py, mode, name] : videos) {
        Global::setSpeakMode(mode);
        EXPECT_EQ(PyVideoScene::videoNameOf(py), name);
    }
}

TEST_F(PinyinRulesTest, TheToneMarkStandsOverItsVowelAndReplacesTheDotOfAnI) {
    const std::tuple<QString, QString> finals[] = {{"ai", "PwWrite_a"},
                                                   {"ui", "PwWrite_i2"},
                                                   {"iu", "PwWrite_u"},
                                                   {"üe", "PwWrite_e"},
                                                   {"ün", "PwWrite_v"}};
    for (const auto& [py, vowelClip] : finals) {
        const auto view = make<PyWriteView>(py);
        // The view starts without a tone, so four steps lead through tones 1 to 4.
        for (int tone = 1; tone <= 4; ++tone) {
            view->nextTone();
            const Element* vowel = view->child(vowelClip);
            const Element* mark = view->child("PwTone" + QString::number(tone));
            ASSERT_TRUE(vowel && mark) << py.toStdString();
            // The mark's clip is not exactly symmetrical in each tone, so its centre may be up to
            // 7 pixels off.
            EXPECT_NEAR(mark->boundsInParent().center().x(), vowel->boundsInParent().center().x(), 7);
            // Upward is negative: the mark over "ün" ends highest, at -32, and the one over "ui"
            // at -16, above the usual -12.
            EXPECT_EQ(mark->boundsInParent().bottom(), py == "ui" ? -16 : py == "ün" ? -32 : -12);
        }
    }
}

TEST_F(PinyinRulesTest, TheStrokesOfAFinalAreNamedInTurn) {
    const auto view = make<PyWriteView>("ui");
    // Nothing has been played yet, so there is nothing to repeat.
    view->replayPlay();
    EXPECT_FALSE(view->isPlaying());
    view->playAll();
    wait(10'000);
    EXPECT_THAT(strokeSounds(), ElementsAre("u1", "u2", "i1", "i2"));

    // Going back from no tone arrives at the fourth. Its mark replaces the dot of the i, so
    // "tone4" is heard in place of "i2".
    view->prevTone();
    view->playAll();
    // A request for the next stroke while all are being played does not disturb the sequence.
    view->nextPlay();
    wait(10'000);
    EXPECT_THAT(strokeSounds(), ElementsAre("u1", "u2", "i1", "tone4"));
    // Repeats the last stroke, the tone mark; the next one after it wraps to the first.
    view->replayPlay();
    wait(2000);
    view->nextPlay();
    wait(5000);
    EXPECT_THAT(strokeSounds(), ElementsAre("tone4", "u1"));

    // "iang" has no row of its own.
    const auto spelled = make<PyWriteView>("iang");
    spelled->playAll();
    wait(20'000);
    // The strokes are put together letter by letter instead.
    EXPECT_THAT(strokeSounds(), ElementsAre("i1", "i2", "a1", "a2", "n1", "n2", "g1", "g2"));
}

TEST_F(PinyinRulesTest, TheMenusHaveRoomForEveryPartner) {
    for (const QString& py : PyTables::SMTable + PyTables::YMTable) {
        const auto scene = make<PyExtraScene>(py);
        scene->startScene();
        wait(100);
        const QStringList shown = driver().texts();
        // Each entry is looked up both as an initial and as a final, so the loop need not know
        // which it is.
        for (const QString& partner : HzModel::getYmBySm(py) + HzModel::getSmByYm(py))
            EXPECT_TRUE(partner.isEmpty() || shown.contains(partner)) << (py + '+' + partner).toStdString();
        // At least one visible text must carry a tone mark, so a page showing bare parts alone
        // would fail.
        EXPECT_FALSE(shown.filter(QRegularExpression("[āáǎàōóǒòēéěèīíǐìūúǔùǖǘǚǜ]")).isEmpty())
            << py.toStdString();
        // Ends the scene before the next one starts, since the texts are read from the whole
        // display.
        scene->endScene();
    }
}
