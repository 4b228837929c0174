/*
 * Checks that sounds keep time, report their end once and reach the audio device unharmed. Without
 * a device a playback is timed by the clock alone, so most cases just advance it and read
 * positions and end notices. Where the samples themselves matter, SDL's disk driver writes them to
 * a file, which is read back and measured. The driver is chosen through the environment, which has
 * to be set before the device is opened.
 */
#include "platform/sound/Sound.h"

#include "platform/core/Loop.h"
#include "support/PlatformTest.h"
#include "support/Reports.h"
#include "support/Tone.h"

#include <QThread>

#include <span>

using namespace testing;

namespace {

class SoundTest : public PlatformTest {
protected:
    ::Action countEnd() {
        return {Run::owner(), [this] { ++ends; }};
    }

    /// Plays the sound on SDL's disk driver, and gives the left channel less its silent ends.
    /// With `openedLate` the sound starts before the device opens.
    std::vector<qint16> playOnDevice(const QByteArray& mp3, int from, double volume,
                                     bool openedLate = false) {
        const QString path = home.filePath("device.raw");
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", path.toUtf8());
        if (openedLate)
            Mixer::awaitDevice();
        else
            EXPECT_TRUE(Mixer::openDevice());
        ends = 0;
        Playback playback;
        playback.start(Sound::fromBytes(mp3), from, volume, countEnd());
        if (openedLate) {
            // The clock runs for 100 milliseconds with no device open. None of the sound may be
            // lost by that.
            Clock::advance(100);
            EXPECT_TRUE(Mixer::openDevice());
        }
        // Counted from the opening of the device, so that the time spent waiting for it is not
        // taken for playing time.
        const qint64 start = Clock::now();
        int framesCallingEveryFrame = 0;
        while (playback.playing()) {
            // The device takes samples in real time, so the clock is slowed to match: one frame,
            // then a sleep of about that length.
            QThread::msleep(1000 / Clock::kFrameRate);
            Clock::step();
            framesCallingEveryFrame += Clock::callsEveryFrame();
        }
        EXPECT_EQ(ends, 1);
        // The end is looked for by timers, so that a clock at rest may sleep while sounds play, and noticed
        // within a frame or two of the device's end.
        EXPECT_EQ(framesCallingEveryFrame, 0);
        EXPECT_NEAR(Clock::now() - start, Sound::fromBytes(mp3)->length() - from, 120);
        restartRun();
        qunsetenv("SDL_AUDIODRIVER");

        const QByteArray raw = Files::read(path).value();
        const std::span stereo(reinterpret_cast<const qint16*>(raw.constData()), raw.size() / sizeof(qint16));
        std::vector<qint16> left;
        // The samples of the two channels alternate, so every second one is the left. Zeros are
        // skipped only until the first sound; those within it are kept.
        for (size_t i = 0; i < stereo.size(); i += 2) {
            if (!left.empty() || stereo[i] != 0)
                left.push_back(stereo[i]);
        }
        while (!left.empty() && left.back() == 0)
            left.pop_back();
        return left;
    }

