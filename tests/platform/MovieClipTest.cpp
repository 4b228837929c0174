/*
 * Compiles small SVG documents into movies in memory and checks how their clips play, sound and
 * are drawn. A clip comes from the helper at the top, and is then moved by steps of the clock or
 * by seeking, after which its frame, its children, the journal of started sounds or its pixels are
 * looked at. The clock takes thirty steps a second whatever rate a movie has, so the expected
 * frames follow from converting one into the other.
 */
#include "platform/movie/MovieClip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Display.h"
#include "platform/display/Renderer.h"
#include "platform/movie/MovieAssets.h"
#include "platform/text/TextField.h"
#include "support/PlatformTest.h"
#include "support/Tone.h"
#include "svgmovie/SvgMovie.h"

#include <QPainter>

namespace {

Ref<MovieClip> clipOf(const QByteArray& attributes, const QByteArray& body) {
    // Any sound a movie names is the same tone of one second, and the lengths expected below rest
    // on that.
    const svgmovie::Media media{.sound = [](const QString&) { return toneMp3(1000); }};
    return MovieClip::fromBytes(svgmovie::compile(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100' " + attributes + ">" + body + "</svg>",
        "test.svg", media));
}

// Both stops are fully opaque, so that a shape filled with this gradient can count as opaque.
constexpr char kSky[] =
    "<defs><linearGradient id='sky' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#8fd2f0'/>"
    "<stop offset='0.8' stop-color='#fff3c4'/></linearGradient></defs>";

/// The ground that the first graphic of a movie of these marks covers opaquely.
QRectF groundOf(const QByteArray& body) {
    MovieAssets assets(movie::decode(svgmovie::compile(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>" + QByteArray(kSky) + body + "</svg>",
        "test.svg")));
    return assets.graphic(0).opaqueGround();
}

void steps(int count) {
    while (count-- > 0)
        Clock::step();
}

// Taking the entries also empties the journal, so each call counts only the sounds started since
// the one before.
int soundsStarted() {
    return static_cast<int>(Journal::take(Journal::Topic::Sounds).size());
}

} // namespace

class MovieClipTest : public PlatformTest {};

TEST_F(MovieClipTest, PlaysAtItsOwnRateStopsWhereItSaysAndLoops) {
    const auto clip = clipOf("data-frames='50' data-rate='25' data-stops='30' data-labels='26: late'", "");
    steps(30);
    // Thirty steps are one second, which is 25 frames at this movie's rate, counted from frame 1.
    EXPECT_EQ(clip->currentFrame(), 26);
    EXPECT_EQ(clip->currentFrameLabel(), "late");
    steps(30);
    EXPECT_EQ(clip->currentFrame(), 30);
    // The label was set at frame 26 and still holds at 30, where the clip has stopped.
    EXPECT_EQ(clip->currentLabel(), "late");
    EXPECT_FALSE(clip->playing());

    // A frame beyond the end means the last one, 50. Six steps are 0.2 seconds, or five frames,
    // which lead past the end and round to frame 5.
    clip->gotoAndPlay(999);
    steps(6);
    EXPECT_EQ(clip->currentFrame(), 5);
    // A label that does not exist changes nothing, so the clip goes on playing.
    clip->gotoAndStop("nowhere");
    EXPECT_TRUE(clip->playing());
}

TEST_F(MovieClipTest, NamedChildrenKeepWhatCodeDidToThemAcrossFrames) {
    const auto clip = clipOf("data-states='11'", R"(
        <rect data-name="title" data-field="" data-show="1" width="50" height="20"/>
        <g data-name="mover" data-keys="1: x=0; 11: x=100"><rect width="5" height="5"/></g>
        <g data-name="taken" data-keys="1: x=0; 11: x=100"><rect width="5" height="5"/></g>)");
    clip->child<TextField>("title")->setText("山");
    // From here on the position belongs to the code. The movie's own keys for x no longer move
    // this child, though they do move the other one.
    clip->child("taken")->setX(7);

    clip->gotoAndStop(6);
    // Out of its frames the child is not drawn but still exists, which is why its text is there
    // again on the way back.
    EXPECT_FALSE(clip->child("title")->drawn());
    // Frame 6 is halfway between the keys at 1 and 11.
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
    // The wheel runs by itself while its parent stands still: four steps take it from frame 1 to
    // 5.
    EXPECT_EQ(free->child<MovieClip>("wheel")->currentFrame(), 5);
    // In a synced movie the parent's frame decides. Frame 21 is ten after the wheel appeared at
    // 11, and ten frames on a wheel of eight leave two, which gives frame 3.
    EXPECT_EQ(synced->child<MovieClip>("wheel")->currentFrame(), 3);
}

TEST_F(MovieClipTest, SoundsFollowThePlayheadThroughStopAndSeek) {
    const auto clip = clipOf("data-frames='120' data-sounds='11: tone.mp3'", "");
    steps(9);
    // Nine steps lead to frame 10, the last before the sound.
    EXPECT_EQ(soundsStarted(), 0);
    steps(10);
    EXPECT_EQ(soundsStarted(), 1);

    clip->stop();
    steps(60);
    clip->play();
    // At frame 20 the sound, which lasts from 11 for thirty frames, is not yet over, so playing on
    // starts it again from within.
    EXPECT_EQ(soundsStarted(), 1) << "it goes on in the middle of the sound";
    clip->gotoAndPlay(60);
    steps(10);
    EXPECT_EQ(soundsStarted(), 0) << "the sound is over by then";
    clip->gotoAndStop(20);
    steps(10);
    // Frame 20 lies within the sound, but a clip that stands still starts none.
    EXPECT_EQ(soundsStarted(), 0);
}

