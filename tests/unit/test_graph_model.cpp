/*
 * Drives CGraphModel through a subclass whose clock and repaint request the tests control. Samples
 * arrive as host batches or single values and take their delta and speed from their predecessor.
 * RecomputeRange and UpdateScale turn the newest visible samples into a range and a pixel scale,
 * and LayOut places the labels, the graph area and the mode buttons. The hover, highlight and tip
 * calls then read back from that layout. Several tests hold inputs that broke the arithmetic: flat
 * ranges of huge size, denormal ranges and areas narrower than their frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_support.h"
#include "vantry/display/graph_model.h"
#include "vantry/display/payloads.h"
#include "common/time_text.h"

namespace {

// Counts repaint requests and takes the current time from nNow, so the test sets AddValue's time
// stamps and reads the repaint count.
class TestGraph : public CGraphModel {
public:
    int nRepaints = 0;
    int32_t nNow = 1000;

protected:
    void RequestRepaint() override { ++nRepaints; }
    int32_t CurrentTime() const override { return nNow; }
};

// Follows BatchEntry's initialiser order: value, then time.
struct Entry {
    uint32_t value;
    int32_t time;
};

// A batch as a host builds it; nullopt stands for a null entry.
SampleBatch* MakeBatch(std::initializer_list<std::optional<Entry>> entries) {
    // The batch and each of its entries are allocated with new, and DeleteSampleBatch releases
    // both.
    SampleBatch* pBatch = new SampleBatch;
    for (const auto& entry : entries)
        pBatch->Add(entry ? new BatchEntry{entry->value, entry->time} : nullptr);
    return pBatch;
}

void FeedBatch(CGraphModel& graph, std::initializer_list<std::optional<Entry>> entries) {
    SampleBatch* pBatch = MakeBatch(entries);
    // The batch is freed right after AddSamples, yet the graph's samples stay readable, so the
    // graph keeps its own copies.
    graph.AddSamples(pBatch);
    DeleteSampleBatch(pBatch);
}

void ExpectSample(const Sample& s, double value, double delta, double speed, int32_t time,
                  const CalledFrom& = {}) {
    EXPECT_TRUE(SameSample(s, {value, delta, speed, time}));
}

TEST(GraphSeries, BatchChainsDeltasAndSpeedsAndRestartsAfterANullEntry) {
    TestGraph graph;
    FeedBatch(graph,
              {Entry{10, 100}, Entry{20, 110}, std::nullopt, Entry{25, 130}, Entry{40, 140}});
    ASSERT_EQ(graph.GetSampleCount(), 4);
    ExpectSample(graph.GetSample(0), 10, 0, 0, 100);
    // 10 at 100 to 20 at 110 is a delta of 10 over 10 seconds, so the speed is 1.
    ExpectSample(graph.GetSample(1), 20, 10, 1, 110);
    // After the null entry, 25 has no predecessor, so delta and speed restart at 0. 40 at 140 then
    // gives 15 over 10 seconds, a speed of 1.5.
    ExpectSample(graph.GetSample(2), 25, 0, 0, 130);
    ExpectSample(graph.GetSample(3), 40, 15, 1.5, 140);
    // The whole batch asks for one repaint.
    EXPECT_EQ(graph.nRepaints, 1);

    // A later batch continues from the newest sample; values are unsigned.
    FeedBatch(graph, {Entry{4294967295u, 150}});
    // 4294967295 - 40 = 4294967255 over 10 seconds. Read as signed, the value would be -1.
    ExpectSample(graph.GetSample(4), 4294967295.0, 4294967255.0, 4294967255.0 / 10, 150);
}

TEST(GraphSeries, AddValueStampsNowAndComputesSpeedOnlyForwardInTime) {
    struct Step {
        double value;
        int32_t now;
        double delta;
        double speed;
    } steps[] = {
        {5, 1000, 0, 0},  // no predecessor
        {8, 1000, 3, 0},  // same second
        {8, 1004, 0, 0},  // equal value
        {2, 990, -6, 0},  // clock went back
        {12, 995, 10, 2}, // forward again
    };
    // Speed is the delta over the elapsed seconds and stays 0 unless time moved forward. From 990
    // to 995, a delta of 10 gives 2, while the same second or a clock going back keeps a delta but
    // gives a speed of 0.
    TestGraph graph;
    for (const Step& step : steps) {
        graph.nNow = step.now;
        graph.AddValue(step.value);
        ExpectSample(graph.GetSample(graph.GetSampleCount() - 1), step.value, step.delta,
                     step.speed, step.now);
    }
    // One repaint for each AddValue.
    EXPECT_EQ(graph.nRepaints, 5);
}

TEST(GraphSeries, ReplaceNeedsEntriesAndClearEmpties) {
    TestGraph graph;
    FeedBatch(graph, {Entry{1, 10}, Entry{2, 20}});
    graph.nRepaints = 0;

    SampleBatch* pEmpty = MakeBatch({});
    // An empty batch, like a null one, is refused: the old samples stay and nothing repaints.
    graph.ReplaceSamples(pEmpty);
    DeleteSampleBatch(pEmpty);
    graph.ReplaceSamples(nullptr);
    graph.AddSamples(nullptr);
    EXPECT_EQ(graph.GetSampleCount(), 2);
    EXPECT_EQ(graph.nRepaints, 0);

    SampleBatch* pBatch = MakeBatch({Entry{7, 30}, Entry{9, 31}});
    graph.ReplaceSamples(pBatch);
    DeleteSampleBatch(pBatch);
    ASSERT_EQ(graph.GetSampleCount(), 2);
    // The replaced series starts fresh, so its first sample is not chained to the old newest
    // sample.
    ExpectSample(graph.GetSample(0), 7, 0, 0, 30); // no predecessor after replacing
    EXPECT_EQ(graph.nRepaints, 1);

    graph.m_bRangeDirty = FALSE;
    graph.ClearSamples();
    EXPECT_EQ(graph.GetSampleCount(), 0);
    // Clearing marks the range for recomputation and repaints.
    EXPECT_TRUE(graph.m_bRangeDirty);
    EXPECT_EQ(graph.nRepaints, 2);
}

TEST(GraphSeries, DeletingSamplesForgetsTheHighlightAppendingKeepsIt) {
    TestGraph graph;
    FeedBatch(graph, {Entry{1, 10}, Entry{2, 20}});
    auto highlight = [&] {
        graph.m_bHighlightActive = TRUE;
        graph.m_pHighlightOlder = &graph.GetSample(0);
        graph.m_pHighlightNewer = &graph.GetSample(1);
    };
    auto expectForgotten = [&](const CalledFrom& = {}) {
        EXPECT_FALSE(graph.m_bHighlightActive);
        EXPECT_EQ(graph.m_pHighlightOlder, nullptr);
        EXPECT_EQ(graph.m_pHighlightNewer, nullptr);
    };
    highlight();
    // Clearing and replacing free the samples the highlight points to, so the highlight must be
    // dropped with them.
    graph.ClearSamples();
    expectForgotten();

    FeedBatch(graph, {Entry{1, 10}, Entry{2, 20}});
    highlight();
    SampleBatch* pBatch = MakeBatch({Entry{3, 30}});
    graph.ReplaceSamples(pBatch);
    DeleteSampleBatch(pBatch);
    expectForgotten();

    // Stored samples never move, however many follow.
    highlight();
    // After 20000 appends, the highlight's pointer must still reach the first sample, whose value
    // is 3.
    for (int i = 0; i < 20000; ++i)
        graph.AddValue(i);
    EXPECT_EQ(graph.m_pHighlightOlder, &graph.GetSample(0));
    EXPECT_EQ(graph.m_pHighlightOlder->value, 3.0);
    EXPECT_EQ(graph.GetSample(20000).value, 19999.0);
    // The memory held may exceed the stored samples by at most room for 4096 more samples plus 256
    // bytes.
    EXPECT_LT(graph.m_samples.BytesHeld(), 20001 * sizeof(Sample) + 4096 * sizeof(Sample) + 256);
}

// Series of values fed at one-second steps, then one drawing's range.
TestGraph& Feed(TestGraph& graph, std::initializer_list<double> values) {
    // Advancing nNow after each value puts the samples one second apart, so each speed equals its
    // delta.
    for (double v : values) {
        graph.AddValue(v);
        ++graph.nNow;
    }
    return graph;
}

TEST(GraphRange, AutomaticRanges) {
    TestGraph empty;
    empty.RecomputeRange();
    // An empty series gets 0..1, and the range is no longer dirty.
    EXPECT_EQ(empty.GetRangeLow(VALUE), 0.0);
    EXPECT_EQ(empty.GetRangeHigh(VALUE), 1.0);
    EXPECT_FALSE(empty.m_bRangeDirty);

    TestGraph flat;
    Feed(flat, {5, 5, 5}).RecomputeRange();
    // A flat series of 5 is widened by 1 on each side to 4..6, so the scale has a nonzero span.
    EXPECT_EQ(flat.GetRangeLow(VALUE), 4.0);
    EXPECT_EQ(flat.GetRangeHigh(VALUE), 6.0);

    TestGraph speeds;
    Feed(speeds, {0, 10, 40}).SetMode(SPEED);
    speeds.RecomputeRange();
    // Values 0, 10 and 40 at one-second steps have speeds 0, 10 and 30, so the SPEED range is
    // 0..30.
    EXPECT_EQ(speeds.GetRangeLow(SPEED), 0.0);
    EXPECT_EQ(speeds.GetRangeHigh(SPEED), 30.0);
    EXPECT_EQ(speeds.GetRangeHigh(VALUE), 0.0); // other modes untouched
}

TEST(GraphRange, OnlyTheNewestVisiblePlusOneSamplesCount) {
    TestGraph graph;
    for (int i = 0; i < 150; ++i)
        graph.AddValue(i == 48 ? -1000 : i == 49 ? -500 : 10);
    graph.m_nVisible = 100;
    graph.RecomputeRange();
    // Index 49 is the 101st newest of 150; index 48 lies outside.
    EXPECT_EQ(graph.GetRangeLow(VALUE), -500.0);
    EXPECT_EQ(graph.GetRangeHigh(VALUE), 10.0);
}

TEST(GraphRange, KeptMarksOnlyMoveOutwards) {
    TestGraph graph;
    graph.SetKeepMarks(VALUE, FALSE, TRUE);
    graph.RecomputeRange(); // first drawing of the empty series: 0..1
    Feed(graph, {0.25, 0.5});
    graph.RecomputeRange();
    // The kept high mark stays at 1.0 although the data reach only 0.5, while the low end, which
    // is not kept, follows the data to 0.25.
    EXPECT_EQ(graph.GetRangeHigh(VALUE), 1.0);
    EXPECT_EQ(graph.GetRangeLow(VALUE), 0.25);

    Feed(graph, {3});
    graph.RecomputeRange();
    // A value above the kept mark moves it out to 3.
    EXPECT_EQ(graph.GetRangeHigh(VALUE), 3.0);
}

TEST(GraphRange, ManualRangeIgnoreRulesAndWidening) {
    TestGraph graph;
    graph.SetManualRange(VALUE, 10, 20); // ignored while automatic
    EXPECT_EQ(graph.GetRangeHigh(VALUE), 0.0);
    EXPECT_EQ(graph.nRepaints, 0);

    graph.SetAutoScale(VALUE, FALSE);
    EXPECT_EQ(graph.nRepaints, 0);       // turning automatic scaling off repaints nothing
    graph.SetManualRange(VALUE, 20, 10); // low above high
    // A low end above the high end is refused, so the range stays at its initial 0.
    EXPECT_EQ(graph.GetRangeHigh(VALUE), 0.0);

    graph.SetManualRange(VALUE, 10, 20);
    EXPECT_EQ(graph.nRepaints, 1);
    // Setting the same range again does not repaint.
    graph.SetManualRange(VALUE, 10, 20); // unchanged
    EXPECT_EQ(graph.nRepaints, 1);

    Feed(graph, {500});
    graph.RecomputeRange();
    // A manual range ignores the data: 500 lies outside it, and the range stays 10..20.
    EXPECT_EQ(graph.GetRangeLow(VALUE), 10.0);
    EXPECT_EQ(graph.GetRangeHigh(VALUE), 20.0);

    graph.SetManualRange(VALUE, 7, 7); // accepted, widened when next ranged
    graph.RecomputeRange();
    EXPECT_EQ(graph.GetRangeLow(VALUE), 6.0);
    // A flat manual range is widened just like an automatic one: 7 becomes 6..8.
    EXPECT_EQ(graph.GetRangeHigh(VALUE), 8.0);
}

// Far from zero a step of 1.0 is lost in rounding; a flat range must open
// all the same, or the scale divides by zero. Found with a flat series of
// -7.4035492236611298e294.
TEST(GraphRange, FlatRangesOpenAtAnyMagnitude) {
    const double v53 = 9007199254740992.0; // 2^53: one below is a double, one above is not
    const double vFound = -7.4035492236611298e294;
    struct Case {
        double v, low, high;
    } cases[] = {
        {5, 4, 6},
        {v53, v53 - 1, v53 + 2},
        {1e17, std::nextafter(1e17, 0.0), std::nextafter(1e17, 2e17)},
        {vFound, std::nextafter(vFound, -DBL_MAX), std::nextafter(vFound, 0.0)},
        {DBL_MAX, std::nextafter(DBL_MAX, 0.0), DBL_MAX},
    };
    // Each case expects the nearest doubles around v. At 2^53, v - 1 is a double but v + 1 is not,
    // so the high end is v + 2. At DBL_MAX the high end cannot move, so only the low end opens.
    for (const Case& c : cases) {
        TestGraph automatic;
        Feed(automatic, {c.v, c.v}).RecomputeRange();
        EXPECT_EQ(automatic.GetRangeLow(VALUE), c.low) << c.v;
        EXPECT_EQ(automatic.GetRangeHigh(VALUE), c.high) << c.v;

        TestGraph manual;
        manual.SetAutoScale(VALUE, FALSE);
        // A flat manual range must open in the same way.
        manual.SetManualRange(VALUE, c.v, c.v);
        manual.RecomputeRange();
        EXPECT_EQ(manual.GetRangeLow(VALUE), c.low) << c.v;
        EXPECT_EQ(manual.GetRangeHigh(VALUE), c.high) << c.v;
    }
}

TEST(GraphState, SettersRepaintOnlyOnChange) {
    TestGraph graph;
    struct Case {
        const char* name;
        std::function<void()> change;
        int nRepaints;
        bool bDirties;
    } cases[] = {
        {"same mode", [&] { graph.SetMode(VALUE); }, 0, false},
        {"new mode", [&] { graph.SetMode(DELTA); }, 1, true},
        {"same X scale", [&] { graph.SetXScale(2); }, 0, false},
        {"X scale 0 refused", [&] { graph.SetXScale(0); }, 0, false},
        {"X scale -3 refused", [&] { graph.SetXScale(-3); }, 0, false},
        {"new X scale", [&] { graph.SetXScale(3); }, 1, true},
        {"same keep flags", [&] { graph.SetKeepMarks(VALUE, FALSE, FALSE); }, 0, false},
        {"new keep flags", [&] { graph.SetKeepMarks(VALUE, TRUE, FALSE); }, 1, true},
        {"alarm value while off", [&] { graph.SetLowAlarm(VALUE, 3); }, 0, false},
        {"alarm flags", [&] { graph.SetAlarmFlags(VALUE, TRUE, FALSE); }, 1, false},
        {"same alarm flags", [&] { graph.SetAlarmFlags(VALUE, TRUE, FALSE); }, 0, false},
        {"alarm value while on", [&] { graph.SetLowAlarm(VALUE, 4); }, 1, false},
        {"other alarm value while off", [&] { graph.SetHighAlarm(VALUE, 9); }, 0, false},
        {"unit", [&] { graph.SetUnit("bytes"); }, 1, false},
        {"automatic on again", [&] { graph.SetAutoScale(DELTA, TRUE); }, 0, false},
    };
    // The counters are reset before each case, so each row shows only its own call. The rows build
    // on one another, for example the low alarm is on from "alarm flags" onwards. Mode, X scale
    // and keep flags dirty the range, while alarms and the unit only repaint.
    for (const Case& c : cases) {
        graph.nRepaints = 0;
        graph.m_bRangeDirty = FALSE;
        c.change();
        EXPECT_EQ(graph.nRepaints, c.nRepaints) << c.name;
        EXPECT_EQ(graph.m_bRangeDirty, c.bDirties ? TRUE : FALSE) << c.name;
    }
    EXPECT_EQ(graph.GetXScale(), 3);
    EXPECT_EQ(graph.GetLowAlarm(VALUE), 4.0);
    EXPECT_EQ(graph.GetHighAlarm(VALUE), 9.0);
    EXPECT_STREQ(graph.GetUnit(), "bytes");
}

// A host calls these with modes of its own; one outside 0..2 would index the
// per-mode arrays past their ends and overwrite the members beside them.
TEST(GraphState, ModesOutsideTheRangeChangeNothing) {
    TestGraph graph;
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m) { // every entry off its initial value
        graph.SetAutoScale(m, FALSE);
        graph.SetManualRange(m, m + 1, m + 10);
        graph.SetKeepMarks(m, TRUE, TRUE);
        graph.SetAlarmFlags(m, TRUE, TRUE);
        graph.SetLowAlarm(m, m + 2);
        graph.SetHighAlarm(m, m + 8);
    }
    // Moving the mode off VALUE and resetting the counters fixes the state that every refused call
    // must keep.
    graph.SetMode(DELTA);
    graph.nRepaints = 0;
    graph.m_bRangeDirty = FALSE;
    std::vector<unsigned char> before(sizeof graph);
    // A byte snapshot of the whole object catches a write past an array's end into any
    // neighbouring member.
    memcpy(before.data(), static_cast<void*>(&graph), sizeof graph);

    for (int nMode : {3, -1}) {
        const std::pair<const char*, std::function<void()>> calls[] = {
            {"SetMode", [&] { graph.SetMode(nMode); }},
            {"SetAutoScale", [&] { graph.SetAutoScale(nMode, TRUE); }},
            {"SetManualRange", [&] { graph.SetManualRange(nMode, 0, 1); }},
            {"SetKeepMarks", [&] { graph.SetKeepMarks(nMode, FALSE, FALSE); }},
            {"SetLowAlarm", [&] { graph.SetLowAlarm(nMode, 50); }},
            {"SetHighAlarm", [&] { graph.SetHighAlarm(nMode, 60); }},
            {"SetAlarmFlags", [&] { graph.SetAlarmFlags(nMode, FALSE, FALSE); }},
        };
        for (const auto& call : calls) {
            call.second();
            EXPECT_EQ(graph.GetMode(), DELTA) << call.first << " " << nMode;
            // After the setup, VALUE's range low is 0 + 1 and SPEED's high alarm is 2 + 8. A stray
            // index writing into a neighbour would change them.
            EXPECT_EQ(graph.GetRangeLow(VALUE), 1.0) << call.first << " " << nMode;
            EXPECT_EQ(graph.GetHighAlarm(SPEED), 10.0) << call.first << " " << nMode;
            EXPECT_EQ(memcmp(before.data(), static_cast<void*>(&graph), sizeof graph), 0)
                << call.first << " " << nMode << " changed the model";
        }
        // For an invalid mode the getters answer FALSE or 0 instead of reading past the arrays.
        EXPECT_FALSE(graph.IsAutoScale(nMode));
        EXPECT_FALSE(graph.GetKeepLowest(nMode) || graph.GetKeepHighest(nMode));
        EXPECT_FALSE(graph.IsLowAlarmOn(nMode) || graph.IsHighAlarmOn(nMode));
        EXPECT_EQ(graph.GetRangeLow(nMode), 0.0);
        EXPECT_EQ(graph.GetRangeHigh(nMode), 0.0);
        EXPECT_EQ(graph.GetLowAlarm(nMode), 0.0);
        EXPECT_EQ(graph.GetHighAlarm(nMode), 0.0);
    }
}

TEST(GraphState, AlarmMarksShownOnlyStrictlyInsideTheRange) {
    struct Case {
        BOOL bLowOn, bHighOn;
        double lo, hi;
        BOOL bLowShown, bHighShown;
    } cases[] = {
        {FALSE, FALSE, 20, 80, FALSE, FALSE}, {TRUE, TRUE, 20, 80, TRUE, TRUE},
        {TRUE, TRUE, 80, 20, FALSE, FALSE}, // crossed: none
        {TRUE, TRUE, 50, 50, FALSE, FALSE}, // equal: none
        {TRUE, FALSE, 80, 20, TRUE, FALSE}, // only one on: no cross check
        {TRUE, TRUE, 0, 100, FALSE, FALSE}, // on the range ends
        {FALSE, TRUE, 20, 150, FALSE, FALSE}, {TRUE, FALSE, -5, 80, FALSE, FALSE},
    };
    // A mark shows only when its alarm is on and lies strictly inside 0..100. With both alarms on,
    // a low alarm that is not below the high one hides both.
    for (const Case& c : cases) {
        TestGraph graph;
        graph.m_dRangeLow[VALUE] = 0;
        graph.m_dRangeHigh[VALUE] = 100;
        graph.SetAlarmFlags(VALUE, c.bLowOn, c.bHighOn);
        graph.SetLowAlarm(VALUE, c.lo);
        graph.SetHighAlarm(VALUE, c.hi);
        // -1 is neither TRUE nor FALSE, so the checks fail unless GetShownAlarms writes both
        // outputs.
        BOOL bLow = -1, bHigh = -1;
        graph.GetShownAlarms(bLow, bHigh);
        EXPECT_EQ(bLow, c.bLowShown) << c.lo << ".." << c.hi;
        EXPECT_EQ(bHigh, c.bHighShown) << c.lo << ".." << c.hi;
    }
}

TEST(GraphState, StatisticsOfASegment) {
    TestGraph graph;
    FeedBatch(graph, {Entry{10, 100}, Entry{23, 104}});
    SegmentStats stats = GetSegmentStats(graph.GetSample(0), graph.GetSample(1));
    EXPECT_EQ(stats.nStartTime, 100);
    EXPECT_EQ(stats.nStopTime, 104);
    EXPECT_EQ(stats.dFromValue, 10.0);
    EXPECT_EQ(stats.dToValue, 23.0);
    EXPECT_EQ(stats.dDelta, 13.0);
    // 13 over 4 seconds gives 3.25.
    EXPECT_EQ(stats.dSpeed, 3.25);

    // NumberText rounds to a whole number: 12.7 becomes 13.
    EXPECT_STREQ(graph.NumberText(12.7), "13");
}

TEST(GraphGeometry, LayoutOfTheClientArea) {
    TestGraph graph;
    graph.LayOut(RECT{0, 12, 200, 88}, 5, 11); // narrow unit: 12 columns
    // A label width of 5 (or 0, later on) gives 12 columns, while 30 stays 30. The graph area
    // starts 3 pixels to the right: at 15, or at 33.
    EXPECT_EQ(graph.m_cxLabel, 12);
    EXPECT_TRUE(SameRect(graph.m_rcTopLabel, {16, 13, 198, 24}));
    EXPECT_TRUE(SameRect(graph.m_rcBottomLabel, {16, 76, 198, 87}));
    // The graph area lies between the top label, 11 pixels high, and the bottom label, and ends 2
    // pixels in from the right.
    EXPECT_TRUE(SameRect(graph.m_rcGraph, {15, 25, 198, 74}));
    // The mode buttons are 8 by 8 and 10 apart, and the last one ends at the graph's right edge,
    // 198.
    EXPECT_TRUE(SameRect(graph.m_rcValueButton, {170, 78, 178, 86}));
    EXPECT_TRUE(SameRect(graph.m_rcDeltaButton, {180, 78, 188, 86}));
    EXPECT_TRUE(SameRect(graph.m_rcSpeedButton, {190, 78, 198, 86}));
    // The visible count is the graph width, 198 - 15 = 183, over the X scale of 2, truncated to
    // 91.
    EXPECT_EQ(graph.m_nVisible, 183 / 2);

    graph.LayOut(RECT{0, 0, 200, 100}, 30, 11);
    EXPECT_EQ(graph.m_cxLabel, 30);
    EXPECT_EQ(graph.m_rcGraph.left, 33);
}

TEST(GraphGeometry, PlottedPointsAndManualClamping) {
    TestGraph graph;
    graph.LayOut(RECT{0, 0, 100, 100}, 0, 11); // graph 15..98 x 13..86
    Feed(graph, {0, 50, 100});
    graph.UpdateScale();
    EXPECT_EQ(graph.ValueToPixel(0), 86);   // lowest on the bottom edge
    EXPECT_EQ(graph.ValueToPixel(100), 13); // highest on the top edge
    // The newest sample plots one column in from the right edge, at 97, and each older sample 2
    // columns (the X scale) further left.
    EXPECT_EQ(graph.PlotPoint(0).x, 97);
    EXPECT_EQ(graph.PlotPoint(1).x, 95);
    // The area is 73 pixels high for a range of 100, so 50 lands (int)(50 × 0.73) = 36 pixels
    // above the bottom.
    EXPECT_EQ(graph.PlotPoint(1).y, 86 - (int)(50 * 0.73));
    EXPECT_FALSE(graph.m_bAboveMark || graph.m_bBelowMark);

    graph.SetAutoScale(VALUE, FALSE);
    graph.SetManualRange(VALUE, 20, 60);
    graph.UpdateScale();
    // With a manual range of 20..60, the value 100 is clamped to the top edge and flagged above.
    // The value 0 is clamped to the bottom and flagged below.
    EXPECT_EQ(graph.PlotPoint(0).y, 13);
    EXPECT_TRUE(graph.m_bAboveMark);
    EXPECT_FALSE(graph.m_bBelowMark);
    EXPECT_EQ(graph.PlotPoint(2).y, 86);
    EXPECT_TRUE(graph.m_bBelowMark);

    // A picture narrower than its frame plots nothing; a huge value stays
    // a defined pixel.
    graph.LayOut(RECT{0, 0, 10, 100}, 0, 11);
    // A content width of 10 leaves the graph area narrower than its frame, which starts at 15.
    EXPECT_EQ(graph.GetPlottedCount(), 0);
    graph.SetAutoScale(VALUE, TRUE);
    EXPECT_LT(graph.ValueToPixel(DBL_MAX), graph.m_rcGraph.top);
}

// A display narrower than its frame leaves the graph area a negative width:
// no sample is plotted there, not even the newest (found at width -1, where
// it was drawn left of the axis), and with nothing plotted the range is an
// empty series' (found staying at DBL_MAX down to -DBL_MAX). At width 0 the
// newest sample still sits on the axis.
TEST(GraphGeometry, NarrowerThanItsFramePlotsNothingAndRangesLikeEmpty) {
    struct Case {
        LONG nRight; // of the content; the graph area starts at 15
        int nPlotted;
        double low, high;
    } cases[] = {
        {17, 1, 4, 6}, // width 0
        {16, 0, 0, 1}, // width -1: m_nVisible truncates to 0
        {10, 0, 0, 1}, // width -7
    };
    for (const Case& c : cases) {
        TestGraph graph;
        graph.LayOut(RECT{0, 0, c.nRight, 100}, 0, 11);
        Feed(graph, {5, 5});
        graph.UpdateScale();
        EXPECT_EQ(graph.GetPlottedCount(), c.nPlotted) << c.nRight;
        EXPECT_EQ(graph.GetRangeLow(VALUE), c.low) << c.nRight;
        EXPECT_EQ(graph.GetRangeHigh(VALUE), c.high) << c.nRight;
        if (c.nPlotted) {
            // At width 0, the one plotted sample sits one column left of the area, on the axis.
            EXPECT_EQ(graph.PlotPoint(0).x, graph.m_rcGraph.left - 1) << c.nRight;
        }
    }
}

// Denormal values can make a range narrower than the graph's pixels divide:
// its scale would be infinite and the lowest value's pixel 0 times that,
// NaN, drawn a billion pixels below the area. Found with 0 and 9.4e-323.
TEST(GraphGeometry, DenormalRangeKeepsItsPointsInTheGraphArea) {
    TestGraph graph;
    graph.LayOut(RECT{0, 0, 100, 100}, 0, 11); // graph 15..98 x 13..86
    Feed(graph, {0.0, 9.3872472709836843e-323});
    graph.UpdateScale();
    // The scale is capped at DBL_MAX instead of becoming infinite.
    EXPECT_EQ(graph.m_dYScale, DBL_MAX);
    for (int i = 0; i < 2; ++i) {
        // Both points, 0 and the denormal, must land within rows 13..86 of the area.
        EXPECT_GE(graph.PlotPoint(i).y, 13) << i;
        EXPECT_LE(graph.PlotPoint(i).y, 86) << i;
    }
}

// Which plotted steps' bands hold the point: the definition the cursor's
// segment must agree with.
std::vector<int> BandsHolding(const CGraphModel& graph, POINT pt) {
    // Tests each plotted step's band as a half-open RECT, so the hover test can check that no
    // pixel lies in two bands.
    std::vector<int> steps;
    for (int i = 1; i < graph.GetPlottedCount(); ++i) {
        const RECT rc = graph.SegmentBand(i);
        if (pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom)
            steps.push_back(i);
    }
    return steps;
}

TEST(GraphHover, TheCursorSelectsTheSegmentWhoseBandHoldsIt) {
    for (int nXScale : {1, 3}) {
        for (int nSamples : {10, 500}) {
            SCOPED_TRACE(testing::Message() << "X scale " << nXScale << ", " << nSamples);
            TestGraph graph;
            graph.SetXScale(nXScale);
            graph.LayOut(RECT{0, 0, 100, 100}, 0, 11); // graph 15..98 x 13..86
            for (int i = 0; i < nSamples; ++i)
                graph.AddValue(i % 7);
            const RECT& g = graph.m_rcGraph;
            const int nPlotted = graph.GetPlottedCount();
            // At most m_nVisible + 1 samples plot, so 500 samples fill the area and 10 do not.
            ASSERT_EQ(nPlotted, std::min(nSamples, graph.m_nVisible + 1));

            // The band of the newest segment ends with the newest column and
            // covers the bottom edge of the graph area.
            const RECT rcNewest = graph.SegmentBand(1);
            EXPECT_EQ(rcNewest.left, g.right - nXScale);
            EXPECT_EQ(rcNewest.right, g.right);
            EXPECT_EQ(rcNewest.top, g.top);
            EXPECT_EQ(rcNewest.bottom, g.bottom + 1);
            // A point in the newest column selects step 1.
            EXPECT_EQ(graph.SegmentAt({g.right - 1, 50}), 1);

            // Band edges: left and top inside, right and bottom outside.
            const int nMiddle = nPlotted / 2;
            const RECT rc = graph.SegmentBand(nMiddle);
            EXPECT_EQ(graph.SegmentAt({rc.left, rc.top}), nMiddle);
            EXPECT_EQ(graph.SegmentAt({rc.right - 1, rc.bottom - 1}), nMiddle);
            // One past the right edge falls in the newer neighbour's band, and one before the left
            // edge in the older one's. The row above the band and the bottom edge itself fall in
            // none.
            EXPECT_EQ(graph.SegmentAt({rc.right, rc.top}), nMiddle - 1);
            EXPECT_EQ(graph.SegmentAt({rc.left - 1, rc.top}), nMiddle + 1);
            EXPECT_EQ(graph.SegmentAt({rc.left, rc.top - 1}), 0);
            EXPECT_EQ(graph.SegmentAt({rc.left, rc.bottom}), 0);

            // The oldest drawn sample's own column and all left of it: none.
            const int xOldest = graph.PlotPoint(nPlotted - 1).x;
            EXPECT_EQ(graph.SegmentAt({xOldest + 1, 50}), nPlotted - 1);
            // The oldest sample's own column begins no band, so that point selects nothing.
            EXPECT_EQ(graph.SegmentAt({xOldest, 50}), 0);

            // Everywhere: at most one band, and that is the cursor's segment.
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x) {
                    // Checks every pixel of a 100 by 100 grid, covering the whole area and its
                    // margins.
                    const std::vector<int> bands = BandsHolding(graph, {x, y});
                    ASSERT_LE(bands.size(), 1u) << x << "," << y;
                    ASSERT_EQ(graph.SegmentAt({x, y}), bands.empty() ? 0 : bands[0])
                        << x << "," << y;
                }
        }
    }
}

TEST(GraphHover, HighlightNamesTheTwoSamplesOfItsStep) {
    TestGraph graph;
    Feed(graph, {1, 2, 3, 4});
    // Step 1 joins the two newest samples, 2 and 3 of four, and step 3 joins the two oldest.
    graph.SetHighlight(1);
    EXPECT_TRUE(graph.m_bHighlightActive);
    EXPECT_EQ(graph.m_pHighlightOlder, &graph.GetSample(2));
    EXPECT_EQ(graph.m_pHighlightNewer, &graph.GetSample(3));
    graph.SetHighlight(3);
    EXPECT_EQ(graph.m_pHighlightOlder, &graph.GetSample(0));
    EXPECT_EQ(graph.m_pHighlightNewer, &graph.GetSample(1));
    // Step 0 clears the highlight and both pointers.
    graph.SetHighlight(0);
    EXPECT_FALSE(graph.m_bHighlightActive);
    EXPECT_EQ(graph.m_pHighlightOlder, nullptr);
    EXPECT_EQ(graph.m_pHighlightNewer, nullptr);
}

// Samples 10 at 1000 s and 12.7 at 1004 s: delta 2.7, speed 0.675.
class GraphTip : public ::testing::Test {
protected:
    void SetUp() override {
        m_graph.LayOut(RECT{0, 0, 200, 100}, 16, 11); // buttons V, D, S at y 90..97
        m_graph.nNow = 1000;
        m_graph.AddValue(10);
        m_graph.nNow = 1004;
        m_graph.AddValue(12.7);
        // Highlighting step 1 makes the tip's statistics cover both samples.
        m_graph.SetHighlight(1);
    }
    // Builds the expected statistics text, with the value, delta and speed parts as given.
    CString Statistics(const char* pszValues, const char* pszDelta, const char* pszSpeed) {
        return "Start time: " + TimeText(1000) + "\r\nStop time: " + TimeText(1004) +
               "\r\nValue: " + pszValues + "\r\nDelta: " + pszDelta +
               "\r\nDelta speed: " + pszSpeed;
    }
    TestGraph m_graph;
};

TEST_F(GraphTip, StatisticsWithAndWithoutUnitInWholeNumbers) {
    // The default unit reads "Unit", and values show as whole numbers: 12.7 becomes 13, the delta
    // 2.7 becomes 3 and the speed 0.675 becomes 1.
    EXPECT_STREQ(m_graph.TipText(nullptr),
                 Statistics("10..13 (Unit)", "3 (Unit)", "1 (Unit per second)"));
    m_graph.SetUnit("");
    // Without a unit the parentheses go, except around "per second".
    EXPECT_STREQ(m_graph.TipText(nullptr), Statistics("10..13", "3", "1 (per second)"));
    // The tip is returned in the model's own m_szTip buffer.
    EXPECT_EQ(m_graph.TipText(nullptr), m_graph.m_szTip);
}

TEST_F(GraphTip, ALongTextIsCutTo511Characters) {
    // A 300-character unit appears several times, which pushes the full text past 900 characters.
    m_graph.SetUnit(std::string(300, 'u').c_str());
    const CString strFull = m_graph.StatisticsText(m_graph.GetSample(0), m_graph.GetSample(1));
    ASSERT_GT(strFull.GetLength(), 900);
    const char* pszTip = m_graph.TipText(nullptr);
    EXPECT_EQ(strlen(pszTip), 511u);
    // The tip is the first 511 characters of the full text.
    EXPECT_STREQ(pszTip, strFull.Left(511));
}

TEST_F(GraphTip, ModeButtonsTipWhereverTheyAreEvenWithoutHighlight) {
    const CString strStatistics =
        m_graph.StatisticsText(m_graph.GetSample(0), m_graph.GetSample(1));
    struct Case {
        POINT pt;
        const char* pszTip; // null: the statistics
    } cases[] = {
        {{170, 90}, "Switch to VALUE mode"},
        {{177, 97}, "Switch to VALUE mode"},
        {{180, 90}, "Switch to DELTA mode"},
        {{197, 97}, "Switch to SPEED mode"},
        {{178, 90}, nullptr},
        {{198, 97}, nullptr},
        {{190, 98}, nullptr},
        {{100, 50}, nullptr},
    };
    // The buttons get their tips whether or not highlighting is enabled. Elsewhere the statistics
    // appear only while it is enabled, and null otherwise.
    for (BOOL bEnabled : {TRUE, FALSE}) {
        m_graph.m_bHighlightEnabled = bEnabled;
        // The buttons are half-open: 178 is one past VALUE's button and before DELTA's at 180, 198
        // is one past SPEED's, and row 98 is below all of them.
        for (const Case& c : cases) {
            const char* pszTip = m_graph.TipText(&c.pt);
            if (c.pszTip)
                EXPECT_STREQ(pszTip, c.pszTip) << c.pt.x << "," << c.pt.y;
            else if (bEnabled)
                EXPECT_STREQ(pszTip, strStatistics) << c.pt.x << "," << c.pt.y;
            else
                EXPECT_EQ(pszTip, nullptr) << c.pt.x << "," << c.pt.y;
        }
    }
    // A click's mode is the button's.
    EXPECT_EQ(m_graph.ModeButtonAt({185, 93}), DELTA);
    // 188 lies in the gap between DELTA's and SPEED's buttons.
    EXPECT_EQ(m_graph.ModeButtonAt({188, 93}), -1);
}

TEST_F(GraphTip, NoStatisticsOnceTheSamplesAreGone) {
    m_graph.ClearSamples();
    // Clearing drops the highlight, so there is nothing to describe.
    EXPECT_EQ(m_graph.TipText(nullptr), nullptr);
    m_graph.AddValue(1);
    m_graph.AddValue(2);
    EXPECT_EQ(m_graph.TipText(nullptr), nullptr); // until a picture finds a segment
}

// Each payload message with a block of the kind its receiver expects: one
// freed the wrong way, or not at all, fails under the sanitizers.
TEST(PayloadRelease, EachPayloadMessageFreesItsBlockAndNothingElse) {
    // Each block is allocated the way its message releases it: new for the value, MakeBatch for
    // the batches and strdup for the text.
    const std::pair<UINT, std::function<LPARAM()>> payloads[] = {
        {PWM_ADD_VALUE, [] { return (LPARAM) new double(1); }},
        {PWM_ADD_SAMPLES,
         [] {
             return (LPARAM)MakeBatch({Entry{1, 2}, std::nullopt});
         }},
        {PWM_SET_SAMPLES,
         [] {
             return (LPARAM)MakeBatch({Entry{1, 2}});
         }},
        {PWM_SET_TOP_NAME, [] { return (LPARAM)strdup("top"); }},
        {PWM_SET_BOTTOM_NAME, [] { return (LPARAM)strdup("bottom"); }},
        {PWM_SET_UNIT, [] { return (LPARAM)strdup("unit"); }},
    };
    // One case for each payload message, so a message added to PAYLOAD_MESSAGES without a case
    // here fails the count.
    ASSERT_EQ(std::size(PAYLOAD_MESSAGES), std::size(payloads));
    for (const auto& payload : payloads) {
        EXPECT_NE(
            std::find(std::begin(PAYLOAD_MESSAGES), std::end(PAYLOAD_MESSAGES), payload.first),
            std::end(PAYLOAD_MESSAGES))
            << payload.first;
        FreePayload(payload.first, payload.second());
        // A zero lParam must be taken as no block.
        FreePayload(payload.first, 0);
    }
    // The other messages carry no block: their lParam is left alone.
    int nNotABlock = 0;
    // Passes a stack address, so freeing it would be caught.
    for (UINT message :
         {PWM_SET_BACKREF, PWM_CLEAR_SAMPLES, PWM_ENABLE_HIGHLIGHT, PWM_DOCK, PWM_SHOW_DISPLAY})
        FreePayload(message, (LPARAM)&nNotABlock);
}

TEST(SampleBatchRelease, FreesEntriesBufferAndObjectAlsoWhenEmpty) {
    // Static, so the local struct's destructor can reach it: a local class cannot capture.
    static int nDestroyed;
    struct WatchedBatch : SampleBatch {
        ~WatchedBatch() override {
            // Checks that DeleteSampleBatch emptied the array before deleting the object, and that
            // deleting through the base pointer reaches this destructor.
            EXPECT_EQ(m_pData, nullptr);
            EXPECT_EQ(m_nSize, 0);
            EXPECT_EQ(m_nMaxSize, 0);
            ++nDestroyed;
        }
    };
    nDestroyed = 0;
    WatchedBatch* pFull = new WatchedBatch;
    pFull->Add(new BatchEntry{1, 2});
    pFull->Add(nullptr);
    DeleteSampleBatch(pFull); // the entries would show up as leaks
    // An empty batch is still destroyed.
    DeleteSampleBatch(new WatchedBatch);
    // A null batch is accepted and destroys nothing.
    DeleteSampleBatch(nullptr);
    EXPECT_EQ(nDestroyed, 2);
}

} // namespace
