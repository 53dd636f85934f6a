// Window objects: one CWnd per window handle, attached while the window is
// created, routing its messages through the class's message map.
#pragma once

#include <windows.h>

#include "afx/msg_map.h"
#include "afx/object.h"
#include "afx/cstring.h"

class CMenu;

class AFX_API CWnd : public CObject {
    DECLARE_DYNAMIC(CWnd)

public:
    HWND m_hWnd = nullptr;

    CWnd();
    ~CWnd() override;

    // The object attached to a handle, or null when the handle has none.
    static CWnd* FromHandlePermanent(HWND hWnd);
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }

    BOOL Attach(HWND hWndNew);
    HWND Detach();
    // Attaches and routes the window's messages through this object.
    BOOL SubclassWindow(HWND hWnd);
    // The same for the control nID of a dialog or other parent.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);

    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                  int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                  LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL DestroyWindow();

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Called once the object routes the window, both when the window is
    // created through it and when an existing window is subclassed.
    virtual void PreSubclassWindow();
    // Called for messages of this window or its children before dispatch;
    // TRUE means the message was handled and must not be dispatched.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Called after the window is gone; self-deleting classes delete here.
    virtual void PostNcDestroy();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A control's notification to its parent, offered to the control's own
    // object first; TRUE keeps it from the parent. The default looks the
    // message up in the control's map of reflected entries.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    static const AFX_MSGMAP messageMap;
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // The current message, handled the way the window would without us.
    LRESULT Default();

    // Thin wrappers over the window functions.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    void Invalidate(BOOL bErase = TRUE);
    void UpdateWindow();
    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void SetWindowText(LPCSTR lpszString);
    CString GetWindowText() const;
    CWnd* GetParent() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // Clears the bits of dwRemove and sets those of dwAdd; FALSE when nothing changed.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd);
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    int GetDlgCtrlID() const;
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse);
    BOOL KillTimer(UINT_PTR nIDEvent);
    void ScreenToClient(LPPOINT lpPoint) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    BOOL SetForegroundWindow();
    // Centres the window over pAlternateOwner, or over its owner when that is
    // null, kept inside the work area; over the work area when there is no
    // window to centre on.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    // A view of the window's menu of system commands (see CMenu); empty
    // when the window has none.
    CMenu GetSystemMenu(BOOL bRevert) const;

protected:
    // Each default handler lets the window do what it would do without us.
    afx_msg int OnCreate(LPCREATESTRUCT) { return (int)Default(); }
    afx_msg void OnDestroy() { Default(); }
    afx_msg void OnPaint() { Default(); }
    afx_msg void OnSize(UINT, int, int) { Default(); }
    afx_msg void OnMouseMove(UINT, CPoint) { Default(); }
    afx_msg void OnLButtonDown(UINT, CPoint) { Default(); }
    afx_msg void OnLButtonUp(UINT, CPoint) { Default(); }
    afx_msg void OnRButtonUp(UINT, CPoint) { Default(); }
    afx_msg void OnNcMouseMove(UINT, CPoint) { Default(); }
    afx_msg void OnTimer(UINT_PTR) { Default(); }
    afx_msg void OnSetFocus(CWnd*) { Default(); }
    afx_msg void OnKillFocus(CWnd*) { Default(); }
    afx_msg void OnSysCommand(UINT, LPARAM) { Default(); }
    afx_msg void OnParentNotify(UINT, LPARAM) { Default(); }
    afx_msg void OnPaletteChanged(CWnd*) { Default(); }
    afx_msg BOOL OnQueryNewPalette() { return (BOOL)Default(); }
    afx_msg void OnMouseLeave() { Default(); }
    afx_msg void OnClose() { Default(); }
    afx_msg void OnKeyDown(UINT, UINT, UINT) { Default(); }
    afx_msg void OnActivateApp(BOOL, DWORD) { Default(); }
    afx_msg void OnHScroll(UINT, UINT, CWnd*) { Default(); }
    afx_msg void OnVScroll(UINT, UINT, CWnd*) { Default(); }

private:
    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
    friend LRESULT CALLBACK AfxCbtFilterHook(int, WPARAM, LPARAM);
    friend void AfxHookWindowCreate(CWnd*);
    friend void AfxUnhookWindowCreate();

    void AttachForRouting(HWND hWnd);
    void OnFinalMessage();
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    const AFX_MSGMAP_ENTRY* FindEntry(UINT message, UINT nCode, UINT nID) const;

    WNDPROC m_pfnSuper = nullptr;
    // While set, a failed creation leaves the object to the creator.
    BOOL m_bInCreate = FALSE;
};

// Between these two calls the next window created on this thread (an input
// method's excepted) is attached to pWnd as it is born, so that it sees its
// first messages. Pairs nest; creation paths other than CreateEx (dialogs)
// use them around the system call.
AFX_API void AfxHookWindowCreate(CWnd* pWnd);
AFX_API void AfxUnhookWindowCreate();

// The window procedure of every attached window.
AFX_API LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// An owner's variable that still holds pWnd is cleared when the window is
// gone; one that holds another window, or no variable, is left alone.
template <class TWnd> void AfxClearBackReference(TWnd** ppSelf, const CWnd* pWnd) {
    if (ppSelf && *ppSelf == pWnd)
        *ppSelf = nullptr;
}

// Asks for one WM_MOUSELEAVE when the mouse leaves hWnd, unless bTracking
// says that one is asked for already; bTracking then tells whether one is.
// The window clears bTracking when the message comes.
AFX_API void AfxTrackMouseLeave(HWND hWnd, BOOL& bTracking);

// The whole text of a window; empty when it has none or is no window.
AFX_API CString AfxGetWindowText(HWND hWnd);

// Registers (once) a window class with DefWindowProc and the given looks;
// returns its name, valid for the life of the process.
AFX_API LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr,
                                   HBRUSH hbrBackground = nullptr, HICON hIcon = nullptr);

namespace afx_thunk {
template <auto F> BOOL WndParam(CWnd* w, WPARAM p, LPARAM, LRESULT* r) {
    (Target<F>(w)->*F)(CWnd::FromHandlePermanent(reinterpret_cast<HWND>(p)));
    *r = 0;
    return TRUE;
}
template <auto F> BOOL Scroll(CWnd* w, WPARAM p, LPARAM l, LRESULT* r) {
    (Target<F>(w)->*F)((UINT)LOWORD(p), (UINT)HIWORD(p),
                       CWnd::FromHandlePermanent(reinterpret_cast<HWND>(l)));
    *r = 0;
    return TRUE;
}
} // namespace afx_thunk
