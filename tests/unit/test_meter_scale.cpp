// The level meter's numbers: segment count, segment rows, lit segments.
#include <climits>

#include <gtest/gtest.h>

#include "quorlen/meter_scale.h"

namespace {

// Each segment takes three rows and the count is the height divided by three, rounded down: 100
// gives 33, 2 gives 0, and zero or negative heights give no segments.
TEST(MeterScale, SegmentsOfThreeRowsFitTheHeight) {
    const int cases[][2] = {{100, 33}, {300, 100}, {3, 1}, {2, 0}, {0, 0}, {-7, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c[1], MeterSegmentCount(c[0])) << "height " << c[0];
}

TEST(MeterScale, SegmentsStackFromTheBottomWithTheGapAbove) {
    // Segment 0 sits at the bottom; with nBarBottom read as one past the last bar row, it uses
    // rows 97..99 of 100, the gap row 97 above bar rows 98 and 99.
    MeterSegmentRows bottom = SegmentRows(100, 0);
    EXPECT_EQ(98, bottom.nBarTop);
    EXPECT_EQ(100, bottom.nBarBottom);
    EXPECT_EQ(97, bottom.nGapRow);
    // Segment 32 lies 32 * 3 = 96 rows higher than segment 0, so its gap row is 1, and row 0 stays
    // unused because 100 is not a multiple of three.
    MeterSegmentRows top = SegmentRows(100, 32); // the top row 0 is left alone
    EXPECT_EQ(2, top.nBarTop);
    EXPECT_EQ(4, top.nBarBottom);
    EXPECT_EQ(1, top.nGapRow);
}

struct LevelCase {
    int nValue;
    int nMin;
    int nMax;
    int nSegments;
    int nStored;
    int nLit;
};

// Lit count is the position in the range times the segment count, truncated: 50 in 0..100 with 33
// segments gives 16.5, so 16. Values outside the range are clamped first, and in the full int
// range 0 sits at 2^31 / (2^32 - 1), just above 0.5, so two segments light one.
TEST(MeterScale, LitSegmentsAreTruncatedInDoublePrecision) {
    const LevelCase cases[] = {
        {50, 0, 100, 33, 50, 16},
        {100, 0, 100, 33, 100, 33},
        {3, 0, 100, 33, 3, 0},
        {29, 0, 100, 100, 29, 28}, // 0.29 * 100 is just below 29
        {150, 0, 100, 33, 100, 33},
        {-5, 0, 100, 33, 0, 0},
        {0, 0, 100, 33, 0, 0},
        {15, 10, 20, 10, 15, 5},
        {7, 10, 20, 10, 10, 0},
        {50, 0, 100, 0, 50, 0},
        {INT_MAX, INT_MIN, INT_MAX, 33, INT_MAX, 33},
        {INT_MIN, INT_MIN, INT_MAX, 33, INT_MIN, 0},
        {0, INT_MIN, INT_MAX, 2, 0, 1},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.nValue << " in " << c.nMin << ".." << c.nMax);
        MeterLevel level = {};
        ASSERT_TRUE(ComputeMeterLevel(c.nValue, c.nMin, c.nMax, c.nSegments, level));
        EXPECT_EQ(c.nStored, level.nValue);
        EXPECT_EQ(c.nLit, level.nLit);
    }
    MeterLevel level = {};
    ASSERT_TRUE(ComputeMeterLevel(15, 10, 20, 10, level));
    // (15 - 10) / (20 - 10) is exactly 0.5.
    EXPECT_EQ(0.5, level.dPosition);
    ASSERT_TRUE(ComputeMeterLevel(-5, 0, 100, 10, level));
    EXPECT_EQ(0.0, level.dPosition);
}

// When the minimum is not below the maximum, the call returns false and leaves every field of
// level as it was, for the INT_MAX..INT_MIN range too.
TEST(MeterScale, NothingIsComputedUntilTheMinimumIsBelowTheMaximum) {
    const int ranges[][2] = {{0, 0}, {100, 0}, {INT_MAX, INT_MIN}};
    for (const auto& r : ranges) {
        MeterLevel level = {7, 0.5, 3};
        EXPECT_FALSE(ComputeMeterLevel(150, r[0], r[1], 33, level));
        EXPECT_EQ(7, level.nValue);
        EXPECT_EQ(0.5, level.dPosition);
        EXPECT_EQ(3, level.nLit);
    }
}

} // namespace
