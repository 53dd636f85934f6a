/*
 * Checks the pane's geometry without a window. CPaneFlow places displays one after another in a
 * row or a column and reports the content and window sizes. LayOutStrip positions the strip and
 * its buttons, and DockedRect with AdvanceSlide gives a docked pane's rectangle while it is shown,
 * hidden or sliding. Small helpers pick scroll positions, dock edges and list texts. Exact
 * rectangles are compared for ordinary metrics, and separately every rectangle must stay
 * well-formed for extreme sizes, counts and metrics.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "tests/support/test_support.h"
#include "vantry/pane/pane_layout.h"

namespace {

// Edges of 2, an 18-pixel caption and a 1024 x 768 screen, in the order the docked expectations
// below bear out: for example, the hidden right bar starts at 1024 - 2 - 1 = 1021.
const PaneMetrics kMetrics = {2, 2, 18, 1024, 768};

// Far sides at or after the near ones, and extents an int holds.
::testing::AssertionResult WellFormed(const RECT& rc) {
    // Extents are computed in 64 bits so that a rectangle from INT_MIN to INT_MAX fails the check
    // instead of overflowing inside it.
    if (rc.left <= rc.right && rc.top <= rc.bottom && (int64_t)rc.right - rc.left <= INT_MAX &&
        (int64_t)rc.bottom - rc.top <= INT_MAX)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << rc << " is not well-formed";
}

// One orientation and docking state: the rectangles expected from successive Place({200, 100})
// calls, then the content and window sizes after them.
struct FlowCase {
    PaneOrientation orientation;
    BOOL bDocked;
    std::vector<RECT> displays;
    SIZE content;
    SIZE window;
};

TEST(PaneFlow, PlacesTwoDisplaysAndSizesTheWindow) {
    const FlowCase cases[] = {
        {HORIZONTAL, FALSE, {{1, 2, 201, 100}, {203, 2, 403, 100}}, {402, 100}, {410, 104 + 18}},
        {VERTICAL, FALSE, {{1, 2, 201, 102}, {1, 104, 201, 204}}, {200, 204}, {208, 208 + 18}},
        // Docked: no caption; the strip takes 11 pixels (and one more
        // across) before the first display.
        {HORIZONTAL, TRUE, {{12, 2, 212, 100}, {214, 2, 414, 100}}, {402, 100}, {410, 107}},
        {VERTICAL, TRUE, {{1, 13, 201, 113}, {1, 115, 201, 215}}, {200, 204}, {208, 208}},
    };
    // Undocked, the window is the content plus 8 across and 4 down, plus the 18 caption (402 + 8 =
    // 410, 100 + 4 + 18 = 122). Docking zeroes the caption, so the docked row is 107 high instead
    // of 122 and the docked column is 208 instead of 226.
    for (const FlowCase& c : cases) {
        PaneMetrics metrics = kMetrics;
        if (c.bDocked)
            metrics.cyCaption = 0;
        // Each case gets a fresh flow because Place appends to the same row or column and the
        // sizes accumulate.
        CPaneFlow flow(c.orientation, c.bDocked, metrics);
        for (const RECT& rc : c.displays)
            EXPECT_TRUE(SameRect(flow.Place({200, 100}), rc))
                << "orientation " << c.orientation << " docked " << c.bDocked;
        EXPECT_EQ(flow.GetContentSize().cx, c.content.cx);
        EXPECT_EQ(flow.GetContentSize().cy, c.content.cy);
        EXPECT_EQ(flow.GetWindowSize().cx, c.window.cx);
        EXPECT_EQ(flow.GetWindowSize().cy, c.window.cy);
    }
}

// A row adds the widths with a 2-pixel gap (200 + 2 + 250 = 452) and takes the tallest display. A
// column takes the widest display, and its height 254 = 150 + 100 + 4 carries the same extra 4
// that turns 100 + 100 into 204 in the previous test.
TEST(PaneFlow, MixedSizesTakeTheLargestAcross) {
    CPaneFlow row(HORIZONTAL, FALSE, kMetrics);
    row.Place({200, 100});
    row.Place({250, 150});
    EXPECT_EQ(row.GetContentSize().cx, 452);
    EXPECT_EQ(row.GetContentSize().cy, 150);
    CPaneFlow column(VERTICAL, FALSE, kMetrics);
    column.Place({250, 150});
    column.Place({200, 100});
    EXPECT_EQ(column.GetContentSize().cx, 250);
    EXPECT_EQ(column.GetContentSize().cy, 254);
}

// Lays out 1000 displays of one size and checks every rectangle the layout
// gives: the displays, the window, the strip, the docked bar in each state.
void ExpectWellFormedLayout(PaneOrientation orientation, BOOL bDocked, const SIZE& size,
                            const PaneMetrics& metrics) {
    CPaneFlow flow(orientation, bDocked, metrics);
    for (int i = 0; i < 1000; ++i)
        EXPECT_TRUE(WellFormed(flow.Place(size))) << "display " << i;
    const SIZE content = flow.GetContentSize();
    const SIZE window = flow.GetWindowSize();
    EXPECT_GE(content.cx, 0);
    EXPECT_GE(content.cy, 0);
    // The window may never be smaller than the content in either direction, whatever the display
    // size or metrics.
    EXPECT_GE(window.cx, content.cx);
    EXPECT_GE(window.cy, content.cy);
    EXPECT_TRUE(WellFormed(FloatingRect({100, 100}, window)));
    // Placed 5 short of INT_MAX, the right side cannot simply be left plus width, so this expects
    // the layout to hold it within the int range.
    EXPECT_TRUE(WellFormed(FloatingRect({INT_MAX - 5, -5}, window)));

    const PaneStrip strip = LayOutStrip(orientation, window, metrics.cxEdge, metrics.cyEdge);
    for (const RECT& rc : {strip.rcStrip, strip.rcClose, strip.rcUndock, strip.rcOptions,
                           strip.rcDisplayList, strip.rcUp, strip.rcDown})
        EXPECT_TRUE(WellFormed(rc));

    // Shown, hidden, sliding at mid-duration, a clock far past the duration and a negative
    // duration: each must give a well-formed bar on every edge.
    const PaneSlide hidden = {TRUE, FALSE, 0, 400};
    const PaneSlide slides[] = {{FALSE, FALSE, 0, 400},
                                hidden,
                                {FALSE, TRUE, 200, 400},
                                {FALSE, TRUE, INT_MAX, 400},
                                {FALSE, TRUE, 40, -400}};
    // The loop relies on EDGE_LEFT through EDGE_BOTTOM being consecutive; the DockEdge test shows
    // them as 0 to 3.
    for (int nEdge = EDGE_LEFT; nEdge <= EDGE_BOTTOM; ++nEdge) {
        for (const PaneSlide& slide : slides)
            EXPECT_TRUE(WellFormed(DockedRect(nEdge, window, metrics, slide)))
                << "edge " << nEdge << ", clock " << slide.nClock;
    }
    // With the edges of a real frame the hidden bar keeps its sliver.
    if (metrics.cxEdge == INT_MAX)
        return;
    // A hidden bar leaves the frame edge plus one pixel on screen. With kMetrics, the left bar
    // ends at 2 + 1 = 3 and the right bar starts at 1024 - 3 = 1021. INT_MAX edges are skipped
    // above because edge + 1 would overflow in these expectations.
    EXPECT_EQ(DockedRect(EDGE_LEFT, window, metrics, hidden).right, metrics.cxEdge + 1);
    EXPECT_EQ(DockedRect(EDGE_TOP, window, metrics, hidden).bottom, metrics.cyEdge + 1);
    EXPECT_EQ(DockedRect(EDGE_RIGHT, window, metrics, hidden).left,
              metrics.cxScreen - metrics.cxEdge - 1);
    EXPECT_EQ(DockedRect(EDGE_BOTTOM, window, metrics, hidden).top,
              metrics.cyScreen - metrics.cyEdge - 1);
}

// Sizes no screen can show, counts that add up past the int range and
// metrics of that order lay out without overflow (the sanitizer traps it).
TEST(PaneFlow, ExtremeSizesCountsAndMetricsStayWellFormed) {
    // Negative sizes down to INT_MIN, zero, and 1 << 24, which times 1000 displays is far past
    // INT_MAX, alongside the ordinary 200 x 100.
    const SIZE sizes[] = {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {-5, -5}, {0, 0},
                          {1 << 24, 1 << 24}, {200, 100}};
    // Ordinary metrics, everything INT_MAX, a real frame on an INT_MAX screen, and all zero.
    const PaneMetrics metricsList[] = {
        kMetrics,
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {2, 2, 18, INT_MAX, INT_MAX},
        {0, 0, 0, 0, 0},
    };
    for (const PaneMetrics& metrics : metricsList) {
        for (const SIZE& size : sizes) {
            for (PaneOrientation orientation : {HORIZONTAL, VERTICAL}) {
                for (BOOL bDocked : {FALSE, TRUE}) {
                    // Labels every failure inside ExpectWellFormedLayout with the combination that
                    // produced it, since that helper's own messages name only the display index or
                    // edge.
                    SCOPED_TRACE(testing::Message()
                                 << "edge " << metrics.cxEdge << ", screen " << metrics.cxScreen
                                 << ", display " << size.cx << " x " << size.cy << ", orientation "
                                 << orientation << ", docked " << bDocked);
                    ExpectWellFormedLayout(orientation, bDocked, size, metrics);
                }
            }
        }
    }
}

TEST(PaneStrip, ButtonsOfBothOrientations) {
    // The window sizes are the docked column and row from the flow test, 208 x 208 and 410 x 107.
    const PaneStrip column = LayOutStrip(VERTICAL, {208, 208}, 2, 2);
    const PaneStrip row = LayOutStrip(HORIZONTAL, {410, 107}, 2, 2);
    // A member pointer per rectangle lets one loop compare the same field of both strips.
    const struct {
        const char* pszName;
        RECT PaneStrip::*pRect;
        RECT rcColumn;
        RECT rcRow;
    } cases[] = {
        {"strip", &PaneStrip::rcStrip, {1, 0, 200, 11}, {0, 2, 11, 99}},
        {"close", &PaneStrip::rcClose, {189, 0, 200, 11}, {0, 2, 11, 13}},
        {"undock", &PaneStrip::rcUndock, {176, 0, 187, 11}, {0, 15, 11, 26}},
        {"options", &PaneStrip::rcOptions, {163, 0, 174, 11}, {0, 28, 11, 39}},
        {"display list", &PaneStrip::rcDisplayList, {150, 0, 161, 11}, {0, 41, 11, 52}},
        {"up", &PaneStrip::rcUp, {1, 0, 22, 11}, {0, 78, 11, 99}},
        {"down", &PaneStrip::rcDown, {24, 0, 45, 11}, {0, 55, 11, 76}},
    };
    // In a column, the strip is an 11-pixel band across the top. Its buttons are 11 wide at a
    // 13-pixel pitch from the right (189, 176, 163, 150), with the 21-wide up and down buttons at
    // the left. A row turns this into a band down the left side with the buttons from the top, and
    // places down at 55 above up at 78.
    for (const auto& c : cases) {
        EXPECT_TRUE(SameRect(column.*c.pRect, c.rcColumn)) << c.pszName << " in a column";
        EXPECT_TRUE(SameRect(row.*c.pRect, c.rcRow)) << c.pszName << " in a row";
    }
}

TEST(DockedRect, EdgesShownHiddenAndSliding) {
    const SIZE size = {208, 107};
    const PaneSlide shown = {FALSE, FALSE, 0, 400};
    const PaneSlide hidden = {TRUE, FALSE, 0, 400};
    const PaneSlide firstStep = {FALSE, TRUE, 40, 400};
    struct Case {
        int nEdge;
        RECT rcShown;
        RECT rcHidden;
        RECT rcFirstStep;
    } cases[] = {
        {0, {0, 0, 208, 768}, {-205, 0, 3, 768}, {-20, 0, 188, 768}},
        {1, {0, 0, 1024, 107}, {0, -104, 1024, 3}, {0, -10, 1024, 97}},
        {2, {816, 0, 1024, 768}, {1021, 0, 1229, 768}, {836, 0, 1044, 768}},
        {3, {0, 661, 1024, 768}, {0, 765, 1024, 872}, {0, 671, 1024, 778}},
    };
    // Shown, the bar spans the whole screen along its edge and its own size across it. Hidden, it
    // keeps 3 pixels, so 205 of the 208 width is off screen. At clock 40 of 400 it has moved a
    // tenth of that distance, truncated: 205 / 10 = 20.5 gives -20, and on the top edge 104 / 10 =
    // 10.4 gives -10.
    for (const Case& c : cases) {
        EXPECT_TRUE(SameRect(DockedRect(c.nEdge, size, kMetrics, shown), c.rcShown)) << c.nEdge;
        EXPECT_TRUE(SameRect(DockedRect(c.nEdge, size, kMetrics, hidden), c.rcHidden)) << c.nEdge;
        EXPECT_TRUE(SameRect(DockedRect(c.nEdge, size, kMetrics, firstStep), c.rcFirstStep))
            << c.nEdge;
    }
}

// The slide a hidden pane makes: nine steps off the edge, then hidden.
TEST(DockedRect, SlidesOffInTenStepsAndHides) {
    // The first step matches the clock-40 rectangle above, and ten steps exhaust 400. Each step
    // adds a tenth of the hidden distance, truncated toward zero: on the left, -20.5 k gives -20,
    // -41, -61; at the bottom, 661 + 10.4 k gives 671, 681, 692.
    const SIZE size = {208, 107};
    struct Case {
        int nEdge;
        int offsets[10]; // x (left) or y (bottom) after each step
    } cases[] = {
        {0, {-20, -41, -61, -82, -102, -123, -143, -164, -184, -205}},
        {3, {671, 681, 692, 702, 713, 723, 733, 744, 754, 765}},
    };
    for (const Case& c : cases) {
        PaneSlide slide = {FALSE, TRUE, 0, 400};
        for (int nStep = 0; nStep < 10; ++nStep) {
            // Only the tenth call reports the slide finished, and from then on the state is
            // hidden, not sliding, with the clock back at 0.
            EXPECT_EQ(AdvanceSlide(slide), nStep == 9) << c.nEdge << " step " << nStep;
            const RECT rc = DockedRect(c.nEdge, size, kMetrics, slide);
            EXPECT_EQ(c.nEdge == 0 ? rc.left : rc.top, c.offsets[nStep])
                << c.nEdge << " step " << nStep;
        }
        EXPECT_TRUE(slide.bHidden);
        EXPECT_FALSE(slide.bSliding);
        EXPECT_EQ(slide.nClock, 0);
    }
    // A duration between two steps ends at the step that reaches it.
    PaneSlide slide = {FALSE, TRUE, 0, 100};
    // With 40 of clock per step, 40 and 80 fall short of 100 and 120 passes it, so the third call
    // finishes.
    EXPECT_FALSE(AdvanceSlide(slide));
    EXPECT_FALSE(AdvanceSlide(slide));
    EXPECT_TRUE(AdvanceSlide(slide));
}

TEST(DockEdge, ValidEdgesAndTheirOrientation) {
    const struct {
        int nEdge;
        BOOL bValid;
        PaneOrientation orientation;
    } cases[] = {{0, TRUE, VERTICAL},   {1, TRUE, HORIZONTAL},   {2, TRUE, VERTICAL},
                 {3, TRUE, HORIZONTAL}, {-1, FALSE, HORIZONTAL}, {4, FALSE, HORIZONTAL},
                 {7, FALSE, HORIZONTAL}};
    for (const auto& c : cases) {
        // Edges 0 to 3 are valid. Left and right (0, 2) dock as a column and top and bottom (1, 3)
        // as a row, while any other number yields HORIZONTAL.
        EXPECT_EQ(IsDockEdge(c.nEdge), c.bValid) << c.nEdge;
        EXPECT_EQ(DockedOrientation(c.nEdge), c.orientation) << c.nEdge;
    }
}

TEST(PaneScroll, MoveButtonsStopAtTheEnds) {
    // The first visible index goes neither below 0 nor past the last display, each call reports
    // whether it moved, and an empty list never moves.
    int nFirst = 0;
    EXPECT_FALSE(ScrollUpIndex(nFirst));
    EXPECT_EQ(nFirst, 0);
    EXPECT_TRUE(ScrollDownIndex(nFirst, 3));
    EXPECT_TRUE(ScrollDownIndex(nFirst, 3));
    EXPECT_EQ(nFirst, 2);
    EXPECT_FALSE(ScrollDownIndex(nFirst, 3)); // the last display is the first shown
    EXPECT_TRUE(ScrollUpIndex(nFirst));
    EXPECT_EQ(nFirst, 1);
    int nEmpty = 0;
    EXPECT_FALSE(ScrollDownIndex(nEmpty, 0));
    EXPECT_EQ(nEmpty, 0);

    // An index at or beyond the count is pulled back to the last display, and an empty list stays
    // at 0.
    EXPECT_EQ(PullBackFirstVisible(3, 3), 2);
    EXPECT_EQ(PullBackFirstVisible(2, 3), 2);
    EXPECT_EQ(PullBackFirstVisible(0, 0), 0);
}

TEST(PaneScroll, ScrollIntoView) {
    struct Case {
        int nFirst, nIndex, nCount, nPerPage, nExpected;
    } cases[] = {
        {0, 9, 10, 4, 6}, // the last, partly filled page ends at the list's end
        {0, 5, 10, 4, 4}, // a whole page
        {4, 6, 10, 4, 4}, // shown already
        {6, 0, 10, 4, 0},       {0, 11, 12, 4, 8}, // no partial page
        {0, 2, 3, 4, 0},                           // everything fits
        {2, 0, 10, 0, 2},                          // not one display fits: nothing moves
        {1, 5, 10, INT_MAX, 1},                    // a page of every number holds it
    };
    // A target before the page scrolls to it. A target after the page lands on a page boundary (5
    // gives 4, 11 gives 8), unless that page would run past the end: 9 of 10 gives 10 - 4 = 6
    // rather than 8. A zero page size moves nothing, and an INT_MAX page starting at 1 already
    // holds index 5.
    for (const Case& c : cases)
        EXPECT_EQ(ScrollIntoViewIndex(c.nFirst, c.nIndex, c.nCount, c.nPerPage), c.nExpected)
            << c.nIndex << " of " << c.nCount;
}

TEST(PaneScroll, CanScrollDownAlongTheOrientation) {
    // Only the extent along the orientation is compared: heights for a column, widths for a row.
    // Equal extents count as able to scroll, and the other extent is ignored (500 against 208).
    EXPECT_TRUE(CanScrollDown(VERTICAL, {200, 300}, {208, 300}));
    EXPECT_FALSE(CanScrollDown(VERTICAL, {500, 299}, {208, 300}));
    EXPECT_TRUE(CanScrollDown(HORIZONTAL, {410, 50}, {410, 100}));
    EXPECT_FALSE(CanScrollDown(HORIZONTAL, {409, 500}, {410, 100}));
}

TEST(DisplayList, Texts) {
    // Null and empty names both read as Unnamed. The two parts join with "; ", an empty second
    // part is dropped, but an empty first part keeps the separator.
    EXPECT_STREQ(DisplayListText("", ""), "Unnamed");
    EXPECT_STREQ(DisplayListText(nullptr, nullptr), "Unnamed");
    EXPECT_STREQ(DisplayListText("eth0", "in"), "eth0; in");
    EXPECT_STREQ(DisplayListText("eth0", ""), "eth0");
    EXPECT_STREQ(DisplayListText("", "in"), "; in");
}

} // namespace
