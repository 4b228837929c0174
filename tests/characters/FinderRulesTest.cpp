/*
 * Checks the rules of the pinyin finder: which finals go with an initial, how a chosen initial,
 * final and tone are spelled, and where a key leads from a place on the board. The first two look
 * things up in Global::_data and therefore run on the player's fixture. The moves are worked out
 * from their arguments alone and need no player.
 */
#include "characters/utils/FinderRules.h"

#include "frame/ui/Global.h"
#include "support/BarePlayerTest.h"

namespace {

using namespace FinderRules;
using FinderRulesTest = BarePlayerTest;

TEST_F(FinderRulesTest, OffersTheFinalsThatCanFollowAnInitial) {
    const std::pair<const char*, const char*> cases[] = {
        {"j", "i ü iu ie üe in ün ing ia iao ian üan iang iong"},
        {"y", "a o e i ü ao ou üe an in ün ang ing ong üan"},
        {"f", "a o u ei ou an en ang eng"},
        {"z", "a e i u ai ei ui ao ou an en un ang eng ong uo uan"},
    };
    for (const auto& [initial, expected] : cases) {
        QStringList offered = finals();
        const QStringList syllables = Global::_data->getpyGroupByPy(initial);
        // Removing keeps the order, so the expected lists must name the finals in the order of
        // finals().
        offered.removeIf(
            [&, initial = initial](const QString& final) { return !combines(initial, final, syllables); });
        EXPECT_EQ(offered.join(' ').toStdString(), expected);
    }
}

TEST_F(FinderRulesTest, SpellsAChoiceAsTheDictionaryDoes) {
    struct Case {
        const char *initial, *final;
        int tone;
        const char* pinyin;
    };
    // After j the dots of ü are dropped, while after l and n they stay, because lu and lü are
    // different syllables. A choice that makes no syllable gives an empty text.
    for (const Case c : {Case{"j", "üe", 2, "jué"},
                         {"l", "ü", 3, "lǚ"},
                         {"l", "u", 3, "lǔ"},
                         {"n", "üe", 4, "nüè"},
                         {"j", "ü", 1, "jū"},
                         {"", "er", 2, "ér"},
                         {"", "ü", 2, ""}})
        EXPECT_EQ(Global::_data->getPinyinByPy(numbered(c.initial, c.final, c.tone)).toStdString(), c.pinyin);
}

TEST(FinderMovesTest, LeadsFromRowToRow) {
    using enum Row;
    struct Case {
        Place from;
        Key key;
        int characters;
        Place to;
    };
    // Initials and finals stand twelve to a line, and a move down that finds no place below ends
    // on the last one: 11 + 12 = 23 becomes 22. The row of characters is skipped while it is
    // empty; otherwise it is entered at the last argument of move, here 2.
    const Case cases[] = {
        {{shengmu, 11}, Key::Right, 0, {shengmu, 12}}, {{shengmu, 22}, Key::Right, 0, {shengmu, 22}},
        {{shengmu, 5}, Key::Up, 0, {shengdiao, 0}},    {{shengmu, 5}, Key::Up, 9, {hanzi, 2}},
        {{shengmu, 11}, Key::Down, 0, {shengmu, 22}},  {{shengmu, 15}, Key::Down, 0, {yunmu, 3}},
        {{yunmu, 11}, Key::Up, 0, {shengmu, 22}},      {{yunmu, 23}, Key::Down, 0, {yunmu, 34}},
        {{yunmu, 24}, Key::Down, 0, {shengdiao, 0}},   {{shengdiao, 1}, Key::Up, 0, {yunmu, 34}},
        {{shengdiao, 3}, Key::Down, 0, {shengmu, 0}},  {{shengdiao, 3}, Key::Down, 9, {hanzi, 2}},
        {{hanzi, 8}, Key::Right, 9, {hanzi, 8}},       {{hanzi, 0}, Key::Left, 9, {hanzi, 0}},
        {{hanzi, 13}, Key::Up, 20, {shengdiao, 0}},    {{hanzi, 4}, Key::Down, 9, {shengmu, 0}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(move(c.from, c.key, c.characters, 2) == c.to) << "case " << &c - cases;
}

} // namespace
