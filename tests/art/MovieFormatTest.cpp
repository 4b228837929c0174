/*
 * Puts one small sample movie through encode and decode, and damages it on the way to see what
 * decode refuses. Damage done to the bytes breaks the digest; damage done to the structure before
 * encoding gets a matching digest, so the refusal has to come from the content itself. One test
 * stands between the two: it alters the bytes and then computes the digest anew. The tests share
 * no state, since sample() builds a new movie at each call.
 */
#include "platform/movie/Movie.h"

#include <gmock/gmock.h>
#include <sodium.h>

using namespace movie;

namespace {

// Graphic 0 holds the triangle, the label and the picture as marks 0, 1 and 2. Timeline 1 comes
// last, which makes it the root, and its placement 0 is the clip. The tests reach in by these
// positions, so the order matters.
Movie sample() {
    const Figure triangle{
        .path = {{Path::Verb::Move, Path::Verb::Line, Path::Verb::Line, Path::Verb::Close},
                 {{0, 0}, {80, 0}, {40, 60.5}}},
        .fill = {.kind = Paint::Kind::Linear, .to = {1, 0}, .stops = {{0, 0xFF102030}, {1, 0x80405060}}},
        .stroke = {.paint = {.kind = Paint::Kind::Solid, .color = 0xFF000000}, .dashes = {4, 2}}};
    return {
        .canvas = {640, 480},
        .frameRate = 24,
        .graphics = {{{triangle, Label{.text = "山"}, Picture{.rect = {1, 2, 3, 4}}}}},
        .fields = {{.size = {100, 40}, .text = "shān", .overflow = Overflow::Shrink}},
        .images = {"picture"},
        .sounds = {"sound"},
        .timelines = {{.placements = {{}}},
                      {.frameCount = 10,
                       .placements = {{.name = "clip",
                                       .kind = Placement::Kind::Timeline,
                                       .frames = {{2, 9}},
                                       .keys = {{1, {.x = -5}}, {8, {.alpha = 0.5}, Ease::Out}},
                                       .mask = 1},
                                      {},
                                      {.kind = Placement::Kind::Field}},
                       .labels = {{"end", 10}},
                       .stops = {10},
                       .cues = {{3, 0}},
                       .box = QRectF(-1, -2, 30, 40)}},
    };
}

Figure& figureOf(Movie& movie) {
    return std::get<Figure>(movie.graphics[0].marks[0]);
}

Placement& clipOf(Movie& movie) {
    return movie.timelines[1].placements[0];
}

// Wraps the movie in further timelines, each holding the given number of clips of the timeline
// that was last before it. Nine levels of ten copies take just 90 placements but unfold to 10^9
// clips.
void nest(Movie& movie, int levels, int copies) {
    for (int level = 0; level < levels; ++level) {
        const Placement inner{.kind = Placement::Kind::Timeline, .index = int(movie.timelines.size()) - 1};
        movie.timelines.push_back({.placements = std::vector(copies, inner)});
    }
}

TEST(MovieFormat, ComesBackAsItWasWritten) {
    const QByteArray bytes = encode(sample());
    const auto decoded = decode(bytes);
    ASSERT_TRUE(decoded);
    // Equal bytes cover what the encoder writes. A field that it left out would still pass here,
    // so values are also read one by one below.
    EXPECT_EQ(encode(*decoded), bytes);

    Movie movie = *decoded;
    EXPECT_EQ(movie.canvas, QSizeF(640, 480));
    EXPECT_EQ(figureOf(movie).path.points[2], QPointF(40, 60.5));
    EXPECT_EQ(figureOf(movie).fill.stops[1].color, 0x80405060);
    EXPECT_EQ(movie.fields[0].text, "shān");
    EXPECT_EQ(clipOf(movie).keys[0].pose.x, -5);
    EXPECT_EQ(clipOf(movie).keys[1].ease, Ease::Out);
    EXPECT_EQ(clipOf(movie).mask, 1);
    EXPECT_EQ(movie.timelines[1].box, QRectF(-1, -2, 30, 40));
    EXPECT_EQ(movie.sounds[0], "sound");
}

TEST(MovieFormat, RefusesEveryCutAndEveryAlteredByte) {
    const QByteArray bytes = encode(sample());
    EXPECT_FALSE(decode(bytes + 'x'));
    // Flipping the lowest bit always changes the byte, in the header as well as in the body. The
    // cuts run from no bytes at all to one byte short.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        QByteArray altered = bytes;
        altered[i] = char(altered[i] ^ 1);
        EXPECT_FALSE(decode(altered)) << i;
        EXPECT_FALSE(decode(bytes.first(i))) << i;
    }
}

