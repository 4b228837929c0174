/*
 * Checks how a text of time points becomes segments, how the visible ones around a time are found,
 * and how the length of a choice is added up.
 */
#include "characters/utils/Selection.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectionTest, ParsesTimePoints) {
    // Empty entries are dropped, while a word or a negative number counts as 0. One point alone
    // makes no segment.
    const std::pair<const char*, const char*> cases[] = {
        {"0,2000,5000,10000", "0-2000 2000-5000 5000-10000 "},
        {"0,, ,3000,", "0-3000 "},
        {"x,500,-2147483648", "0-500 500-0 "},
        {"700", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        QString found;
        for (const auto& segment : Selection::parse(text))
            found += QString("%1-%2 ").arg(segment->_startTime).arg(segment->_endTime);
        EXPECT_EQ(found.toStdString(), expected) << text;
    }
}

TEST(SelectionTest, FindsTheVisibleSegmentsAroundATime) {
    const Segments segments = Selection::parse("0,10,20,30,40,50");
    for (const int hidden : {0, 2, 4})
        segments[hidden]->visible = false;
    struct Case {
        int time, previous, next;
    };
    // Segments 1 (10 to 20) and 3 (30 to 40) are visible. Borders are strict: at 10 segment 1 is
    // no longer next, and at 20 it is not yet previous.
    for (const Case c :
         {Case{5, -1, 1}, {10, -1, 3}, {15, 1, 1}, {20, -1, 3}, {25, 1, 3}, {35, 3, 3}, {45, 3, -1}}) {
        EXPECT_EQ(Selection::previousVisible(segments, c.time), c.previous) << c.time;
        EXPECT_EQ(Selection::nextVisible(segments, c.time), c.next) << c.time;
    }
    EXPECT_EQ(Selection::firstVisible(segments), 1);
    EXPECT_EQ(Selection::firstVisible(segments.mid(4)), -1);
}

TEST(SelectionTest, AddsUpOnlyTheSegmentsThatExist) {
    const Segments segments = Selection::parse("0,2000,5000,66999,100");
    // The numbers count from 1: the first gives 2000, the third 61999, and the fourth runs
    // backwards and adds nothing. The sum of 63999 ms is cut to 63 seconds.
    EXPECT_EQ(Selection::durationText(Selection::totalOf(segments, {INT_MIN, 0, 1, 3, 4, 9})), "01分03秒");
}

} // namespace
