/*
 * Checks the language rules behind the content with tables of Chinese words. Syllables are split
 * and spelled, tones are changed as they are spoken, syllables are blended for teaching, and the
 * marks on 一, 不 and 儿 are compared with school usage. The last two tests ask which reading a
 * character has within a word.
 */
#include "BuiltContent.h"
#include "language/Dictionary.h"
#include "language/OpenData.h"
#include "sound/Script.h"

#include <gmock/gmock.h>

using namespace content;

TEST(Syllable, IsSpelledAndSplitAsAtSchool) {
    struct Case {
        QString marked, digitForm, initial, medial, final;
    };
    // The digit form writes ü as v and gives the neutral tone no digit. A final includes its
    // medial, as in zh, u, uang, whereas iu and ui count as having none. After j and q a written u
    // is read as ü.
    const Case cases[] = {
        {"hǎo", "hao3", "h", "", "ao"},     {"liú", "liu2", "l", "", "iu"},
        {"guì", "gui4", "g", "", "ui"},     {"lüè", "lve4", "l", "", "üe"},
        {"nǚ", "nv3", "n", "", "ü"},        {"qún", "qun2", "q", "", "ün"},
        {"juān", "juan1", "j", "ü", "üan"}, {"zhuàng", "zhuang4", "zh", "u", "uang"},
        {"ér", "er2", "", "", "er"},        {"de", "de", "d", "", "e"},
    };
    for (const Case& expected : cases) {
        const Syllable syllable = Syllable::parse(expected.marked);
        EXPECT_EQ(Syllable::parse(expected.digitForm).marked(), expected.marked);
        EXPECT_EQ(syllable.digitForm(), expected.digitForm);
        EXPECT_EQ((QStringList{syllable.initial(), syllable.medial(), syllable.final()}),
                  (QStringList{expected.initial, expected.medial, expected.final}));
    }
}

TEST(Script, ChangesTonesAsMandarinDoes) {
    // The pinyin gives each character its own tone, and the result is the tone that is spoken,
    // with 0 for neutral. 一 becomes 2 before a fourth tone and 4 before the others, but keeps 1 in
    // ordinals, in counting and at the end. Between two equal words it is neutral.
    const std::tuple<QString, QString, QList<int>> cases[] = {
        {"你好", "nǐ hǎo", {2, 3}},          {"姐姐", "jiě jie", {3, 0}},
        {"不要", "bù yào", {2, 4}},          {"不好", "bù hǎo", {4, 3}},
        {"一个", "yī gè", {2, 4}},           {"一起", "yī qǐ", {4, 3}},
        {"第一天", "dì yī tiān", {4, 1, 1}}, {"一二三", "yī èr sān", {1, 4, 1}},
        {"万一", "wàn yī", {4, 1}},          {"看一看", "kàn yī kàn", {4, 0, 4}},
        {"好不好", "hǎo bù hǎo", {3, 0, 3}}, {"一闪一闪", "yī shǎn yī shǎn", {4, 3, 4, 3}},
    };
    for (const auto& [text, pinyin, tones] : cases)
        EXPECT_EQ(spokenTones(text, pinyin.split(' ')), tones) << text.toStdString();
}

TEST(Script, BlendsFromTheSoundsThatTeachersUse) {
    // A syllable with a medial is built from three sounds and then said whole; without one, two
    // sounds are enough. With no initial there is nothing to blend, so yuan and ai are said once.
    // FinalO chooses between o and wo for the final of bo.
    const std::tuple<QString, FinalO, QString> cases[] = {
        {"guā", FinalO::Pure, "ge wu a gua"},
        {"juān", FinalO::Pure, "ji yu an juan"},
        {"shuǐ", FinalO::Pure, "shi wei shui"},
        {"bō", FinalO::Pure, "bo o bo"},
        {"bō", FinalO::Gliding, "bo wo bo"},
        {"yuán", FinalO::Pure, "yuan"},
        {"ài", FinalO::Pure, "ai"},
    };
    for (const auto& [syllable, finalO, expected] : cases) {
        QStringList sounds;
        for (const Utterance& utterance : blendOf(Syllable::parse(syllable), finalO))
            sounds << utterance.letters;
        EXPECT_EQ(sounds.join(' '), expected);
    }
}

