// Push buttons, check boxes and radio buttons; owner-drawn buttons draw
// themselves through DrawItem, reflected from their parent.
#pragma once

#include <windows.h>

#include "afx/wnd.h"

class AFX_API CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)

public:
    CButton();

    BOOL Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    using CWnd::Create;

    int GetCheck() const;
    void SetCheck(int nCheck);

    // Owner-drawn buttons: the parent's WM_DRAWITEM for this button.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
