// Message maps: static tables that route window messages, commands and
// notifications to member functions. Each entry holds a thunk instantiated
// for the handler, so the handler's signature is checked at compile time
// and no member-function pointer is ever cast.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "afx/afx_api.h"
#include "afx/geometry.h"

class CWnd;

// Marks message handlers in class declarations.
#define afx_msg

// Calls the entry's handler; FALSE when it declined the message.
typedef BOOL (*AFX_PTHUNK)(CWnd* pWnd, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;            // window message, or WM_COMMAND / WM_NOTIFY
    UINT nCode;               // command notification code or NMHDR code
    UINT nID;                 // first command or control id
    UINT nLastID;             // last id of a range
    const UINT* pnRegistered; // registered message: the variable holding its number
    AFX_PTHUNK pfn;           // null ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* pBaseMap;
    const AFX_MSGMAP_ENTRY* (*pfnGetEntries)();
};

namespace afx_thunk {

template <class T> struct MemberOf;
template <class C, class R, class... A> struct MemberOf<R (C::*)(A...)> { typedef C type; };

template <auto F> inline auto* Target(CWnd* pWnd) {
    return static_cast<typename MemberOf<decltype(F)>::type*>(pWnd);
}

inline CPoint PointOf(LPARAM lParam) {
    return CPoint((short)LOWORD(lParam), (short)HIWORD(lParam));
}

template <auto F> BOOL Create(CWnd* w, WPARAM, LPARAM l, LRESULT* r) {
    *r = (Target<F>(w)->*F)(reinterpret_cast<LPCREATESTRUCT>(l));
    return TRUE;
}
template <auto F> BOOL Void(CWnd* w, WPARAM, LPARAM, LRESULT* r) {
    (Target<F>(w)->*F)();
    *r = 0;
    return TRUE;
}
template <auto F> BOOL Size(CWnd* w, WPARAM p, LPARAM l, LRESULT* r) {
    (Target<F>(w)->*F)((UINT)p, (short)LOWORD(l), (short)HIWORD(l));
    *r = 0;
    return TRUE;
}
template <auto F> BOOL Mouse(CWnd* w, WPARAM p, LPARAM l, LRESULT* r) {
    (Target<F>(w)->*F)((UINT)p, PointOf(l));
    *r = 0;
    return TRUE;
}
template <auto F> BOOL Timer(CWnd* w, WPARAM p, LPARAM, LRESULT* r) {
    (Target<F>(w)->*F)((UINT_PTR)p);
    *r = 0;
    return TRUE;
}
template <auto F> BOOL WndParam(CWnd* w, WPARAM p, LPARAM, LRESULT* r);
template <auto F> BOOL Scroll(CWnd* w, WPARAM p, LPARAM l, LRESULT* r);
template <auto F> BOOL Key(CWnd* w, WPARAM p, LPARAM l, LRESULT* r) {
    (Target<F>(w)->*F)((UINT)p, (UINT)LOWORD(l), (UINT)HIWORD(l));
    *r = 0;
    return TRUE;
}
template <auto F> BOOL ActivateApp(CWnd* w, WPARAM p, LPARAM l, LRESULT* r) {
    (Target<F>(w)->*F)((BOOL)p, (DWORD)l);
    *r = 0;
    return TRUE;
}
template <auto F> BOOL BoolResult(CWnd* w, WPARAM, LPARAM, LRESULT* r) {
    *r = (Target<F>(w)->*F)();
    return TRUE;
}
template <auto F> BOOL UintLparam(CWnd* w, WPARAM p, LPARAM l, LRESULT* r) {
    (Target<F>(w)->*F)((UINT)p, l);
    *r = 0;
    return TRUE;
}
template <auto F> BOOL ParentNotify(CWnd* w, WPARAM p, LPARAM l, LRESULT* r) {
    (Target<F>(w)->*F)((UINT)LOWORD(p), l);
    *r = 0;
    return TRUE;
}
template <auto F> BOOL Message(CWnd* w, WPARAM p, LPARAM l, LRESULT* r) {
    *r = (Target<F>(w)->*F)(p, l);
    return TRUE;
}
template <auto F> BOOL Command(CWnd* w, WPARAM, LPARAM, LRESULT*) {
    (Target<F>(w)->*F)();
    return TRUE;
}
template <auto F> BOOL CommandRange(CWnd* w, WPARAM p, LPARAM, LRESULT*) {
    (Target<F>(w)->*F)((UINT)LOWORD(p));
    return TRUE;
}
template <auto F> BOOL Notify(CWnd* w, WPARAM, LPARAM l, LRESULT* r) {
    (Target<F>(w)->*F)(reinterpret_cast<NMHDR*>(l), r);
    return TRUE;
}

} // namespace afx_thunk

