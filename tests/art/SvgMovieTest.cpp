/*
 * Compiles short SVG texts to movie bytes, decodes them and looks at the resulting structure, so
 * each test also passes through the movie format. Most expectations start at the placements of the
 * root, which is the last timeline, and go from there by index to a graphic or to a nested
 * timeline. The tests cover how shapes merge, how paths, symbols and keys are worked out, how
 * nested timelines keep time, and what is said about faulty input.
 */
#include "svgmovie/SvgMovie.h"

#include "base/ContentError.h"
#include "svgmovie/Outlines.h"

#include <gmock/gmock.h>

using namespace movie;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

Movie compiled(const QByteArray& body, const QByteArray& rootAttributes = {},
               const svgmovie::Media& media = {}) {
    return *decode(svgmovie::compile("<svg " + rootAttributes + ">\n" + body + "</svg>", "test.svg", media));
}

const std::vector<Placement>& placed(const Movie& movie) {
    return movie.timelines.back().placements;
}

// The index of a placement counts graphics here, so the placement must show a graphic and not a
// timeline. A wrong index or another kind of mark throws and fails the test.
const Figure& figure(const Movie& movie, const Placement& placement, int mark = 0) {
    return std::get<Figure>(movie.graphics.at(placement.index).marks.at(mark));
}

TEST(SvgMovie, StillShapesMergeUpToTheNextClip) {
    const Movie movie = compiled(R"svg(
        <rect width="9" height="9" fill="paper"/>
        <g transform="translate(10 20) scale(2)" color="#123456" style="fill: currentColor">
          <circle r="5" opacity=".5"/>
          <rect data-name="slot" x="3" y="4" width="9" height="9"/>
        </g>
        <text>山</text>)svg");

    // The paper and the circle share the first graphic as marks 0 and 1. The named slot becomes a
    // clip of its own and ends the merging, so the text after it needs a third placement.
    ASSERT_EQ(placed(movie).size(), 3);
    const Figure& circle = figure(movie, placed(movie)[0], 1);
    // Opacity .5 ends up in the alpha of the fill: half of 255, rounded up, is 0x80.
    EXPECT_EQ(circle.fill.color, 0x80123456);
    EXPECT_EQ(circle.matrix, (Matrix{2, 0, 0, 2, 10, 20}));
    const Placement& slot = placed(movie)[1];
    EXPECT_EQ(slot.kind, Placement::Kind::Timeline);
    // The group's transform goes into the pose: 10 + 2 * 3 = 16 and 20 + 2 * 4 = 28.
    EXPECT_EQ(QPointF(slot.keys[0].pose.x, slot.keys[0].pose.y), QPointF(16, 28));
    EXPECT_EQ(movie.timelines.back().box, QRectF(0, 0, 1280, 720));
}

TEST(SvgMovie, PathsKeepTheirGeometry) {
    // The first path shows the shorthand rules. Further pairs after m are relative lines, giving
    // 30,10; v5 and h-25 lead to 30,15 and 5,15; z returns to 10,10, so the last line ends at
    // 10,2. The bounds are thus x 5 to 30 and y 2 to 15. Among the arcs, a radius of 1 is too
    // small for a chord of 20 and grows to 10, and 01-10 reads as two flags and the number -10.
    const std::map<QByteArray, QRectF> cases{
        {"m10 10 20 0v5h-25z l0-8", {5, 2, 25, 13}},   {"M0 0Q10 20 20 0T40 0", {0, -10, 40, 20}},
        {"M0 0C0 8 9 8 9 0s9-8 9 0", {0, -6, 18, 12}}, {"M0 0A1 1 0 0 1 20 0", {0, -10, 20, 10}},
        {"M10 0a10 10 0 01-10 10", {0, 0, 10, 10}},    {"M10 0A10 10 0 1 0 0 10", {-10, -10, 20, 20}},
        {"M0 0A20 10 90 0 1 0 40", {0, 0, 10, 40}},
    };
    for (const auto& [data, expected] : cases) {
        const Movie movie = compiled("<path d='" + data + "'/>");
        // Both sides are rounded to whole units, so a bound that is off by a small fraction still
        // passes.
        EXPECT_EQ(svgmovie::boundsOf(figure(movie, placed(movie)[0]).path).toRect(), expected.toRect())
            << data.data();
    }
}

TEST(SvgMovie, ASymbolTakesParametersAndLendsItsFramesToTheUse) {
    const Movie movie = compiled(R"svg(
        <symbol id="button" data-states="2" data-params="w=100; caption=; icon=" data-box="0 0 {w} 40">
          <rect data-show="2" width="{(w-20)/2}" height="40"/>
          <use data-if="{icon}" href="#{icon}"/>
          <text>{caption}</text>
        </symbol>
        <use href="#button" data-name="start" x="7" width="220" data-with="caption=开始"/>)svg");

    // The width on the use sets the parameter w to 220 in place of its default 100, so the box is
    // 220 wide and the bar (220 - 20) / 2 = 100. The icon stays empty, which drops the inner use
    // and leaves the text as placement 1.
    ASSERT_EQ(placed(movie).size(), 1);
    const Timeline& button = movie.timelines[placed(movie)[0].index];
    EXPECT_THAT(button.stops, ElementsAre(1, 2));
    EXPECT_EQ(button.box, QRectF(0, 0, 220, 40));
    EXPECT_EQ(button.placements.at(0).frames.at(0).first, 2);
    EXPECT_EQ(svgmovie::boundsOf(figure(movie, button.placements[0]).path).width(), 100);
    EXPECT_EQ(std::get<Label>(movie.graphics[button.placements.at(1).index].marks[0]).text, "开始");
}

