// Tooltip controls of the common controls library.
#pragma once

#include <windows.h>

#include "afx/afx_api.h"

// A tooltip control seen through its messages. The object owns nothing: the
// control goes with the window that owns it, or through DestroyWindow. Every
// operation does nothing while there is no control.
class AFX_API CToolTipCtrl {
public:
    HWND m_hWnd = nullptr;

    CToolTipCtrl() = default;
    explicit CToolTipCtrl(HWND hWnd) : m_hWnd(hWnd) {}
    operator HWND() const { return m_hWnd; }

    // A top-most control that always tips, owned by hWndOwner, without
    // tools; FALSE when it cannot be created.
    BOOL Create(HWND hWndOwner);
    BOOL DestroyWindow();

    // A tool over rc in hWnd's client area with a fixed text; the control
    // sees the mouse only through RelayEvent.
    BOOL AddTool(HWND hWnd, LPCSTR lpszText, const RECT& rc, UINT_PTR nIDTool);
    // A tool covering the whole of hWnd: the control watches the window's
    // mouse messages itself and asks the window for each text (TTN_NEEDTEXT).
    BOOL AddWindowTool(HWND hWnd);
    void RelayEvent(MSG* pMsg);
    // Shows the text the tool under the mouse has now.
    void Update();
    // Lets "\r\n" break the lines of texts up to nWidth pixels wide.
    void SetMaxTipWidth(int nWidth);
};

// A top-most tooltip control owned by hWndOwner (the system makes its
// top-level window the owner) with one window tool covering all of
// hWndOwner and the given maximum width. Null when the control cannot be
// created; the caller destroys it.
AFX_API HWND AfxCreateWindowTip(HWND hWndOwner, int nMaxTipWidth);
