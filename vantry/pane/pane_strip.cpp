// The six buttons of the docked pane's caption strip: drawing, the mouse,
// the tooltip over them, and what each one does.
#include "vantry/pane/vantry_wnd.h"

#include <commctrl.h>

StripView CVantryWnd::GetStripView() const {
    // The button state machine, the drawing code and the tooltip all read the strip through this
    // view: whether it is shown, its rectangles, and which way it can scroll.
    return {m_bStripShown, m_strip, m_bCanScrollUp, m_bCanScrollDown};
}

void CVantryWnd::DrawStrip(CDC* pDC) const {
    if (!m_bStripShown)
        return;
    const StripView view = GetStripView();
    // A column pane shows up and down arrows on the move buttons and a row pane shows left and
    // right; the icons are indexed by the same i as the buttons in the loop.
    const BOOL bColumn = m_nOrientation == VERTICAL;
    const HICON icons[STRIP_BUTTON_COUNT] = {m_hIconClose,
                                             m_hIconUndock,
                                             m_hIconOptions,
                                             m_hIconDisplayList,
                                             bColumn ? m_hIconUp : m_hIconLeft,
                                             bColumn ? m_hIconDown : m_hIconRight};
    for (int i = 0; i < STRIP_BUTTON_COUNT; ++i) {
        const StripButton button = (StripButton)i;
        RECT rcFace = StripButtonRect(m_strip, button);
        // A face is drawn pushed while the state machine holds that button pressed, and its icon
        // is greyed when the view says the button cannot act.
        const UINT nPushed = m_stripButtons.IsPressed(button) ? DFCS_PUSHED : 0;
        ::DrawFrameControl(pDC->m_hDC, &rcFace, DFC_BUTTON, DFCS_BUTTONPUSH | nPushed);
        const CRect rcGlyph = StripGlyphRect(m_nOrientation, button, rcFace);
        const UINT nLook = StripButtonEnabled(view, button) ? DSS_MONO : DSS_DISABLED;
        ::DrawStateA(pDC->m_hDC, ::GetSysColorBrush(COLOR_BTNTEXT), nullptr,
                     reinterpret_cast<LPARAM>(icons[i]), 0, rcGlyph.left, rcGlyph.top,
                     rcGlyph.Width(), rcGlyph.Height(), DST_ICON | nLook);
    }
}

BOOL CVantryWnd::RunStripStep(const StripStep& step) {
    for (int i = 0; i < STRIP_BUTTON_COUNT; ++i) {
        // The changed buttons are repainted before the action runs, so their faces are current
        // before a menu, the display list or a window change follows.
        if (step.nChanged & StripBit((StripButton)i))
            RepaintNow(StripButtonRect(m_strip, (StripButton)i));
    }
    switch (step.action) {
    case STRIP_CLOSE:
        DestroyWindow();
        break;
    case STRIP_UNDOCK:
        UndockAndSave();
        break;
    case STRIP_OPTIONS:
        ShowPaneMenu();
        break;
    case STRIP_DISPLAY_LIST:
        ShowDisplayList();
        break;
    case STRIP_UP:
        ScrollUp();
        break;
    case STRIP_DOWN:
        ScrollDown();
        break;
    // No action: FALSE lets the mouse-down and mouse-up handlers pass the message to Default.
    default:
        return FALSE;
    }
    return TRUE;
}

void CVantryWnd::OnLButtonDown(UINT, CPoint point) {
    if (!RunStripStep(m_stripButtons.MouseDown(GetStripView(), point)))
        Default();
}

void CVantryWnd::OnMouseMove(UINT nFlags, CPoint point) {
    // Leave tracking is asked for through m_bTrackingLeave, which OnStripMouseLeave clears, so a
    // later move asks again.
    CToolTipCtrl(m_hToolTip).Update();
    AfxTrackMouseLeave(m_hWnd, m_bTrackingLeave);
    // Unlike down and up, a move always reaches Default, whether or not a step ran.
    RunStripStep(m_stripButtons.MouseMove(GetStripView(), point, (nFlags & MK_LBUTTON) != 0));
    Default();
}

void CVantryWnd::OnLButtonUp(UINT, CPoint point) {
    // Close destroys the pane: nothing of it may be touched afterwards.
    if (!RunStripStep(m_stripButtons.MouseUp(GetStripView(), point)))
        Default();
}

void CVantryWnd::OnStripMouseLeave() {
    m_bTrackingLeave = FALSE;
    m_stripButtons.Leave(GetStripView());
    // The whole strip is repainted so that no button keeps the face it had before the mouse left.
    if (m_bStripShown)
        RepaintNow(m_strip.rcStrip);
}

BOOL CVantryWnd::PreTranslateMessage(MSG* pMsg) {
    // Only the pane's own: its displays track the mouse for themselves.
    if (pMsg->message != WM_MOUSELEAVE || pMsg->hwnd != m_hWnd)
        return CWnd::PreTranslateMessage(pMsg);
    // Returning TRUE keeps the message from being dispatched as well, so the leave is handled
    // once.
    OnStripMouseLeave();
    return TRUE;
}

// A loop that does not pre-translate (a menu's, a modal dialog's) hands the
// message over here; without it the pane would never ask for another.
void CVantryWnd::OnMouseLeave() {
    OnStripMouseLeave();
}

BOOL CVantryWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    NMHDR* pHdr = reinterpret_cast<NMHDR*>(lParam);
    POINT pt;
    // Only ANSI text requests are answered here, and only when the cursor position can be read.
    if (!pHdr || pHdr->code != TTN_NEEDTEXTA || !::GetCursorPos(&pt))
        return CWnd::OnNotify(wParam, lParam, pResult);
    ScreenToClient(&pt);
    // The button is found from the current cursor, not from the notification. A null text leaves
    // the request to CWnd.
    const char* pszText = StripTipText(StripTipButton(GetStripView(), pt));
    if (!pszText)
        return CWnd::OnNotify(wParam, lParam, pResult);
    NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pHdr);
    ::lstrcpynA(pInfo->szText, pszText, sizeof(pInfo->szText));
    pInfo->lpszText = pInfo->szText;
    *pResult = 0;
    return TRUE;
}
