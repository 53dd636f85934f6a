/*
 * Drives a tooltip control only through its messages. Create makes the popup window, the two Add
 * methods register tools built by one shared TOOLINFOA helper, and each later call first checks
 * that a control exists. AfxCreateWindowTip chains these into one ready window tip and returns
 * only the handle, letting its object go, since the object owns nothing.
 */
#include "afx/tool_tip.h"

#include <commctrl.h>

namespace {

// The record size every version of the control knows.
TOOLINFOA ToolInfo(HWND hWnd, UINT uFlags, UINT_PTR uId, LPCSTR lpszText) {
    TOOLINFOA ti = {};
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    ti.uFlags = uFlags;
    ti.hwnd = hWnd;
    ti.uId = uId;
    ti.lpszText = const_cast<LPSTR>(lpszText);
    return ti;
}

} // namespace

BOOL CToolTipCtrl::Create(HWND hWndOwner) {
    // A second Create on a live object fails rather than losing the first control's handle.
    if (m_hWnd)
        return FALSE;
    const INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
    m_hWnd = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                               hWndOwner, nullptr, nullptr, nullptr);
    return m_hWnd != nullptr;
}

BOOL CToolTipCtrl::DestroyWindow() {
    HWND hWnd = m_hWnd;
    // The handle is cleared before the call, so the object reads as empty even when destruction
    // fails.
    m_hWnd = nullptr;
    return hWnd && ::DestroyWindow(hWnd);
}

BOOL CToolTipCtrl::AddTool(HWND hWnd, LPCSTR lpszText, const RECT& rc, UINT_PTR nIDTool) {
    TOOLINFOA ti = ToolInfo(hWnd, 0, nIDTool, lpszText);
    ti.rect = rc;
    return m_hWnd && ::SendMessageA(m_hWnd, TTM_ADDTOOLA, 0, (LPARAM)&ti);
}

BOOL CToolTipCtrl::AddWindowTool(HWND hWnd) {
    TOOLINFOA ti = ToolInfo(hWnd, TTF_IDISHWND | TTF_SUBCLASS, (UINT_PTR)hWnd, LPSTR_TEXTCALLBACKA);
    return m_hWnd && ::SendMessageA(m_hWnd, TTM_ADDTOOLA, 0, (LPARAM)&ti);
}

void CToolTipCtrl::RelayEvent(MSG* pMsg) {
    if (m_hWnd && pMsg)
        ::SendMessageA(m_hWnd, TTM_RELAYEVENT, 0, (LPARAM)pMsg);
}

void CToolTipCtrl::Update() {
    if (m_hWnd)
        ::SendMessageA(m_hWnd, TTM_UPDATE, 0, 0);
}

void CToolTipCtrl::SetMaxTipWidth(int nWidth) {
    if (m_hWnd)
        ::SendMessageA(m_hWnd, TTM_SETMAXTIPWIDTH, 0, nWidth);
}

HWND AfxCreateWindowTip(HWND hWndOwner, int nMaxTipWidth) {
    CToolTipCtrl tip;
    if (!tip.Create(hWndOwner))
        return nullptr;
    ::SetWindowPos(tip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    tip.SetMaxTipWidth(nMaxTipWidth);
    tip.AddWindowTool(hWndOwner);
    // The local object ends here without touching the control, so the caller holds the only
    // reference to it.
    return tip;
}