TEST_F(MovieClipTest, AfterASeekTheSoundIsInStepAndNeedsNoCorrection) {
    // The tone lasts from frame 11 to frame 35. One that began at the wrong place would be started again.
    const auto clip = clipOf("data-frames='120' data-rate='25' data-sounds='11: tone.mp3'", "");
    // Each pair is a frame to seek and the number of starts it must cause. Frame 35 is the last
    // that still has sound, 36 the first without.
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
    // Each look draws into a new bitmap, so no ink from an earlier frame can be mistaken for this
    // one's.
    const auto inked = [&](int frame, int x, int y) {
        clip->gotoAndStop(frame);
        const auto shot = make<Bitmap>(100, 100);
        shot->draw(*clip);
        return shot->pixel(x, y) != 0;
    };
    EXPECT_FALSE(inked(1, 20, 10));
    // The line is 80 across and 80 down. Half revealed at frame 2, it reaches just to the corner:
    // 80,10 is inked and 90,30 is not yet.
    EXPECT_TRUE(inked(2, 80, 10));
    EXPECT_FALSE(inked(2, 90, 30));
    EXPECT_TRUE(inked(3, 90, 80));
}

TEST_F(MovieClipTest, AGraphicCoversOpaquelyWhatItsFirstOpaqueUprightRectangleCovers) {
    // This half transparent shape lies over each first shape below and must not change the answer.
    const QByteArray above = "<circle cx='50' cy='50' r='20' fill='#fff' fill-opacity='0.5'/>";
    EXPECT_EQ(groundOf("<rect x='0' y='10' width='100' height='80' fill='url(#sky)'/>" + above),
              QRectF(0, 10, 100, 80));
    EXPECT_EQ(groundOf("<rect width='100' height='100' fill='#5bb56a'/>" + above), QRectF(0, 0, 100, 100));
    // Each of these leaves part of its bounds uncovered or lets something through: a little
    // transparency, no fill, round corners, a turn, a circle, and a polygon whose fourth corner is
    // drawn in.
    for (const char* first : {
             "<rect width='100' height='100' fill='#5bb56a' fill-opacity='0.99'/>",
             "<rect width='100' height='100' fill='none' stroke='#000'/>",
             "<rect width='100' height='100' rx='10' fill='#5bb56a'/>",
             "<rect width='100' height='100' fill='#5bb56a' transform='rotate(10)'/>",
             "<circle cx='50' cy='50' r='50' fill='#5bb56a'/>",
             "<polygon points='0,0 100,0 100,100 50,100' fill='#5bb56a'/>",
         })
        EXPECT_TRUE(groundOf(first + above).isEmpty()) << first;
}

TEST_F(MovieClipTest, AFirstPictureLooksAsTheNextOnes) {
    // Scenery as the start screen has it, on a screen half as large again as its design, over a white sheet.
    Display::root().setSize({600, 450});
    const auto sheet = Display::root().addNew<Bitmap>(600, 450, 0xFFFFFFFF);
    const auto clip = clipOf("", QByteArray(kSky) + R"svg(<g transform="scale(0.25)">
        <rect width="400" height="300" fill="url(#sky)"/>
        <circle cx="70" cy="60" r="33.3" fill="#ffc83d"/>
        <circle cx="70" cy="60" r="45.1" fill="#ffc83d" fill-opacity="0.35"/>
        <path d="M0 210 Q120 150 230 200 T400 190 V320 H0 Z" fill="#a9dcc3"/>
        <path d="M0 260 C80 235 300 280 400 250 V300 H0 Z" fill="#5bb56a"/>
        <path d="M120 270 q20 -20 40 0" fill="none" stroke="#3c8d4a" stroke-width="2.5"/>
        <path d="M310 40 q12 -14 24 0 q12 -14 24 0" fill="none" stroke="#fff" stroke-width="3.7" opacity="0.8"/></g>)svg");
    Display::root().addChild(clip);
    // The drawing is 400 wide and scaled by 0.25 inside, so six times that gives 600, one and a
    // half times its design.
    clip->setScale(6, 6);

    Renderer renderer;
    const auto picture = [&](bool first) {
        // A window's fresh picture holds anything.
        QImage image(600, 450, QImage::Format_ARGB32_Premultiplied);
        // The fill stands for leftovers in a new picture. Its red and blue are equal, so the check
        // of the sky's colour below cannot pass on it.
        image.fill(0xFF00FF);
        renderer.prepare();
        QPainter painter(&image);
        renderer.paint(painter, QRect(0, 0, 600, 450), first);
        return image;
    };
    const QImage first = picture(true), next = picture(false);
    EXPECT_EQ(first, next);
    // Two pictures could also be equal by both being wrong. This point is in the upper sky, clear
    // of the sun, where blue exceeds red by far more than 60.
    EXPECT_GT(qBlue(first.pixel(20, 20)), qRed(first.pixel(20, 20)) + 60);
    EXPECT_EQ(picture(false), next);
}
