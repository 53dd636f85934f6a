// Combo boxes, as far as the pages fill and read them.
#pragma once

#include <windows.h>

#include "afx/wnd.h"

class AFX_API CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)

public:
    CComboBox();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    using CWnd::Create;

    int GetCount() const;
    // The selected index, or CB_ERR when nothing is selected.
    int GetCurSel() const;
    // The selected index; -1 clears the selection. CB_ERR when nothing is
    // selected afterwards or nIndex is out of range.
    int SetCurSel(int nIndex);
    // The new item's index, or CB_ERR / CB_ERRSPACE.
    int AddString(LPCSTR lpszString);
    // The item's text; empty when there is no such item.
    CString GetLBText(int nIndex) const;
};