#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP_ENTRY* GetMessageEntries();                                            \
                                                                                                   \
public:                                                                                            \
    static const AFX_MSGMAP messageMap;                                                            \
    const AFX_MSGMAP* GetMessageMap() const override;

// The table lives in a member function so that entries can name protected
// handlers and refer to the class as ThisClass.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP theClass::messageMap = {&baseClass::messageMap,                               \
                                             &theClass::GetMessageEntries};                        \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                            \
        return &theClass::messageMap;                                                              \
    }                                                                                              \
    const AFX_MSGMAP_ENTRY* theClass::GetMessageEntries() {                                        \
        using ThisClass [[maybe_unused]] = theClass;                                               \
        static const AFX_MSGMAP_ENTRY entries[] = {

// clang-format off
#define END_MESSAGE_MAP()                                                                          \
            {0, 0, 0, 0, nullptr, nullptr}                                                         \
        };                                                                                         \
        return entries;                                                                            \
    }
// clang-format on

#define AFX_WM_ENTRY(msg, thunk, fn) {msg, 0, 0, 0, nullptr, &afx_thunk::thunk<&ThisClass::fn>},

// int OnCreate(LPCREATESTRUCT)
#define ON_WM_CREATE() AFX_WM_ENTRY(WM_CREATE, Create, OnCreate)
// void OnDestroy() / OnPaint()
#define ON_WM_DESTROY() AFX_WM_ENTRY(WM_DESTROY, Void, OnDestroy)
#define ON_WM_PAINT() AFX_WM_ENTRY(WM_PAINT, Void, OnPaint)
// void OnSize(UINT nType, int cx, int cy)
#define ON_WM_SIZE() AFX_WM_ENTRY(WM_SIZE, Size, OnSize)
// void OnXxx(UINT nFlags, CPoint point), client coordinates
#define ON_WM_MOUSEMOVE() AFX_WM_ENTRY(WM_MOUSEMOVE, Mouse, OnMouseMove)
#define ON_WM_LBUTTONDOWN() AFX_WM_ENTRY(WM_LBUTTONDOWN, Mouse, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_WM_ENTRY(WM_LBUTTONUP, Mouse, OnLButtonUp)
#define ON_WM_RBUTTONUP() AFX_WM_ENTRY(WM_RBUTTONUP, Mouse, OnRButtonUp)
// void OnNcMouseMove(UINT nHitTest, CPoint point), screen coordinates
#define ON_WM_NCMOUSEMOVE() AFX_WM_ENTRY(WM_NCMOUSEMOVE, Mouse, OnNcMouseMove)
// void OnTimer(UINT_PTR nIDEvent)
#define ON_WM_TIMER() AFX_WM_ENTRY(WM_TIMER, Timer, OnTimer)
// void OnSetFocus(CWnd* pOldWnd) / OnKillFocus(CWnd* pNewWnd); null for foreign windows
#define ON_WM_SETFOCUS() AFX_WM_ENTRY(WM_SETFOCUS, WndParam, OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_WM_ENTRY(WM_KILLFOCUS, WndParam, OnKillFocus)
// void OnPaletteChanged(CWnd* pFocusWnd), the window that realized its
// palette; null for foreign windows
#define ON_WM_PALETTECHANGED() AFX_WM_ENTRY(WM_PALETTECHANGED, WndParam, OnPaletteChanged)
// BOOL OnQueryNewPalette(): TRUE when the window realized its palette
#define ON_WM_QUERYNEWPALETTE() AFX_WM_ENTRY(WM_QUERYNEWPALETTE, BoolResult, OnQueryNewPalette)
// void OnMouseLeave() / OnClose()
#define ON_WM_MOUSELEAVE() AFX_WM_ENTRY(WM_MOUSELEAVE, Void, OnMouseLeave)
#define ON_WM_CLOSE() AFX_WM_ENTRY(WM_CLOSE, Void, OnClose)
// void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
#define ON_WM_KEYDOWN() AFX_WM_ENTRY(WM_KEYDOWN, Key, OnKeyDown)
// void OnActivateApp(BOOL bActive, DWORD dwThreadID)
#define ON_WM_ACTIVATEAPP() AFX_WM_ENTRY(WM_ACTIVATEAPP, ActivateApp, OnActivateApp)
// void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) / OnVScroll: from
// a scroll bar control or a trackbar, or from the window's own scroll bar
// (then null); null too for a control without an object
#define ON_WM_HSCROLL() AFX_WM_ENTRY(WM_HSCROLL, Scroll, OnHScroll)
#define ON_WM_VSCROLL() AFX_WM_ENTRY(WM_VSCROLL, Scroll, OnVScroll)
// void OnSysCommand(UINT nID, LPARAM lParam)
#define ON_WM_SYSCOMMAND() AFX_WM_ENTRY(WM_SYSCOMMAND, UintLparam, OnSysCommand)
// void OnParentNotify(UINT message, LPARAM lParam)
#define ON_WM_PARENTNOTIFY() AFX_WM_ENTRY(WM_PARENTNOTIFY, ParentNotify, OnParentNotify)

