// Up-down controls: a pair of arrows that step a position, usually shown in
// a buddy edit that they write the position into.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "afx/wnd.h"

class AFX_API CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)

public:
    CSpinButtonCtrl();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    using CWnd::Create;

    // The control's own default range runs from 100 at the bottom to 0 at
    // the top until a range is set.
    void SetRange32(int nLower, int nUpper);
    void GetRange32(int& nLower, int& nUpper) const;
    // Held within the range; returns the position it replaced.
    int SetPos32(int nPos);
    // The position; a buddy that sets and reads its text as an integer is
    // read first, so what the user typed counts.
    int GetPos32() const;
    // Returns the buddy it replaced, as a handle: the buddy may have no object.
    HWND SetBuddy(CWnd* pWndBuddy);
    HWND GetBuddy() const;
};
