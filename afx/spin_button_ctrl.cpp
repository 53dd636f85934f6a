/*
 * Wraps an up-down control. Each method sends one message to the control's handle and returns its
 * answer, so all state lives in the control.
 */
#include "afx/spin_button_ctrl.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

CSpinButtonCtrl::CSpinButtonCtrl() = default;

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(UPDOWN_CLASSA, "", dwStyle, rect, pParentWnd, nID);
}

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) {
    ::SendMessageA(m_hWnd, UDM_SETRANGE32, (WPARAM)nLower, (LPARAM)nUpper);
}

// The control writes both ends back through the two references.
void CSpinButtonCtrl::GetRange32(int& nLower, int& nUpper) const {
    ::SendMessageA(m_hWnd, UDM_GETRANGE32, (WPARAM)&nLower, (LPARAM)&nUpper);
}

int CSpinButtonCtrl::SetPos32(int nPos) {
    return (int)::SendMessageA(m_hWnd, UDM_SETPOS32, 0, (LPARAM)nPos);
}

int CSpinButtonCtrl::GetPos32() const {
    return (int)::SendMessageA(m_hWnd, UDM_GETPOS32, 0, 0);
}

HWND CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy) {
    // The buddy's handle is read from its object at the time of the call; a null object sends a
    // null handle.
    return (HWND)::SendMessageA(m_hWnd, UDM_SETBUDDY,
                                (WPARAM)(pWndBuddy ? pWndBuddy->m_hWnd : nullptr), 0);
}

HWND CSpinButtonCtrl::GetBuddy() const {
    return (HWND)::SendMessageA(m_hWnd, UDM_GETBUDDY, 0, 0);
}
