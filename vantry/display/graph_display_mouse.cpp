// How a graph display answers the mouse: the tooltip with the statistics of
// the hovered segment or the mode button's purpose, repaints that move the
// highlight with the mouse, and clicks on the mode buttons.
#include "vantry/display/graph_display_wnd.h"

#include <commctrl.h>

void CGraphDisplayWnd::OnCreated() {
    m_hToolTip = AfxCreateWindowTip(m_hWnd, 600);
}

bool CGraphDisplayWnd::ReadCursor(POINT& pt) const {
    if (!::GetCursorPos(&pt))
        return false;
    ScreenToClient(&pt);
    return true;
}

bool CGraphDisplayWnd::ReadHoverPoint(POINT& pt) const {
    // The cheap conditions first: reading the cursor may ask the display
    // server.
    if (!m_bHighlightEnabled || m_bMenuOpen || !m_hWnd || !::IsWindowVisible(m_hWnd))
        return false;
    if (!::GetCursorPos(&pt))
        return false;
    if (::WindowFromPoint(pt) != m_hWnd)
        return false;
    ScreenToClient(&pt);
    return true;
}

void CGraphDisplayWnd::OnMouseMove(UINT nFlags, CPoint point) {
    // The next picture finds the segment under the mouse anew, or none.
    if (CRect(m_rcGraph).PtInRect(point) || m_bHighlightActive)
        RequestRepaint();
    else
        CToolTipCtrl(m_hToolTip).Update();
    CDisplayWnd::OnMouseMove(nFlags, point);
}

void CGraphDisplayWnd::OnMouseLeave() {
    CDisplayWnd::OnMouseLeave();
    RequestRepaint(); // the cursor is elsewhere: no highlight
}

void CGraphDisplayWnd::OnLButtonUp(UINT, CPoint point) {
    const int nMode = ModeButtonAt(point);
    if (nMode >= 0)
        SetMode(nMode);
    Default();
}

BOOL CGraphDisplayWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    NMHDR* pHdr = reinterpret_cast<NMHDR*>(lParam);
    if (!pHdr || pHdr->code != TTN_NEEDTEXTA)
        return CDisplayWnd::OnNotify(wParam, lParam, pResult);
    POINT pt;
    if (const char* pszTip = TipText(ReadCursor(pt) ? &pt : nullptr))
        reinterpret_cast<NMTTDISPINFOA*>(pHdr)->lpszText = const_cast<char*>(pszTip);
    *pResult = 0;
    return TRUE;
}
