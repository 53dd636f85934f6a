/*
 * Pure geometry for the pane. CPaneFlow places displays one after another and totals their extent,
 * and the window size follows from that total. FloatingRect and DockedRect turn the size into a
 * screen rectangle, and LayOutStrip places the caption strip's buttons. The remaining functions
 * keep the first visible index and the slide clock in range. Sums go through Sum and rectangles
 * through Span, so extreme inputs clip instead of overflowing or inverting.
 */
#include "vantry/pane/pane_layout.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// Fixed pixel sizes of the caption strip.
const int kStripThickness = 11;
// The close, undock, options and display-list buttons are 11-pixel squares 13 apart, which leaves
// a 2-pixel gap between them; the move buttons are 21 long and 23 apart.
const int kButtonStep = 13;
const int kMoveButtonLength = 21;
const int kMoveButtonStep = 23;

// Layout numbers are summed in 64 bits and held to the int range: a size
// or a system metric that no screen could show still lays out, clipped,
// without overflow.
int Sum(int64_t a, int64_t b, int64_t c = 0) {
    // Example: Sum(INT_MAX, 1) stays at INT_MAX instead of wrapping to INT_MIN.
    return (int)std::clamp<int64_t>(a + b + c, INT_MIN, INT_MAX);
}

// A far side before the near one makes an empty rectangle, never an
// inverted one.
RECT Span(int left, int top, int right, int bottom) {
    // Example: Span(10, 0, 5, 8) gives {10, 0, 10, 8}, a rectangle of zero width.
    return {left, top, std::max(left, right), std::max(top, bottom)};
}

RECT Offset(const RECT& rc, int dx, int dy) {
    return Span(Sum(rc.left, dx), Sum(rc.top, dy), Sum(rc.right, dx), Sum(rc.bottom, dy));
}

} // namespace

PaneOrientation OrientationOf(int nPosition) {
    // Only 0 is a row; 1, -1 or any other stored number gives a column.
    return nPosition == HORIZONTAL ? HORIZONTAL : VERTICAL;
}

CPaneFlow::CPaneFlow(PaneOrientation orientation, BOOL bDocked, const PaneMetrics& metrics)
    : m_orientation(orientation), m_bDocked(bDocked),
      m_metrics(metrics), m_ptNext{1, metrics.cyEdge} {
    // A floating pane starts at x 1, y cyEdge. Docked, a column starts below the 11-pixel strip
    // and a row starts to the right of it.
    if (!bDocked)
        return;
    if (orientation == VERTICAL)
        m_ptNext.y = Sum(kStripThickness, metrics.cyEdge);
    else
        m_ptNext.x = kStripThickness + 1;
}

RECT CPaneFlow::Place(const SIZE& sizeDisplay) {
    // A display has no negative extent.
    const int cx = std::max<int>(sizeDisplay.cx, 0);
    const int cy = std::max<int>(sizeDisplay.cy, 0);
    const POINT pt = m_ptNext;
    if (m_orientation == HORIZONTAL) {
        m_ptNext.x = Sum(pt.x, cx, m_metrics.cxEdge);
        // The first display adds only its own width, and each later one adds an edge before it:
        // two 200-wide displays with cxEdge 2 total 402, and the next one is placed at x 405.
        m_sizeContent.cx = m_sizeContent.cx == 0 ? cx : Sum(m_sizeContent.cx, m_metrics.cxEdge, cx);
        m_sizeContent.cy = std::max<int>(m_sizeContent.cy, cy);
        return Span(pt.x, m_metrics.cyEdge, Sum(pt.x, cx), cy);
    }
    m_ptNext.y = Sum(pt.y, cy, m_metrics.cyEdge);
    // A column counts an edge after every display, the first included: two 100-high displays with
    // cyEdge 2 total 204.
    m_sizeContent.cy = Sum(m_sizeContent.cy, cy, m_metrics.cyEdge);
    m_sizeContent.cx = std::max<int>(m_sizeContent.cx, cx);
    return Span(1, pt.y, Sum(1, cx), Sum(pt.y, cy));
}

