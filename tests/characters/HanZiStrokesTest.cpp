/*
 * Plays the stroke animation of a character on the test driver's clock and reads single pixels to
 * see where the brush has been. The fixture feeds the view rows of stroke data as text, so damaged
 * rows can be tried too.
 */
#include "characters/utils/HanZiStrokes.h"

#include "support/BarePlayerTest.h"

namespace {

class HanZiStrokesTest : public BarePlayerTest {
protected:
    /// Two bars, one below the other and 10 apart, with three median points and with two.
    static constexpr auto kTwoBars = "4,4, 50,100,250,100,250,130,50,130, 50,140,250,140,250,170,50,170,"
                                     "3,2, 60,115,100,115,140,115, 60,155,100,155";

    void parse(int count, const QString& point, const QString& sounds = {}) {
        view->analyzeObject(HanZiDataUtil::Strokes{0, "二", count, point, sounds});
    }
    // Just the full, opaque red counts; a blended edge pixel is not painted.
    bool painted(int x, int y) const { return view->picture()->pixel(x, y) == 0xFFFF0000; }

    Ref<HanZiStrokes> view = make<HanZiStrokes>();
};

TEST_F(HanZiStrokesTest, TheBrushFollowsTheMedianAndStaysInItsStroke) {
    parse(2, kTwoBars);
    for (int round = 0; round < 2; ++round) {
        view->playOnce(-1);
        wait(100);
        // The median runs along y 115 from x 60, and the brush is wide enough to reach both edges
        // of the bar, y 100 and 130.
        EXPECT_TRUE(painted(60, 101) && painted(90, 115) && painted(60, 130));
        EXPECT_FALSE(painted(94, 115)) << "beyond the brush";
        wait(200);
        EXPECT_TRUE(painted(170, 115));
        // The brush reached x 170, 30 beyond the median's end at 140, so it would cover y 143 as
        // well if it were not held inside its own stroke.
        EXPECT_FALSE(painted(100, 135) || painted(100, 143)) << "the gap and the neighbour";
        EXPECT_FALSE(view->_isPlaying);
        view->clearLcd();
        EXPECT_FALSE(painted(90, 115));
    }
}

TEST_F(HanZiStrokesTest, AStrokeWaitsForItsNameOnlyWhileThatIsHeard) {
    parse(2, kTwoBars, "c");
    view->playDemo();
    wait(400);
    EXPECT_EQ(view->_strokescnt, 0);
    // Deactivating cuts the name short, after which both strokes finish without waiting for it.
    driver().deactivate();
    driver().activate();
    wait(300);
    EXPECT_TRUE(view->_isPlayDemoComplete);

    // A sound that cannot be found is noted as missing but does not hold up the strokes.
    parse(2, kTwoBars, "??");
    view->playDemo();
    wait(500);
    EXPECT_TRUE(view->_isPlayDemoComplete);
    EXPECT_FALSE(takeMissing().isEmpty());
}

TEST_F(HanZiStrokesTest, ADamagedRowStillComesToAnEnd) {
    // In the last row but one, three outline points are followed by a median count of 2147483647
    // with two points left to read. The last row has an outline and no median at all.
    const std::pair<int, const char*> rows[] = {
        {0, ""},
        {-3, "1,2,3"},
        {INT_MAX, "4,4"},
        {2, "-4,2147483647,10,10,x"},
        {1, "3,0,0,2000000000,5,-2000000000,2000000000,2147483647,-99999,9,5,5"},
        {1, "3,0,0,100,0,0,100,0"},
    };
    for (const auto& [count, point] : rows) {
        parse(count, point);
        view->playDemo();
        EXPECT_TRUE(driver().until([&] { return view->_isPlayDemoComplete; }, 15'000)) << point;
    }
}

} // namespace