// LRESULT fn(WPARAM, LPARAM)
#define ON_MESSAGE(msg, fn) {msg, 0, 0, 0, nullptr, &afx_thunk::Message<&ThisClass::fn>},
// LRESULT fn(WPARAM, LPARAM); nVar holds the number from RegisterWindowMessage
#define ON_REGISTERED_MESSAGE(nVar, fn) {0, 0, 0, 0, &nVar, &afx_thunk::Message<&ThisClass::fn>},
// void fn(): menu or accelerator command
#define ON_COMMAND(id, fn) {WM_COMMAND, 0, id, id, nullptr, &afx_thunk::Command<&ThisClass::fn>},
// void fn(UINT nID)
#define ON_COMMAND_RANGE(id, idLast, fn)                                                           \
    {WM_COMMAND, 0, id, idLast, nullptr, &afx_thunk::CommandRange<&ThisClass::fn>},
// void fn(): notification code of control id (clicks, code 0, also reach
// ON_COMMAND entries)
#define ON_CONTROL(code, id, fn)                                                                   \
    {WM_COMMAND, (UINT)(code), id, id, nullptr, &afx_thunk::Command<&ThisClass::fn>},
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
// void fn(NMHDR* pNotifyStruct, LRESULT* pResult); the common controls'
// codes (NM_CLICK, LVN_...) are negative and match as their unsigned form
#define ON_NOTIFY(code, id, fn)                                                                    \
    {WM_NOTIFY, (UINT)(code), id, id, nullptr, &afx_thunk::Notify<&ThisClass::fn>},

// Reflected entries sit in the control's own map, above every real message.
#define WM_REFLECT_BASE 0xBC00
#define AFX_REFLECT_COMMAND (WM_REFLECT_BASE + WM_COMMAND)
// void fn(): a control's own notification code, kept from its parent
#define ON_CONTROL_REFLECT(code, fn)                                                               \
    {AFX_REFLECT_COMMAND, (UINT)(code), 0, 0, nullptr, &afx_thunk::Command<&ThisClass::fn>},