SIZE CPaneFlow::GetWindowSize() const {
    // Example: cxEdge 2 and a content width of 402 give a window 410 wide.
    SIZE size = {Sum(4LL * m_metrics.cxEdge, m_sizeContent.cx),
                 Sum(2LL * m_metrics.cyEdge, m_metrics.cyCaption, m_sizeContent.cy)};
    // A docked row is cyEdge + 1 taller than a floating one.
    if (m_bDocked && m_orientation == HORIZONTAL)
        size.cy = Sum(size.cy, m_metrics.cyEdge, 1);
    return size;
}

RECT FloatingRect(const POINT& ptTopLeft, const SIZE& sizeWindow) {
    return Span(ptTopLeft.x, ptTopLeft.y, Sum(ptTopLeft.x, sizeWindow.cx),
                Sum(ptTopLeft.y, sizeWindow.cy));
}

PaneStrip LayOutStrip(PaneOrientation orientation, const SIZE& sizeWindow, int cxEdge, int cyEdge) {
    PaneStrip strip;
    if (orientation == VERTICAL) {
        // Example: a width of 210 with cxEdge 2 gives nRight 202. Close then spans x 191 to 202,
        // undock 178 to 189, options 165 to 176 and the display list 152 to 163.
        const int nRight = Sum(sizeWindow.cx, -4LL * cxEdge);
        strip.rcStrip = Span(1, 0, nRight, kStripThickness);
        strip.rcClose = Span(Sum(nRight, -kStripThickness), 0, nRight, kStripThickness);
        strip.rcUndock = Offset(strip.rcClose, -kButtonStep, 0);
        strip.rcOptions = Offset(strip.rcUndock, -kButtonStep, 0);
        strip.rcDisplayList = Offset(strip.rcOptions, -kButtonStep, 0);
        // The move buttons start at the strip's left end: up covers x 1 to 22 and down 24 to 45.
        strip.rcUp = {1, 0, 1 + kMoveButtonLength, kStripThickness};
        strip.rcDown = Offset(strip.rcUp, kMoveButtonStep, 0);
        return strip;
    }
    // A row's strip runs down the left side instead. Close sits at the top from cyEdge, each of
    // the others is 13 lower, and the move buttons sit at the bottom with down 23 pixels above up.
    const int nBottom = Sum(sizeWindow.cy, -4LL * cyEdge);
    strip.rcStrip = Span(0, cyEdge, kStripThickness, nBottom);
    strip.rcClose = Span(0, cyEdge, kStripThickness, Sum(cyEdge, kStripThickness));
    strip.rcUndock = Offset(strip.rcClose, 0, kButtonStep);
    strip.rcOptions = Offset(strip.rcUndock, 0, kButtonStep);
    strip.rcDisplayList = Offset(strip.rcOptions, 0, kButtonStep);
    strip.rcUp = Span(0, Sum(nBottom, -kMoveButtonLength), kStripThickness, nBottom);
    strip.rcDown = Offset(strip.rcUp, 0, -kMoveButtonStep);
    return strip;
}

BOOL IsDockEdge(int nEdge) {
    // -1, the stored "Dock side" default, fails this test, so DockAndSave ignores it.
    return nEdge >= EDGE_LEFT && nEdge <= EDGE_BOTTOM;
}

PaneOrientation DockedOrientation(int nEdge) {
    return nEdge == EDGE_LEFT || nEdge == EDGE_RIGHT ? VERTICAL : HORIZONTAL;
}

BOOL AdvanceSlide(PaneSlide& slide) {
    // Example: with a duration of 200, the calls at clock 40, 80, 120 and 160 return FALSE, and
    // the fifth call reaches 200 and returns TRUE; a duration of 0 or less ends on the first call.
    slide.nClock += kSlideStep;
    if (slide.nClock < slide.nDuration)
        return FALSE;
    // Hidden, no longer sliding, clock back at 0, duration kept for the next slide.
    slide = {TRUE, FALSE, 0, slide.nDuration};
    return TRUE;
}