    int ends = 0;
};

TEST_F(SoundTest, KeepsTimeWithoutADevice) {
    const auto sound = Sound::fromBytes(toneMp3(2000));
    ASSERT_EQ(sound->length(), 2000);
    Playback whole, late, stopped;
    whole.start(sound, 0, 1, countEnd());
    late.start(sound, 1500, 1, countEnd());
    stopped.start(sound, 0, 1, countEnd());

    Clock::advance(400);
    stopped.stop();
    // Started at 1500, it has played for 400 milliseconds.
    EXPECT_EQ(late.position(), 1900);
    Clock::advance(600);
    // After one second only the late sound has ended. The one stopped at 400 keeps its position
    // and gives no notice of an end.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(whole.position(), 1000);
    EXPECT_EQ(late.position(), 2000);
    EXPECT_EQ(stopped.position(), 400);

    Mixer::stopAll();
    Clock::advance(2000);
    EXPECT_FALSE(whole.playing());
    // Stopping everything is no end either, so the count stays at one.
    EXPECT_EQ(ends, 1);
}

TEST_F(SoundTest, AnEndNoticeMayDestroyAndStartPlaybacks) {
    const auto sound = Sound::fromBytes(toneMp3(300));
    auto first = std::make_unique<Playback>(), second = std::make_unique<Playback>();
    Playback next;
    // Both sounds end at the same moment, and the first notice destroys its own playback and the
    // second. The second's notice must then not come, while the sound started here plays out
    // within the 700 milliseconds.
    first->start(sound, 0, 1, {Run::owner(), [&] {
                                   first.reset();
                                   second.reset();
                                   next.start(sound, 0, 1, countEnd());
                               }});
    second->start(sound, 0, 1, {Run::owner(), [] { FAIL(); }});
    Clock::advance(700);
    EXPECT_EQ(ends, 1);
}

TEST_F(SoundTest, LoadsAFileAndNamesItInTheJournal) {
    Files::setFolders(Files::foldersFor(home.filePath("app"), home.path()));
    Files::write("data/a.mp3", toneMp3(200));
    Reports<::Ref<Sound>> loaded;
    Sound::load("data/none.mp3", loaded);
    Sound::load("data/a.mp3", loaded);
    // Results never come during the call itself, not even for a file that is missing.
    EXPECT_THAT(loaded.all(), IsEmpty());
    Loop::settle();
    ASSERT_EQ(loaded.all().size(), 2);
    EXPECT_FALSE(loaded.all()[0]);
    // The playback lasts only for this statement, but starting it is enough for the journal.
    Playback().start(loaded.all()[1]);
    EXPECT_THAT(Journal::take(Journal::Topic::Sounds), ElementsAre("data/a.mp3"));
    EXPECT_THAT(Journal::take(Journal::Topic::Missing), ElementsAre("data/none.mp3"));
}

TEST_F(SoundTest, RefusesWhatIsNoWholeMp3) {
    const QByteArray mp3 = toneMp3(2000);
    // Among these, a run of 0xff looks like the start of an MP3 frame at every byte, and the last
    // is a good file cut in half, which must be refused rather than played short.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("<html>Not found</html>"),
                                    QByteArray(100'000, '\xff'), mp3.left(3), mp3.left(mp3.size() / 2)})
        EXPECT_FALSE(Sound::fromBytes(bytes)) << bytes.size();
}

TEST_F(SoundTest, ReachesTheDeviceFromTheRightPlaceAtTheRightPitchAndVolume) {
    for (const int rate : {44100, 22050}) {
        const auto heard = playOnDevice(toneMp3(1000, rate, 500), 600, 0.5);
        // From 600 to the end of a one-second sound leaves 0.4 seconds, or 17,640 samples at the
        // device's 44,100. The sound made at 22,050 must give as many.
        ASSERT_NEAR(heard.size(), 44100 * 0.4, 50) << rate;
        EXPECT_NEAR(std::ranges::max(heard), 5000, 600);
        int rises = 0;
        for (size_t i = 1; i < heard.size(); ++i)
            rises += heard[i - 1] < 0 && heard[i] >= 0;
        // Each period of the tone crosses zero upwards once, so 0.4 seconds at 440 a second make
        // 176. A rate left unconverted would show here.
        EXPECT_NEAR(rises, 440 * 0.4, 2);
    }
}

TEST_F(SoundTest, ASoundStartedBeforeTheDeviceOpensWaitsForItOrKeepsTimeWithoutOne) {
    EXPECT_NEAR(playOnDevice(toneMp3(1000), 0, 1, true).size(), 44100, 50);

    qputenv("SDL_AUDIODRIVER", "dummy");
    ends = 0;
    Mixer::awaitDevice();
    Playback playback;
    playback.start(Sound::fromBytes(toneMp3(1000)), 0, 1, countEnd());
    Clock::advance(400);
    // With this driver the opening fails, and the sound has to go on by the clock.
    EXPECT_FALSE(Mixer::openDevice());
    Clock::advance(500);
    // At 900 milliseconds the sound still plays and by 1100 it has ended, so the 400 spent waiting
    // for the device count as played.
    EXPECT_EQ(ends, 0);
    Clock::advance(200);
    EXPECT_EQ(ends, 1);
    qunsetenv("SDL_AUDIODRIVER");
}

} // namespace
