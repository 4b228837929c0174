#include "frame/utils/SoundPlayer.h"
#include "frame/utils/BgSoundPlayer.h"
#include "frame/utils/SoundQv.h"
#include "support/PlatformTest.h"
#include "support/Tone.h"

using testing::ElementsAre;
using testing::IsEmpty;

class SoundPlayerTest : public PlatformTest {
protected:
    SoundPlayerTest() {
        Files::setFolders(Files::foldersFor(home.filePath("app"), home.path()));
        for (const char* name : {"a", "b", "effect/tishi", "bg/bg"})
            Files::write(home.filePath("app/data/sound/") + name + ".mp3", toneMp3(3000));
        SoundPlayer::load();
    }

    Action note(const QString& name) {
        return {Run::owner(), [this, name] { ended << name; }};
    }
    static QStringList started() { return Journal::take(Journal::Topic::Sounds); }

    QStringList ended;
};

TEST_F(SoundPlayerTest, ANewSoundReplacesOnlyTheOneOnItsChannel) {
    SoundPlayer::playSound("data/sound/a", note("never loaded"));
    SoundPlayer::playSound("data/sound/b.mp3", note("replaced"));
    SoundPlayer::playEffect("tishi", note("effect"));
    Clock::advance(1000);
    SoundPlayer::playSoundByteArray(toneMp3(2500), note("bytes"));
    SoundPlayer::playSoundByteArray({}, note("empty"));
    SoundPlayer::playTone("nowhere", note("missing"));
    Clock::advance(5000);
    EXPECT_THAT(started(), ElementsAre("data/sound/b.mp3", "data/sound/effect/tishi.mp3", "bytes"));
    EXPECT_THAT(ended, ElementsAre("effect", "bytes"));
}

TEST_F(SoundPlayerTest, AnHttpsAddressIsNotTakenForAFile) {
    SoundPlayer::playSound("https://127.0.0.1:1/a.mp3");
    Clock::advance(100);
    EXPECT_THAT(Journal::take(Journal::Topic::Missing), IsEmpty());
}

TEST_F(SoundPlayerTest, AStoppedSoundGoesOnFromWhereItStood) {
    const auto sound = make<SoundQv>();
    sound->loadByteArray(toneMp3(4000));
    Clock::advance(2900);
    sound->stop();
    Clock::advance(5000);
    EXPECT_EQ(sound->getCurTime(), 2);
    sound->play(0, note("end"));
    Clock::advance(1200);
    EXPECT_THAT(ended, ElementsAre("end"));
    EXPECT_EQ(sound->prePos, 0);
}

TEST_F(SoundPlayerTest, TheMusicResumesLoopsAndObeysItsSwitch) {
    BgSoundPlayer::setSwitchedOn(false);
    EXPECT_FALSE(BgSoundPlayer::load());
    BgSoundPlayer::setSwitchedOn(true);
    Clock::advance(2000);
    BgSoundPlayer::pause();
    Clock::advance(5000);
    BgSoundPlayer::replay();
    Clock::advance(1200);
    EXPECT_EQ(started().size(), 3) << "the start, the last second after the pause, and the next round";

    BgSoundPlayer::setSwitchedOn(false);
    BgSoundPlayer::replay();
    EXPECT_FALSE(BgSoundPlayer::isPlaying());
}

TEST_F(SoundPlayerTest, MusicLetGoOnAndSilencedInOneStepIsNeverStartedAndKeepsItsPlace) {
    BgSoundPlayer::load();
    Clock::advance(2000);
    BgSoundPlayer::pause();
    started();
    for (const bool pausing : {true, false}) {
        BgSoundPlayer::replay();
        pausing ? BgSoundPlayer::pause() : BgSoundPlayer::stop();
        Clock::advance(500);
        EXPECT_THAT(started(), IsEmpty());
        EXPECT_FALSE(BgSoundPlayer::isPlaying());
    }
    // A second of the track is left, and then it begins again.
    BgSoundPlayer::replay();
    Clock::advance(1200);
    EXPECT_TRUE(BgSoundPlayer::isPlaying());
    EXPECT_EQ(started().size(), 2);
}

TEST_F(SoundPlayerTest, MusicPausedInTheStepThatLetItGoOnWhilePlayingIsPausedWhereItWas) {
    BgSoundPlayer::load();
    Clock::advance(1000);
    ASSERT_TRUE(BgSoundPlayer::isPlaying());
    started();
    BgSoundPlayer::replay();
    BgSoundPlayer::pause();
    Clock::advance(500);
    EXPECT_FALSE(BgSoundPlayer::isPlaying());
    EXPECT_THAT(started(), IsEmpty());
    // It goes on from the second it had reached, so that two seconds of the track are left.
    BgSoundPlayer::replay();
    Clock::advance(1500);
    EXPECT_THAT(started(), ElementsAre("data/sound/bg/bg.mp3"));
    Clock::advance(1000);
    EXPECT_EQ(started().size(), 1);
}