RECT DockedRect(int nEdge, const SIZE& size, const PaneMetrics& m, const PaneSlide& slide) {
    // The distance that leaves only the frame's outer edge on screen.
    int dx = 0, dy = 0;
    RECT rc;
    switch (nEdge) {
    case EDGE_LEFT:
        rc = Span(0, 0, size.cx, m.cyScreen);
        // Example: a 210-wide pane with cxEdge 2 moves by -207 to x -207 through 3, keeping 3
        // pixels on screen; the right edge mirrors this with +207.
        dx = Sum(m.cxEdge, -(int64_t)size.cx, 1);
        break;
    case EDGE_TOP:
        rc = Span(0, 0, m.cxScreen, size.cy);
        dy = Sum(m.cyEdge, -(int64_t)size.cy, 1);
        break;
    case EDGE_RIGHT:
        rc = Span(Sum(m.cxScreen, -(int64_t)size.cx), 0, m.cxScreen, m.cyScreen);
        dx = Sum(size.cx, -(int64_t)m.cxEdge, -1);
        break;
    // EDGE_BOTTOM and any number that is no edge both lay out at the bottom.
    default:
        rc = Span(0, Sum(m.cyScreen, -(int64_t)size.cy), m.cxScreen, m.cyScreen);
        dy = Sum(size.cy, -(int64_t)m.cyEdge, -1);
        break;
    }
    if (slide.bSliding && slide.nDuration != 0) {
        // A clock past its duration goes no further than hidden.
        const double f = std::clamp((double)slide.nClock / slide.nDuration, 0.0, 1.0);
        dx = (int)(dx * f);
        dy = (int)(dy * f);
    } else if (!slide.bHidden) {
        dx = dy = 0;
    }
    return Offset(rc, dx, dy);
}

int PullBackFirstVisible(int nFirstVisible, int nCount) {
    // Only one step back: with 3 displays, index 3 becomes 2 but index 5 becomes 4. An empty list
    // leaves the index as it is.
    return nCount > 0 && nFirstVisible > nCount - 1 ? nFirstVisible - 1 : nFirstVisible;
}

BOOL ScrollUpIndex(int& nFirstVisible) {
    if (nFirstVisible < 1)
        return FALSE;
    --nFirstVisible;
    return TRUE;
}

BOOL ScrollDownIndex(int& nFirstVisible, int nCount) {
    // The last display can be first but no further: with 3 displays the index stops at 2, and an
    // empty list never scrolls.
    if (nCount < 1 || nFirstVisible >= nCount - 1)
        return FALSE;
    ++nFirstVisible;
    return TRUE;
}

int ScrollIntoViewIndex(int nFirstVisible, int nIndex, int nCount, int nPerPage) {
    if (nPerPage < 1 || (nFirstVisible <= nIndex && nIndex - nFirstVisible < nPerPage))
        return nFirstVisible;
    const int nPages = nCount / nPerPage;
    const int nRemainder = nCount % nPerPage;
    const int nPage = nIndex / nPerPage;
    // The last, partial page is filled back from the end. With 10 displays and 4 per page, index 9
    // gives 6 (showing 6 to 9) rather than 8, while index 5 gives its page start, 4.
    if (nPages + (nRemainder != 0 ? 1 : 0) > 1 && nRemainder != 0 && nPage == nPages)
        return nCount - nPerPage;
    return nPage * nPerPage;
}

BOOL CanScrollDown(PaneOrientation orientation, const SIZE& sizeContent, const SIZE& sizeClient) {
    // Content exactly as long as the client area counts as filling it.
    return orientation == VERTICAL ? sizeContent.cy >= sizeClient.cy
                                   : sizeContent.cx >= sizeClient.cx;
}

CString DisplayListText(const char* pszTopName, const char* pszBottomName) {
    // A null top name reads as empty, and a null or empty bottom name adds nothing. Example:
    // ("CPU", "") gives "CPU", and (null, "Disk") gives "; Disk".
    CString str = pszTopName ? pszTopName : "";
    if (pszBottomName && *pszBottomName) {
        str += "; ";
        str += pszBottomName;
    }
    return str.IsEmpty() ? CString("Unnamed") : str;
}
