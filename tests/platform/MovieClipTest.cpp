#include "platform/movie/MovieClip.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "support/PlatformTest.h"
#include "support/Tone.h"
#include "svgmovie/SvgMovie.h"

namespace {

Ref<MovieClip> clipOf(const QByteArray& attributes, const QByteArray& body) {
    const svgmovie::Media media{.sound = [](const QString&) { return toneMp3(1000); }};
    return MovieClip::fromBytes(svgmovie::compile(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100' " + attributes + ">" + body + "</svg>",
        "test.svg", media));
}

void steps(int count) {
    while (count-- > 0)
        Clock::step();
}

int soundsStarted() {
    return static_cast<int>(Journal::take(Journal::Topic::Sounds).size());
}

} // namespace

class MovieClipTest : public PlatformTest {};

TEST_F(MovieClipTest, PlaysAtItsOwnRateStopsWhereItSaysAndLoops) {
    const auto clip = clipOf("data-frames='50' data-rate='25' data-stops='30' data-labels='26: late'", "");
    steps(30);
    EXPECT_EQ(clip->currentFrame(), 26);
    EXPECT_EQ(clip->currentFrameLabel(), "late");
    steps(30);
    EXPECT_EQ(clip->currentFrame(), 30);
    EXPECT_EQ(clip->currentLabel(), "late");
    EXPECT_FALSE(clip->playing());

    clip->gotoAndPlay(999);
    steps(6);
    EXPECT_EQ(clip->currentFrame(), 5);
    clip->gotoAndStop("nowhere");
    EXPECT_TRUE(clip->playing());
}

TEST_F(MovieClipTest, NamedChildrenKeepWhatCodeDidToThemAcrossFrames) {
    const auto clip = clipOf("data-states='11'", R"(
        <rect data-name="title" data-field="" data-show="1" width="50" height="20"/>
        <g data-name="mover" data-keys="1: x=0; 11: x=100"><rect width="5" height="5"/></g>
        <g data-name="taken" data-keys="1: x=0; 11: x=100"><rect width="5" height="5"/></g>)");
    clip->child<TextField>("title")->setText("山");
    clip->child("taken")->setX(7);

    clip->gotoAndStop(6);
    EXPECT_FALSE(clip->child("title")->drawn());
    EXPECT_DOUBLE_EQ(clip->child("mover")->x(), 50);
    EXPECT_DOUBLE_EQ(clip->child("taken")->x(), 7);
    clip->gotoAndStop(1);
    EXPECT_TRUE(clip->child("title")->drawn());
    EXPECT_EQ(clip->child<TextField>("title")->text(), "山");
}

TEST_F(MovieClipTest, NestedTimelinesRunFreeUnlessTheMovieIsSynced) {
    const QByteArray body =
        "<g data-name='wheel' data-frames='8' data-show='11-end'><rect width='5' height='5'/></g>";
    const auto free = clipOf("data-frames='40'", body);
    const auto synced = clipOf("data-frames='40' data-synced='true'", body);
    free->gotoAndStop(21);
    synced->gotoAndStop(21);
    steps(4);
    EXPECT_EQ(free->child<MovieClip>("wheel")->currentFrame(), 5);
    EXPECT_EQ(synced->child<MovieClip>("wheel")->currentFrame(), 3);
}

TEST_F(MovieClipTest, SoundsFollowThePlayheadThroughStopAndSeek) {
    const auto clip = clipOf("data-frames='120' data-sounds='11: tone.mp3'", "");
    steps(9);
    EXPECT_EQ(soundsStarted(), 0);
    steps(10);
    EXPECT_EQ(soundsStarted(), 1);

    clip->stop();
    steps(60);
    clip->play();
    EXPECT_EQ(soundsStarted(), 1) << "it goes on in the middle of the sound";
    clip->gotoAndPlay(60);
    steps(10);
    EXPECT_EQ(soundsStarted(), 0) << "the sound is over by then";
    clip->gotoAndStop(20);
    steps(10);
    EXPECT_EQ(soundsStarted(), 0);
}

TEST_F(MovieClipTest, AfterASeekTheSoundIsInStepAndNeedsNoCorrection) {
    // The tone lasts from frame 11 to frame 35. One that began at the wrong place would be started again.
    const auto clip = clipOf("data-frames='120' data-rate='25' data-sounds='11: tone.mp3'", "");
    for (const auto& [frame, starts] : {std::pair{28, 1}, {13, 1}, {35, 1}, {36, 0}, {20, 1}}) {
        clip->gotoAndPlay(frame);
        EXPECT_EQ(soundsStarted(), starts) << frame;
        steps(5);
        EXPECT_EQ(soundsStarted(), 0) << frame;
    }
}

TEST_F(MovieClipTest, ALineIsRevealedAlongItsLength) {
    const auto clip = clipOf("data-states='3'", R"(
        <path d="M10 10 H90 V90" fill="none" stroke="#000" stroke-width="8" data-keys="1: reveal=0; 3: reveal=1"/>)");
    const auto inked = [&](int frame, int x, int y) {
        clip->gotoAndStop(frame);
        const auto shot = make<Bitmap>(100, 100);
        shot->draw(*clip);
        return shot->pixel(x, y) != 0;
    };
    EXPECT_FALSE(inked(1, 20, 10));
    EXPECT_TRUE(inked(2, 80, 10));
    EXPECT_FALSE(inked(2, 90, 30));
    EXPECT_TRUE(inked(3, 90, 80));
}
