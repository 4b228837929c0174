/*
 * Checks the built character movies in two ways. The first test reads the stored time points of
 * each character and holds them to the number and length of the segments. The second builds a
 * small storyboard itself and compares the time points, cues and sounds of the compiled movie with
 * the speech that went in.
 */
#include "BuiltContent.h"
#include "movies/Storyboard.h"
#include "platform/movie/Movie.h"
#include "platform/sound/Sound.h"
#include "sound/Voice.h"

#include <gtest/gtest.h>

using namespace content;

namespace {

TEST(CharacterMoviesTest, EveryCharacterHasFourteenTitledSegments) {
    constexpr int kSegments = 14;
    EXPECT_EQ(query("zi.db", "SELECT title FROM lujing").size(), 1 + kSegments);

    Sql::Database times;
    times.open(sitePath("app/qiko/upload/edu/lxdata/hz_xb_v1.db"), Sql::Mode::Read);
    const Sql::Rows rows = times.run("SELECT * FROM hzlujing", {}).value();
    EXPECT_EQ(rows.size(), query("hz.db", "SELECT hz FROM hzinfo").size());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text("hz").toStdString());
        const QStringList points = row.text("ljbuf").split(',');
        // Neighbouring segments share a point, so fourteen of them need fifteen.
        ASSERT_EQ(points.size(), kSegments + 1);
        for (int i = 0; i < kSegments; ++i)
            EXPECT_GT(points[i + 1].toInt() - points[i].toInt(), 2000) << "segment " << i + 1;
        EXPECT_GE(points.last().toInt(), 45'000);
        EXPECT_LE(points.last().toInt(), 75'000);
    }
}

TEST(StoryboardTest, SoundsLieWithinTheirSegmentsAndAreStoredOnce) {
    Storyboard board("landscape");
    const Script script = citationOf(Syllable::parse("mā")) + citationOf(Syllable::parse("mǎ"));
    QList<QList<int>> said;
    for (const char* title : {"一", "二"}) {
        board.beginSegment(title);
        // The same script is said in both segments: two cues, but one stored sound.
        said << board.say(script);
    }
    const auto movie = movie::decode(board.compile());
    ASSERT_TRUE(movie);
    ASSERT_EQ(movie->sounds.size(), 1u);
    const movie::Timeline& root = movie->timelines.back();
    const auto timeOf = [](int frame) { return qRound(frame * 1000.0 / Storyboard::kFrameRate); };
    const QList<int> points = board.timePoints();
    EXPECT_EQ(points.first(), 0);
    // The point has to fall on a whole frame. At 24 frames a second, 500 ms would be frame 12
    // exactly, but 520 ms would be 12.48.
    EXPECT_EQ(points[1] * Storyboard::kFrameRate % 1000, 0) << "a seek must not land in the segment before";
    EXPECT_EQ(points.last(), timeOf(root.frameCount));

    const Speech speech = speak(script);
    // The player must take the compact sound for what it is, at its own sample rate.
    const Ref<Sound> sound = Sound::fromBytes(movie->sounds.front());
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->length(), millisecondsOf(speech.sound.size()), 150);
    ASSERT_EQ(root.cues.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const int start = timeOf(root.cues[i].frame);
        EXPECT_GT(start, points[i]);
        // The speech has to end before the next segment begins, or it would be heard across the
        // border.
        EXPECT_LT(start + millisecondsOf(speech.sound.size()), points[i + 1]);
        // The second entry of what say returned is the frame of the second syllable, which may be
        // off by one frame from the time in the speech.
        EXPECT_NEAR(timeOf(said[i][1]), start + speech.times[1], timeOf(1));
    }
}

} // namespace