TEST(Script, KnowsHowSchoolBooksMarkYiAndBu) {
    // Here the pinyin itself already carries the changed tone. A 一 that ends a phrase or counts
    // keeps its first tone, even with a fourth tone two syllables on, as in 一和二.
    const std::pair<QString, QString> right[] = {
        {"一个", "yí gè"},
        {"一起", "yì qǐ"},
        {"不怕", "bú pà"},
        {"不好", "bù hǎo"},
        {"看一看", "kàn yi kàn"},
        {"第一", "dì yī"},
        {"十一月", "shí yī yuè"},
        {"一和二", "yī hé èr"},
        {"对不起", "duì bu qǐ"},
        {"说一句，一", "shuō yí jù yī"},
        {"月儿弯弯", "yuè ér wān wān"},
        {"儿童", "ér tóng"},
    };
    for (const auto& [text, pinyin] : right)
        EXPECT_EQ(toneChangeFault(Phrase::checked(text, pinyin)), "") << text.toStdString();

    // The message quotes the character with its neighbours, so 大家一起 is shortened to 家一起.
    const std::tuple<QString, QString, QString> wrong[] = {
        {"一个", "yī gè", "一 in \"一个\" is marked yí at school, not yī"},
        {"大家一起", "dà jiā yí qǐ", "一 in \"家一起\" is marked yì at school, not yí"},
        {"它不怕", "tā bù pà", "不 in \"它不怕\" is marked bú at school, not bù"},
        {"看一看", "kàn yī kàn", "一 in \"看一看\" is marked yi at school, not yī"},
        {"第一名", "dì yì míng", "一 in \"第一名\" is marked yī at school, not yì"},
        {"花儿开", "huā er kāi", "儿 in \"花儿\" is marked ér at school, not er"},
    };
    for (const auto& [text, pinyin, fault] : wrong)
        EXPECT_EQ(toneChangeFault(Phrase::checked(text, pinyin)), fault) << text.toStdString();
}

TEST(Dictionary, ShowsAWordOnlyForTheReadingThatItAlwaysHas) {
    const QList<QStringList> haoChi{{"hǎo", "chī"}, {"hào", "chī"}};
    const QList<QStringList> dongXi{{"dōng", "xi"}, {"dōng", "xī"}};
    const QList<QStringList> baiBai{{"bài", "bai"}, {"bái", "bái"}};
    // Both readings of 好吃 are listed, so neither hǎo nor hào is certain for 好, while 吃 is chī in
    // both. A neutral tone in one listing does not contradict xī in the other. A word without
    // listed readings proves nothing and gives false.
    const std::tuple<QString, QList<QStringList>, QChar, QString, bool> cases[] = {
        {"好吃", haoChi, u'好', "hào", false}, {"好吃", haoChi, u'好', "hǎo", false},
        {"好吃", haoChi, u'吃', "chī", true},  {"东西", dongXi, u'西', "xī", true},
        {"拜拜", baiBai, u'拜', "bái", false}, {"拜拜", {{"bài", "bai"}}, u'拜', "bài", true},
        {"小手", {}, u'手', "shǒu", false},
    };
    for (const auto& [word, readings, character, syllable, reads] : cases)
        EXPECT_EQ(readsAs(word, readings, character, syllable), reads) << word.toStdString();
}

TEST(Dictionary, KnowsHowTheMainlandReadsAWord) {
    // Listed words, and the usual reading of a character in a word that is not listed.
    const std::tuple<QString, qsizetype, QString> cases[] = {
        {"银行", 1, "háng"}, {"长大", 0, "zhǎng"}, {"丝柏", 1, "bǎi"}, {"车驾", 0, "chē"}, {"车驾", 5, ""},
    };
    for (const auto& [word, index, reading] : cases)
        EXPECT_EQ(mainlandReading(word, index), reading) << word.toStdString();
}
