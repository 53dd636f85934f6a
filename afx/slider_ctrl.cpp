#include "afx/slider_ctrl.h"

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

CSliderCtrl::CSliderCtrl() = default;

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(TRACKBAR_CLASSA, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw) {
    // Each end on its own: TBM_SETRANGE packs both into 16 bits.
    ::SendMessageA(m_hWnd, TBM_SETRANGEMIN, FALSE, nMin);
    ::SendMessageA(m_hWnd, TBM_SETRANGEMAX, bRedraw, nMax);
    // The common controls place the thumb only when the position moves, so a
    // new range would leave it where the old one put it: step away and back.
    const int nPos = GetPos();
    ::SendMessageA(m_hWnd, TBM_SETPOS, FALSE, nPos == nMin ? nMax : nMin);
    ::SendMessageA(m_hWnd, TBM_SETPOS, TRUE, nPos);
}

int CSliderCtrl::GetRangeMin() const {
    return (int)::SendMessageA(m_hWnd, TBM_GETRANGEMIN, 0, 0);
}

int CSliderCtrl::GetRangeMax() const {
    return (int)::SendMessageA(m_hWnd, TBM_GETRANGEMAX, 0, 0);
}

int CSliderCtrl::GetPos() const {
    return (int)::SendMessageA(m_hWnd, TBM_GETPOS, 0, 0);
}

void CSliderCtrl::SetPos(int nPos) {
    ::SendMessageA(m_hWnd, TBM_SETPOS, TRUE, nPos);
}
