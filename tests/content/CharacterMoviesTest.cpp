#include "BuiltContent.h"
#include "movies/Storyboard.h"
#include "platform/movie/Movie.h"
#include "sound/Voice.h"

#include <gtest/gtest.h>

using namespace content;

namespace {

TEST(CharacterMoviesTest, EveryCharacterHasFourteenTitledSegments) {
    constexpr int kSegments = 14;
    EXPECT_EQ(query(appPath("data/zi.db"), "SELECT title FROM lujing").size(), 1 + kSegments);

    const auto rows = query(sitePath("app/qiko/upload/edu/lxdata/hz_xb_v1.db"), "SELECT * FROM hzlujing");
    EXPECT_EQ(rows.size(), query(appPath("data/hz.db"), "SELECT hz FROM hzinfo").size());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text("hz").toStdString());
        const QStringList points = row.text("ljbuf").split(',');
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
        said << board.say(script);
    }
    const auto movie = movie::decode(board.compile());
    ASSERT_TRUE(movie);
    ASSERT_EQ(movie->sounds.size(), 1u);
    const movie::Timeline& root = movie->timelines.back();
    const auto timeOf = [](int frame) { return qRound(frame * 1000.0 / Storyboard::kFrameRate); };
    const QList<int> points = board.timePoints();
    EXPECT_EQ(points.first(), 0);
    EXPECT_EQ(points.last(), timeOf(root.frameCount));

    const Speech speech = speak(script);
    ASSERT_EQ(root.cues.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const int start = timeOf(root.cues[i].frame);
        EXPECT_GT(start, points[i]);
        EXPECT_LT(start + millisecondsOf(speech.sound.size()), points[i + 1]);
        EXPECT_NEAR(timeOf(said[i][1]), start + speech.times[1], timeOf(1));
    }
}

} // namespace