TEST(SvgMovie, ARootThatIsOneSymbolHasItsFrames) {
    const Movie movie =
        compiled("<symbol id='b' data-states='2'><circle r='1' data-show='2'/></symbol><use href='#b'/>");
    // The symbol's frames go straight into the root, with no timeline around a single clip.
    EXPECT_EQ(movie.timelines.size(), 1);
    EXPECT_THAT(movie.timelines.back().stops, ElementsAre(1, 2));
}

TEST(SvgMovie, KeysAreRelativeToThePlaceAndTurnAboutThePivot) {
    const Movie movie = compiled(R"svg(
        <g transform="translate(100 50) scale(2)" data-pivot="10 0" clip-path="url(#c)"
           data-keys="1: alpha=0; 5: x=30 alpha=1 ease=out; end: rotate=90 scale=2"><circle r="5"/></g>
        <clipPath id="c"><circle r="4"/></clipPath>)svg",
                                 "data-frames='9'");

    // The clip path comes first, as placement 0, and the group that it masks follows.
    const Placement& moving = placed(movie).at(1);
    const Keyframe& last = moving.keys.at(2);
    EXPECT_EQ(last.frame, 9);
    EXPECT_EQ(last.ease, Ease::Out);
    // The pivot lies at 100 + 2 * 10 = 120, and x=30 carries over from the key at frame 5, which
    // gives 150. The scale of the key multiplies that of the group: 2 * 2 = 4.
    EXPECT_THAT((std::array{last.pose.x, last.pose.y, last.pose.scaleY, last.pose.rotation}),
                ElementsAre(150, 50, 4, 90));
    // The drawing is shifted so that the pivot falls on the origin, about which the pose turns.
    EXPECT_EQ(figure(movie, moving).matrix, Matrix::translation(-10, 0));
    EXPECT_EQ(moving.mask, 0);
    // The mask keeps its full alpha although the group starts at 0.
    EXPECT_EQ(placed(movie)[0].keys.at(0).pose.alpha, 1);
}

TEST(SvgMovie, NestedTimelinesFollowWhenTheyShould) {
    const QByteArray body = R"svg(
        <g data-name="still"><circle r="1"/></g>
        <g data-name="timed"><circle r="1" data-show="3"/></g>
        <g data-name="holder" data-show="4-8"><g data-frames="2" data-sounds="2: hello"/></g>)svg";
    // Each sound is its own name as bytes, so the list of sounds can be compared with plain text.
    const svgmovie::Media media{.sound = [](const QString& name) { return name.toUtf8(); }};
    using enum Placement::Follow;
    const auto follows = [](const Movie& movie) {
        return std::array{placed(movie)[0].follow, placed(movie)[1].follow, placed(movie)[2].follow};
    };
    // The timed group has no frame count of its own, just a child shown from frame 3, and keeps to
    // its parent's frame even without data-synced. The holder does so when the root is synced.
    EXPECT_THAT(follows(compiled(body, "data-frames='9'", media)), ElementsAre(None, SameFrame, None));

    const Movie synced = compiled(body, "data-frames='9' data-synced='true'", media);
    EXPECT_THAT(follows(synced), ElementsAre(None, SameFrame, SameFrame));
    const Placement& inner = synced.timelines[placed(synced)[2].index].placements.at(0);
    // The inner group has its own two frames, so it counts from its entry. That is frame 4, where
    // the holder appears.
    EXPECT_EQ(inner.follow, FromEntry);
    EXPECT_EQ(inner.frames.at(0).first, 4);
    EXPECT_THAT(synced.sounds, ElementsAre("hello"));
}

TEST(SvgMovie, FaultsAreToldWithTheirPlace) {
    const std::map<QByteArray, std::string> cases{
        {"<filter/>", "<filter> is not supported"},
        {"<g style='filter: blur(2px)'/>", "filter is not supported on <g>"},
        {"<g><circle r='1'></g>", "mismatch"},
        {"<circle r='big'/>", "expected a number"},
        {"<circle r='1' fill='papper'/>", "expected a colour"},
        {"<path d='M0 0 L5'/>", "path commands"},
        {"<g data-show='2'/>", "frames from 1 to 1"},
        {"<g data-name='a'/><g data-name='a'/>", "does not have yet"},
        {"<use href='#none'/>", "refers to nothing"},
        {"<use href='none.svg#a'/>", "no file"},
        {"<g id='a'><use href='#a'/></g>", "uses itself"},
        {"<g id='a'/><use href='#a' data-with='w=1'/>", "no parameter"},
        {"<image href='none.png' width='1' height='1'/>", "cannot read"},
    };
    for (const auto& [body, reason] : cases)
        EXPECT_THAT([&] { compiled(body); }, testing::ThrowsMessage<content::ContentError>(testing::AllOf(
                                                 testing::StartsWith("test.svg:2: "), HasSubstr(reason))));
}

} // namespace
