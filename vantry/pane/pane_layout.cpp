#include "vantry/pane/pane_layout.h"

#include <algorithm>

namespace {

// Fixed pixel sizes of the caption strip.
const int kStripThickness = 11;
const int kButtonStep = 13;
const int kMoveButtonLength = 21;
const int kMoveButtonStep = 23;

RECT Offset(RECT rc, int dx, int dy) {
    return {rc.left + dx, rc.top + dy, rc.right + dx, rc.bottom + dy};
}

} // namespace

CPaneFlow::CPaneFlow(PaneOrientation orientation, BOOL bDocked, const PaneMetrics& metrics)
    : m_orientation(orientation), m_bDocked(bDocked),
      m_metrics(metrics), m_ptNext{1, metrics.cyEdge} {
    if (!bDocked)
        return;
    if (orientation == VERTICAL)
        m_ptNext.y = kStripThickness + metrics.cyEdge;
    else
        m_ptNext.x = kStripThickness + 1;
}

RECT CPaneFlow::Place(const SIZE& size) {
    const POINT pt = m_ptNext;
    if (m_orientation == HORIZONTAL) {
        m_ptNext.x += size.cx + m_metrics.cxEdge;
        m_sizeContent.cx =
            m_sizeContent.cx == 0 ? size.cx : m_sizeContent.cx + m_metrics.cxEdge + size.cx;
        m_sizeContent.cy = std::max(m_sizeContent.cy, size.cy);
        return {pt.x, m_metrics.cyEdge, pt.x + size.cx, size.cy};
    }
    m_ptNext.y += size.cy + m_metrics.cyEdge;
    m_sizeContent.cy += size.cy + m_metrics.cyEdge;
    m_sizeContent.cx = std::max(m_sizeContent.cx, size.cx);
    return {1, pt.y, 1 + size.cx, pt.y + size.cy};
}

SIZE CPaneFlow::GetWindowSize() const {
    SIZE size = {4 * m_metrics.cxEdge + m_sizeContent.cx,
                 2 * m_metrics.cyEdge + m_metrics.cyCaption + m_sizeContent.cy};
    if (m_bDocked && m_orientation == HORIZONTAL)
        size.cy += m_metrics.cyEdge + 1;
    return size;
}

PaneStrip LayOutStrip(PaneOrientation orientation, const SIZE& sizeWindow, int cxEdge, int cyEdge) {
    PaneStrip strip;
    if (orientation == VERTICAL) {
        const int nRight = sizeWindow.cx - 4 * cxEdge;
        strip.rcStrip = {1, 0, nRight, kStripThickness};
        strip.rcClose = {nRight - kStripThickness, 0, nRight, kStripThickness};
        strip.rcUndock = Offset(strip.rcClose, -kButtonStep, 0);
        strip.rcOptions = Offset(strip.rcUndock, -kButtonStep, 0);
        strip.rcDisplayList = Offset(strip.rcOptions, -kButtonStep, 0);
        strip.rcUp = {1, 0, 1 + kMoveButtonLength, kStripThickness};
        strip.rcDown = Offset(strip.rcUp, kMoveButtonStep, 0);
        return strip;
    }
    const int nBottom = sizeWindow.cy - 4 * cyEdge;
    strip.rcStrip = {0, cyEdge, kStripThickness, nBottom};
    strip.rcClose = {0, cyEdge, kStripThickness, cyEdge + kStripThickness};
    strip.rcUndock = Offset(strip.rcClose, 0, kButtonStep);
    strip.rcOptions = Offset(strip.rcUndock, 0, kButtonStep);
    strip.rcDisplayList = Offset(strip.rcOptions, 0, kButtonStep);
    strip.rcUp = {0, nBottom - kMoveButtonLength, kStripThickness, nBottom};
    strip.rcDown = Offset(strip.rcUp, 0, -kMoveButtonStep);
    return strip;
}

BOOL IsDockEdge(int nEdge) {
    return nEdge >= EDGE_LEFT && nEdge <= EDGE_BOTTOM;
}

PaneOrientation DockedOrientation(int nEdge) {
    return nEdge == EDGE_LEFT || nEdge == EDGE_RIGHT ? VERTICAL : HORIZONTAL;
}

BOOL AdvanceSlide(PaneSlide& slide) {
    slide.nClock += kSlideStep;
    if (slide.nClock < slide.nDuration)
        return FALSE;
    slide = {TRUE, FALSE, 0, slide.nDuration};
    return TRUE;
}

RECT DockedRect(int nEdge, const SIZE& size, const PaneMetrics& m, const PaneSlide& slide) {
    // The distance that leaves only the frame's outer edge on screen.
    int dx = 0, dy = 0;
    RECT rc;
    switch (nEdge) {
    case EDGE_LEFT:
        rc = {0, 0, size.cx, m.cyScreen};
        dx = m.cxEdge - size.cx + 1;
        break;
    case EDGE_TOP:
        rc = {0, 0, m.cxScreen, size.cy};
        dy = m.cyEdge - size.cy + 1;
        break;
    case EDGE_RIGHT:
        rc = {m.cxScreen - size.cx, 0, m.cxScreen, m.cyScreen};
        dx = size.cx - m.cxEdge - 1;
        break;
    default:
        rc = {0, m.cyScreen - size.cy, m.cxScreen, m.cyScreen};
        dy = size.cy - m.cyEdge - 1;
        break;
    }
    if (slide.bSliding && slide.nDuration != 0) {
        const double f = (double)slide.nClock / slide.nDuration;
        dx = (int)(dx * f);
        dy = (int)(dy * f);
    } else if (!slide.bHidden) {
        dx = dy = 0;
    }
    return Offset(rc, dx, dy);
}

int PullBackFirstVisible(int nFirstVisible, int nCount) {
    return nCount > 0 && nFirstVisible > nCount - 1 ? nFirstVisible - 1 : nFirstVisible;
}

BOOL ScrollUpIndex(int& nFirstVisible) {
    if (nFirstVisible < 1)
        return FALSE;
    --nFirstVisible;
    return TRUE;
}

BOOL ScrollDownIndex(int& nFirstVisible, int nCount) {
    if (nCount < 1 || nFirstVisible >= nCount - 1)
        return FALSE;
    ++nFirstVisible;
    return TRUE;
}

int ScrollIntoViewIndex(int nFirstVisible, int nIndex, int nCount, int nPerPage) {
    if (nPerPage < 1 || (nFirstVisible <= nIndex && nIndex < nFirstVisible + nPerPage))
        return nFirstVisible;
    const int nPages = nCount / nPerPage;
    const int nRemainder = nCount % nPerPage;
    const int nPage = nIndex / nPerPage;
    if (nPages + (nRemainder != 0 ? 1 : 0) > 1 && nRemainder != 0 && nPage == nPages)
        return nCount - nPerPage;
    return nPage * nPerPage;
}

BOOL CanScrollDown(PaneOrientation orientation, const SIZE& sizeContent, const SIZE& sizeClient) {
    return orientation == VERTICAL ? sizeContent.cy >= sizeClient.cy
                                   : sizeContent.cx >= sizeClient.cx;
}

CString DisplayListText(const char* pszTopName, const char* pszBottomName) {
    CString str = pszTopName ? pszTopName : "";
    if (pszBottomName && *pszBottomName) {
        str += "; ";
        str += pszBottomName;
    }
    return str.IsEmpty() ? CString("Unnamed") : str;
}
