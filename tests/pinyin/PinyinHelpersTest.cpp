/*
 * Checks the rules for writing tones, then the archive that supplies pinyin pictures and
 * recordings. Access to the archive goes through one shared instance, which has to be stopped
 * before a newly written archive is seen. The sound test counts how often the end of a recording
 * is reported.
 */
#include "dataserver/DataTest.h"

#include "dataserver/entry/PyExtraInfo.h"
#include "frame/ui/BaseScene.h"
#include "pinyin/utils/PyExtraDataUtil.h"
#include "pinyin/utils/PyTables.h"
#include "pinyin/utils/PyUtil.h"
#include "platform/io/Zip.h"
#include "support/Tone.h"

namespace {

using PinyinArchiveTest = DataTest;

// Makes these members callable from the test.
struct BlendingScene : BaseScene {
    using BaseScene::openPdSoundPlayer, BaseScene::playPdSound, BaseScene::playPdSoundByExtra;
};

TEST(PinyinSpellingTest, TheDigitFormNamesTheTone) {
    // The letter ü becomes v, and a syllable without a tone mark gets no digit. The capital is not
    // recognised and passes unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"hǎo", "hao3"}, {"nǚ", "nv3"}, {"lüè", "lve4"}, {"de", "de"}, {"ü", "v"}, {"Ā", "Ā"}, {"", ""}};
    for (const auto& [marked, digits] : cases)
        EXPECT_EQ(PyUtil::toPyToneOfNum(marked), digits);
}

TEST(PinyinSpellingTest, TheMarkGoesOnTheRightVowel) {
    // The index counts characters, not bytes: in "üe" the e is 1. In "gui" and "liu" the last
    // vowel takes the mark; -1 means that there is no vowel.
    const std::pair<const char*, int> cases[] = {{"gui", 2}, {"liu", 2}, {"hao", 1},  {"üe", 1},
                                                 {"ou", 0},  {"ün", 0},  {"guai", 2}, {"zh", -1}};
    for (const auto& [syllable, index] : cases)
        EXPECT_EQ(PyTables::getToneIndex(syllable), index) << syllable;
}

TEST_F(PinyinArchiveTest, GivesRecordingsAndPicturesOnceItIsThere) {
    EXPECT_FALSE(PyExtraDataUtil::getInstansce().getImageData("horse"));
    Files::write(inRoot("py_extra_v1.zip"),
                 Zip::pack({{"pyimage/horse.jpg", "picture"}, {"pypdsnd/ma3.mp3", toneMp3(300)}}));
    // Drops the instance made while the archive was absent, so that the next access finds it.
    PyExtraDataUtil::stop();
    EXPECT_EQ(PyExtraDataUtil::getInstansce().getImageData("horse"), "picture");

    int ends = 0;
    const Action ended{Run::owner(), [&] { ++ends; }};
    const auto scene = make<BlendingScene>();
    scene->openPdSoundPlayer();
    scene->playPdSound("xī", ended);
    scene->playPdSound("mǎ", ended);
    EXPECT_EQ(ends, 0);
    wait(500);
    // Two requests in a row bring only one end.
    EXPECT_EQ(ends, 1);
    // A missing recording reports its end at once, so that whatever waits for it can go on.
    scene->playPdSoundByExtra(PyExtraInfo{._pdSound = "missing"}, ended);
    EXPECT_EQ(ends, 2);
}

} // namespace
