/*
 * Wraps a window of the system "BUTTON" class. Check state is read and set with BM_GETCHECK and
 * BM_SETCHECK. When the parent reflects WM_DRAWITEM to the button, OnChildNotify routes it to
 * DrawItem.
 */
#include "afx/button.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

CButton::CButton() = default;

BOOL CButton::Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID) {
    return CWnd::Create("BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

int CButton::GetCheck() const {
    return (int)::SendMessageA(m_hWnd, BM_GETCHECK, 0, 0);
}

void CButton::SetCheck(int nCheck) {
    ::SendMessageA(m_hWnd, BM_SETCHECK, (WPARAM)nCheck, 0);
}

// The base draws nothing; an owner-drawn subclass overrides this.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

// Only WM_DRAWITEM is handled here; its lParam carries the DRAWITEMSTRUCT. The result is reported
// as TRUE. Every other message falls through to CWnd.
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    *pResult = TRUE;
    return TRUE;
}
