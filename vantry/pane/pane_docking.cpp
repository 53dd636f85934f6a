// Docking the pane to a screen edge as the shell's auto-hide bar there, and
// the timers that slide it off the screen once the mouse has left it.
#include "vantry/pane/vantry_wnd.h"

namespace {

const UINT_PTR kAutoHideTimer = 1;
const UINT_PTR kSlideTimer = 2;

} // namespace

// The shell reads the record by this size; it is the 32-bit layout's.
static_assert(sizeof(APPBARDATA) == 36, "APPBARDATA must have its 32-bit size");

BOOL CVantryWnd::SetAutoHideBar(int nEdge, BOOL bRegister) {
    APPBARDATA abd = {};
    abd.cbSize = sizeof(abd);
    abd.hWnd = m_hWnd;
    abd.uCallbackMessage = g_nAppBarMessage;
    abd.uEdge = nEdge;
    abd.lParam = bRegister;
    return AfxShellCalls().pfnAppBarMessage(ABM_SETAUTOHIDEBAR, &abd) != 0;
}

void CVantryWnd::DockAndSave(int nEdge) {
    // What is no edge is no request: nothing undocks, turns or is saved.
    if (!IsDockEdge(nEdge))
        return;
    if (m_bDocked) {
        if (nEdge == m_nDockEdge)
            return;
        Undock();
    }
    // The orientation follows the edge even when the shell refuses it.
    SetOrientation(DockedOrientation(nEdge));
    Dock(nEdge);
    m_pOptions->m_nDockSide = m_nDockEdge;
    SaveDockState();
}

void CVantryWnd::UndockAndSave() {
    Undock();
    // The edge stays as it was: it counts only while "Docked" is set.
    SaveDockState();
}

void CVantryWnd::SaveDockState() {
    m_pOptions->m_bDocked = m_bDocked;
    m_pOptions->m_nPosition = m_nOrientation;
    m_pOptions->Exchange(true);
}

void CVantryWnd::Dock(int nEdge) {
    if (m_bDocked)
        return;
    // Some shells take any number for an edge; none of ours is another.
    if (!IsDockEdge(nEdge) || !SetAutoHideBar(nEdge, TRUE))
        return;
    m_nDockEdge = nEdge;
    m_bDocked = TRUE;
    ModifyStyleEx(0, WS_EX_DLGMODALFRAME);
    ModifyStyle(WS_CAPTION | WS_SYSMENU, WS_POPUP);
    m_nFirstVisible = 0;
    RecalcLayout();
    UpdateScrollButtons();
    Invalidate(TRUE);
    if (::GetActiveWindow() != m_hWnd)
        StartAutoHideTimer();
}

void CVantryWnd::Undock() {
    if (!m_bDocked)
        return;
    CloseDisplayList();
    SetAutoHideBar(m_nDockEdge, FALSE);
    ModifyStyleEx(WS_EX_DLGMODALFRAME, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    ModifyStyle(WS_POPUP, WS_CAPTION | WS_SYSMENU);
    ShowBar();
    StopAutoHideTimer();
    StopSlide();
    // The floating layout keeps the top-left corner of the docked bar.
    m_bDocked = FALSE;
    m_nFirstVisible = 0;
    RecalcLayout();
    Invalidate(TRUE);
}

void CVantryWnd::SetAutoHide(BOOL bAutoHide) {
    bAutoHide = bAutoHide != FALSE;
    if (bAutoHide == m_bAutoHide)
        return;
    m_bAutoHide = bAutoHide;
    if (!m_bDocked)
        return;
    if (!m_bAutoHide) {
        StopAutoHideTimer();
        ShowBar();
    } else if (::GetFocus() != m_hWnd) {
        StartAutoHideTimer();
    }
}

void CVantryWnd::SetAutoHideTimeout(int nMilliseconds) {
    m_nAutoHideTimeout = nMilliseconds;
}

void CVantryWnd::StartAutoHideTimer() {
    StopAutoHideTimer();
    if (m_bAutoHide)
        m_nAutoHideTimer = SetTimer(kAutoHideTimer, m_nAutoHideTimeout);
}

void CVantryWnd::StopAutoHideTimer() {
    if (m_nAutoHideTimer)
        KillTimer(m_nAutoHideTimer);
    m_nAutoHideTimer = 0;
}

void CVantryWnd::HideBar() {
    if (!m_bDocked || m_slide.bHidden)
        return;
    if (m_slide.nDuration != 0) {
        StartSlide();
        return;
    }
    m_slide.bHidden = TRUE;
    RecalcLayout();
}

void CVantryWnd::ShowBar() {
    if (!m_bDocked || !m_slide.bHidden)
        return;
    m_slide.bHidden = FALSE;
    RecalcLayout();
    StartAutoHideTimer();
}

void CVantryWnd::StartSlide() {
    StopSlide();
    if (m_slide.nDuration == 0)
        return;
    m_slide.bSliding = TRUE;
    m_nSlideTimer = SetTimer(kSlideTimer, kSlideStep);
}

void CVantryWnd::StopSlide() {
    if (m_nSlideTimer)
        KillTimer(m_nSlideTimer);
    m_nSlideTimer = 0;
    m_slide.bSliding = FALSE;
    m_slide.nClock = 0;
}

void CVantryWnd::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kAutoHideTimer && m_nAutoHideTimer) {
        POINT pt;
        CRect rc;
        GetWindowRect(&rc);
        if (::GetCursorPos(&pt) && !rc.PtInRect(pt)) {
            StopAutoHideTimer();
            HideBar();
        }
    } else if (nIDEvent == kSlideTimer && m_nSlideTimer) {
        if (AdvanceSlide(m_slide))
            StopSlide();
        RecalcLayout();
    }
    Default();
}

void CVantryWnd::OnSetFocus(CWnd*) {
    Default();
    StopAutoHideTimer();
}

void CVantryWnd::OnKillFocus(CWnd*) {
    Default();
    if (m_bDocked)
        StartAutoHideTimer();
}

void CVantryWnd::OnNcMouseMove(UINT nHitTest, CPoint) {
    if (m_slide.bHidden && nHitTest == HTBORDER)
        ShowBar();
    Default();
}

LRESULT CVantryWnd::OnDockMsg(WPARAM, LPARAM lParam) {
    DockAndSave((int)lParam);
    return 0;
}

LRESULT CVantryWnd::OnUndockMsg(WPARAM, LPARAM) {
    Undock();
    return 0;
}

LRESULT CVantryWnd::OnAppBarMsg(WPARAM, LPARAM) {
    return 0;
}