TEST(MovieFormat, AFreshDigestDoesNotExcuseFalseSizes) {
    constexpr int kDigest = 8, kBody = 40;
    // The digest fills bytes 8 to 39 and covers the body from byte 40 on. A word replaces as many
    // bytes as it has itself, so the length stays the same.
    const auto withBodyWord = [](int offset, const QByteArray& word) {
        QByteArray bytes = encode(sample()).replace(kBody + offset, word.size(), word);
        auto* data = reinterpret_cast<uchar*>(bytes.data());
        crypto_generichash(data + kDigest, kBody - kDigest, data + kBody, bytes.size() - kBody, nullptr, 0);
        return bytes;
    };
    // An empty word changes nothing, so this proves that the digest is computed as the decoder
    // expects. Without it, the refusals below could stem from a wrong digest.
    EXPECT_TRUE(decode(withBodyWord(0, {})));
    for (int offset : {0, 4, 12})
        for (const char* word : {"ffffffff", "10000000", "00001000"})
            EXPECT_FALSE(decode(withBodyWord(offset, QByteArray::fromHex(word)))) << offset << ' ' << word;
}

TEST(MovieFormat, RefusesAbsurdContent) {
    // Each entry spoils one thing in a sample that is otherwise accepted. The clip is placement 0
    // of timeline 1, hence index 1 holds itself and mask 0 masks itself. Its keys are at frames 1
    // and 8; moving the second to 1 shows that two keys may not share a frame.
    const std::map<std::string, void (*)(Movie&)> faults{
        {"no timeline", [](Movie& m) { m.timelines.clear(); }},
        {"no rate", [](Movie& m) { m.frameRate = 0; }},
        {"vast canvas",
         [](Movie& m) {
             m.canvas = {1e5, 1e5};
         }},
        {"not a number", [](Movie& m) { clipOf(m).keys[0].pose.x = NAN; }},
        {"holds itself", [](Movie& m) { clipOf(m).index = 1; }},
        {"masks itself", [](Movie& m) { clipOf(m).mask = 0; }},
        {"unknown mask", [](Movie& m) { clipOf(m).mask = -1; }},
        {"no key", [](Movie& m) { clipOf(m).keys.clear(); }},
        {"keys out of order", [](Movie& m) { clipOf(m).keys[1].frame = 1; }},
        {"unknown ease", [](Movie& m) { clipOf(m).keys[1].ease = Ease(99); }},
        {"range past the end", [](Movie& m) { clipOf(m).frames[0].last = 11; }},
        {"no graphic", [](Movie& m) { m.graphics.clear(); }},
        {"no field", [](Movie& m) { m.fields.clear(); }},
        {"no image", [](Movie& m) { m.images.clear(); }},
        {"no sound", [](Movie& m) { m.sounds.clear(); }},
        {"too few points", [](Movie& m) { figureOf(m).path.points.pop_back(); }},
        {"endless dashes",
         [](Movie& m) {
             // A pattern of length zero never gets any further along the line.
             figureOf(m).stroke.dashes = {0, 0};
         }},
        {"vast letters", [](Movie& m) { m.fields[0].format.size = 1e5; }},
        {"too deep", [](Movie& m) { nest(m, 40, 1); }},
        {"a billion clips", [](Movie& m) { nest(m, 9, 10); }},
    };
    for (const auto& [name, spoil] : faults) {
        Movie movie = sample();
        spoil(movie);
        EXPECT_FALSE(decode(encode(movie))) << name;
    }
}

TEST(MovieFormat, FingerprintsFollowTheArtAndNotItsPlace) {
    const auto fingerprint = [](const Movie& movie) {
        return decode(encode(movie))->graphics[0].fingerprint;
    };
    Movie moved = sample(), otherImage = sample(), otherColour = sample();
    moved.images = {"other", "picture"};
    // The mark follows its image to index 1, so the same picture is shown and the fingerprint must
    // stay.
    std::get<Picture>(moved.graphics[0].marks[2]).image = 1;
    // Here the index stays and the name behind it changes, which has to count as other art.
    otherImage.images = {"other"};
    figureOf(otherColour).stroke.paint.color = 0xFF000001;

    EXPECT_EQ(fingerprint(moved), fingerprint(sample()));
    EXPECT_NE(fingerprint(otherImage), fingerprint(sample()));
    EXPECT_NE(fingerprint(otherColour), fingerprint(sample()));
}

} // namespace
