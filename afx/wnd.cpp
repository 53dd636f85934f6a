/*
 * Binds window handles to CWnd objects through one process-wide map and routes each bound window's
 * messages through AfxWndProc. CreateEx installs a per-thread CBT hook so that the object is
 * mapped and subclassed while the system makes the window, before its creation messages arrive;
 * SubclassWindow does the same for an existing window. AfxWndProc records the current message for
 * Default and calls the virtual WindowProc. WindowProc searches the class's chain of message maps,
 * after first offering child notifications to the child's own object. At WM_NCDESTROY the object
 * is unmapped and PostNcDestroy runs.
 */
#include "afx/wnd.h"

#include "afx/geometry.h"
#include "afx/menu.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// One map for the process: the host and both libraries share this DLL.
std::unordered_map<HWND, CWnd*>& HandleMap() {
    // A function-local static is built on first use, so the map exists even when called from other
    // static initialisers; values are object pointers the map does not own.
    static std::unordered_map<HWND, CWnd*> map;
    return map;
}

// The message being handled, for Default(); saved around nested dispatch.
MSG g_msgCur;

// The object waiting for the window that CreateWindowEx is about to make.
CWnd* g_pWndInit;
// The hook installed by the innermost open AfxHookWindowCreate, handed to CallNextHookEx.
HHOOK g_hHookCbt;
// What each open hook pair replaced, restored when it closes.
std::vector<std::pair<CWnd*, HHOOK>>& SavedHooks() {
    // Used as a stack: AfxHookWindowCreate pushes and AfxUnhookWindowCreate pops.
    static std::vector<std::pair<CWnd*, HHOOK>> saved;
    return saved;
}

const AFX_MSGMAP_ENTRY* NoEntries() {
    // A lone terminator: FindEntry stops at the first entry with a null pfn, so this map matches
    // nothing.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    return entries;
}

BOOL IsImeWindow(HWND hWnd) {
    // Eight bytes hold "IME" and its terminator; a longer class name is cut to seven characters
    // and so cannot compare equal.
    char szClass[8];
    return GetClassNameA(hWnd, szClass, sizeof szClass) && lstrcmpiA(szClass, "IME") == 0;
}

} // namespace

IMPLEMENT_DYNAMIC(CWnd, CObject)

const AFX_MSGMAP CWnd::messageMap = {nullptr, &NoEntries};

// CWnd's map has no base and no entries, so it ends every FindEntry walk; each derived class
// returns its own map, chained back here.
const AFX_MSGMAP* CWnd::GetMessageMap() const {
    return &CWnd::messageMap;
}

CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (!m_hWnd)
        return;
    // An object dying before the window it routes takes the window along,
    // routed to this base class only, so that nothing of the derived object
    // runs. A window merely attached is not ours to destroy: let it go.
    if (m_pfnSuper)
        ::DestroyWindow(m_hWnd);
    // After DestroyWindow the final message has already detached the object, and Detach on a null
    // handle only clears the field; for a merely attached window this drops the map entry.
    Detach();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    auto it = HandleMap().find(hWnd);
    return it == HandleMap().end() ? nullptr : it->second;
}

BOOL CWnd::Attach(HWND hWndNew) {
    // A null handle, an object that already holds a window, or a handle another object holds all
    // fail, keeping one object per handle and one handle per object.
    if (!hWndNew || m_hWnd || FromHandlePermanent(hWndNew))
        return FALSE;
    HandleMap()[hWndNew] = this;
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    if (hWnd)
        HandleMap().erase(hWnd);
    m_hWnd = nullptr;
    return hWnd;
}

// Unlike Attach, this checks nothing and overwrites any map entry: SubclassWindow checks first,
// and the hook passes a handle that was just created.
void CWnd::AttachForRouting(HWND hWnd) {
    HandleMap()[hWnd] = this;
    m_hWnd = hWnd;
    // The map entry and m_hWnd are set before the procedure is swapped, so AfxWndProc finds the
    // object from the first message. The old procedure kept here is what DefWindowProc forwards to
    // and what tells the destructor the window is routed.
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    // IsWindow keeps a stale handle from being mapped and subclassed.
    if (!hWnd || m_hWnd || FromHandlePermanent(hWnd) || !IsWindow(hWnd))
        return FALSE;
    AttachForRouting(hWnd);
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    // A missing control gives GetDlgItem's null handle, which SubclassWindow refuses.
    return pParent && SubclassWindow(::GetDlgItem(pParent->m_hWnd, (int)nID));
}

void CWnd::PreSubclassWindow() {}

LRESULT CALLBACK AfxCbtFilterHook(int nCode, WPARAM wParam, LPARAM lParam) {
    HWND hWnd = reinterpret_cast<HWND>(wParam);
    // The input method may create its own window first; it is not ours.
    if (nCode == HCBT_CREATEWND && g_pWndInit && !IsImeWindow(hWnd)) {
        // g_pWndInit is cleared first, so that windows created later while the hook is still
        // installed, such as children made in WM_CREATE, are not bound to the same object.
        CWnd* pWnd = g_pWndInit;
        g_pWndInit = nullptr;
        pWnd->AttachForRouting(hWnd);
        pWnd->PreSubclassWindow();
    }
    // Every event, bound or not, is passed on to the next hook.
    return CallNextHookEx(g_hHookCbt, nCode, wParam, lParam);
}

void AfxHookWindowCreate(CWnd* pWnd) {
    // The outer pair's object and hook are pushed, so a creation nested inside another window's
    // creation gets them back on unhook.
    SavedHooks().emplace_back(g_pWndInit, g_hHookCbt);
    g_pWndInit = pWnd;
    // A thread hook, so only windows created on this thread reach AfxCbtFilterHook.
    g_hHookCbt = SetWindowsHookExA(WH_CBT, &AfxCbtFilterHook, nullptr, GetCurrentThreadId());
}

void AfxUnhookWindowCreate() {
    // An unhook without a matching hook does nothing.
    if (SavedHooks().empty())
        return;
    // Only the innermost hook is removed; the outer one is still installed and becomes current
    // again.
    UnhookWindowsHookEx(g_hHookCbt);
    g_pWndInit = SavedHooks().back().first;
    g_hHookCbt = SavedHooks().back().second;
    SavedHooks().pop_back();
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                    LPVOID lpParam) {
    if (m_hWnd)
        return FALSE;
    CREATESTRUCTA cs = {};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = GetModuleHandleA(nullptr);
    cs.lpCreateParams = lpParam;
    // PreCreateWindow may change any field of cs, including supplying a class for a null name;
    // FALSE stops creation before any hook is set.
    if (!PreCreateWindow(cs))
        return FALSE;

    AfxHookWindowCreate(this);
    // While set, OnFinalMessage skips PostNcDestroy, so a window destroyed inside CreateWindowExA
    // cannot make a self-deleting object delete itself under this call.
    m_bInCreate = TRUE;
    HWND hWnd =
        CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                        cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    m_bInCreate = FALSE;
    // The hook is removed whether creation succeeded or not, and any outer pair is restored.
    AfxUnhookWindowCreate();
    // A window destroyed during creation has detached itself already.
    return hWnd != nullptr && m_hWnd == hWnd;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    // The size comes from the edges: {10, 20, 110, 70} gives 100 by 50 at (10, 20). The id travels
    // in the menu slot, as child windows expect.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top,
                    pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    // WS_CHILD is always added, so nID is read as the child's id and never as a menu.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID,
                    lpParam);
}

BOOL CWnd::DestroyWindow() {
    // The object may be deleted by the time this returns: touch nothing after.
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    // The default class paints no background: windows erase for themselves.
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorA(nullptr, IDC_ARROW));
    return TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

void CWnd::PostNcDestroy() {}

void CWnd::OnFinalMessage() {
    // The handle is unmapped before PostNcDestroy, which may delete this object.
    Detach();
    if (!m_bInCreate)
        PostNcDestroy();
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A window with no object, such as one already detached, gets the system default.
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd)
        return ::DefWindowProcA(hWnd, message, wParam, lParam);
    // g_msgCur is saved and restored around the handler, so Default() in an outer handler still
    // sees its own message after a nested send.
    MSG msgSaved = g_msgCur;
    g_msgCur.hwnd = hWnd;
    g_msgCur.message = message;
    g_msgCur.wParam = wParam;
    g_msgCur.lParam = lParam;
    LRESULT lResult = pWnd->WindowProc(message, wParam, lParam);
    g_msgCur = msgSaved;
    // This runs after the handler and after g_msgCur is restored; it may delete the object, so
    // pWnd is not touched afterwards.
    if (message == WM_NCDESTROY)
        pWnd->OnFinalMessage();
    return lResult;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = 0;
    // Unhandled messages go to DefWindowProc, which reaches the window's previous procedure when
    // the window is routed.
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A subclassed or hooked window passes the message to the procedure it had before; otherwise
    // the system default handles it.
    if (m_pfnSuper)
        return CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    return DefWindowProc(g_msgCur.message, g_msgCur.wParam, g_msgCur.lParam);
}

const AFX_MSGMAP_ENTRY* CWnd::FindEntry(UINT message, UINT nCode, UINT nID) const {
    // The class's own map is searched before each base map in turn, so a derived entry wins over a
    // base entry for the same message; within a map the first match wins.
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap; pMap = pMap->pBaseMap) {
        for (const AFX_MSGMAP_ENTRY* p = pMap->pfnGetEntries(); p->pfn; ++p) {
            // A registered-message entry matches only on the number read at call time; zero means
            // not yet registered and matches nothing.
            if (p->pnRegistered) {
                if (*p->pnRegistered != 0 && *p->pnRegistered == message)
                    return p;
            } else if (p->nMessage == message && p->nCode == nCode && nID >= p->nID &&
                       nID <= p->nLastID) {
                return p;
            }
        }
    }
    return nullptr;
}

// The control a notification comes from, when it is one that controls send
// their parents; null otherwise (menus draw items too).
static HWND NotifyingChild(UINT message, LPARAM lParam) {
    // For WM_COMMAND, lParam is the control's handle, and null for menus and accelerators.
    if (message == WM_COMMAND)
        return reinterpret_cast<HWND>(lParam);
    if (message == WM_DRAWITEM && lParam) {
        const DRAWITEMSTRUCT* pDraw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        return pDraw->CtlType == ODT_MENU ? nullptr : pDraw->hwndItem;
    }
    return nullptr;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    HWND hChild = NotifyingChild(message, lParam);
    // Only a child that has its own object can take the notification before the parent.
    CWnd* pChild = hChild ? FromHandlePermanent(hChild) : nullptr;
    if (pChild && pChild != this && pChild->OnChildNotify(message, wParam, lParam, pResult))
        return TRUE;
    if (message == WM_COMMAND) {
        // An unmatched command returns FALSE, so WindowProc passes it to the default procedure.
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    }
    if (message == WM_NOTIFY)
        return OnNotify(wParam, lParam, pResult);
    // Other messages match only entries whose code and id are zero.
    const AFX_MSGMAP_ENTRY* pEntry = FindEntry(message, 0, 0);
    return pEntry && pEntry->pfn(this, wParam, lParam, pResult);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Menus and accelerators (no control handle) both count as commands.
    UINT nCode = lParam ? HIWORD(wParam) : 0;
    const AFX_MSGMAP_ENTRY* pEntry = FindEntry(WM_COMMAND, nCode, LOWORD(wParam));
    LRESULT lResult = 0;
    return pEntry && pEntry->pfn(this, wParam, lParam, &lResult);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
    if (!pHdr)
        return FALSE;
    // Matched on the header's code and the sending control's id.
    const AFX_MSGMAP_ENTRY* pEntry = FindEntry(WM_NOTIFY, pHdr->code, (UINT)pHdr->idFrom);
    if (!pEntry)
        return FALSE;
    *pResult = 0;
    // The result was set to zero just above, so a handler that leaves it alone answers zero.
    return pEntry->pfn(this, wParam, lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    UINT nCode = message == WM_COMMAND ? HIWORD(wParam) : 0;
    // Reflected entries sit under WM_REFLECT_BASE plus the message and are looked up with id 0:
    // the control matches on its own notifications, not on a child id.
    const AFX_MSGMAP_ENTRY* pEntry = FindEntry(WM_REFLECT_BASE + message, nCode, 0);
    return pEntry && pEntry->pfn(this, wParam, lParam, pResult);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::ShowWindow(int nCmdShow) {
    return ::ShowWindow(m_hWnd, nCmdShow);
}
BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}
void CWnd::Invalidate(BOOL bErase) {
    // A null handle would repaint every window on the screen.
    if (m_hWnd)
        InvalidateRect(m_hWnd, nullptr, bErase);
}
void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}
void CWnd::GetClientRect(LPRECT lpRect) const {
    ::GetClientRect(m_hWnd, lpRect);
}
void CWnd::GetWindowRect(LPRECT lpRect) const {
    ::GetWindowRect(m_hWnd, lpRect);
}
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
               lpRect->bottom - lpRect->top, bRepaint);
}
BOOL CWnd::SetWindowPos(HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    return ::SetWindowPos(m_hWnd, hWndInsertAfter, x, y, cx, cy, nFlags);
}
void CWnd::SetWindowText(LPCSTR lpszString) {
    ::SetWindowTextA(m_hWnd, lpszString);
}
CString CWnd::GetWindowText() const {
    return AfxGetWindowText(m_hWnd);
}
CWnd* CWnd::GetParent() const {
    return FromHandlePermanent(::GetParent(m_hWnd));
}
DWORD CWnd::GetStyle() const {
    return (DWORD)GetWindowLongA(m_hWnd, GWL_STYLE);
}
DWORD CWnd::GetExStyle() const {
    return (DWORD)GetWindowLongA(m_hWnd, GWL_EXSTYLE);
}
namespace {

BOOL ModifyWindowLong(HWND hWnd, int nIndex, DWORD dwRemove, DWORD dwAdd) {
    const DWORD dwOld = (DWORD)GetWindowLongA(hWnd, nIndex);
    // Removal happens before addition, so a bit in both masks ends set: old 0x5, remove 0x4, add
    // 0x4 gives 0x5 and so FALSE.
    const DWORD dwNew = (dwOld & ~dwRemove) | dwAdd;
    if (dwNew == dwOld)
        return FALSE;
    SetWindowLongA(hWnd, nIndex, (LONG)dwNew);
    return TRUE;
}

} // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd) {
    return ModifyWindowLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd);
}
BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd) {
    return ModifyWindowLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd);
}
BOOL CWnd::EnableWindow(BOOL bEnable) {
    return ::EnableWindow(m_hWnd, bEnable);
}
BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}
int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, nullptr);
}
BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    return ::KillTimer(m_hWnd, nIDEvent);
}
void CWnd::ScreenToClient(LPPOINT lpPoint) const {
    ::ScreenToClient(m_hWnd, lpPoint);
}
void CWnd::ClientToScreen(LPPOINT lpPoint) const {
    ::ClientToScreen(m_hWnd, lpPoint);
}

BOOL CWnd::SetForegroundWindow() {
    return ::SetForegroundWindow(m_hWnd);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    CRect rcArea;
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcArea, 0);
    // Without an alternate the owner is used; a window with neither centres on the work area
    // itself.
    const HWND hOver = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    CRect rcOver = rcArea;
    if (hOver)
        ::GetWindowRect(hOver, &rcOver);
    CRect rc;
    GetWindowRect(&rc);
    // Centred, then pushed back inside the work area where it would leave
    // it, the top-left corner winning when the window is larger.
    auto place = [](LONG nOverStart, LONG nOverSize, LONG nSize, LONG nAreaStart, LONG nAreaEnd) {
        // Over a window at 100 of width 400, a 200-wide window starts at 100 + (400 - 200) / 2 =
        // 200; in an area ending at 1024, a start of 950 with width 200 is pulled back to 824.
        LONG nStart = nOverStart + (nOverSize - nSize) / 2;
        if (nStart + nSize > nAreaEnd)
            nStart = nAreaEnd - nSize;
        return nStart < nAreaStart ? nAreaStart : nStart;
    };
    const LONG x = place(rcOver.left, rcOver.Width(), rc.Width(), rcArea.left, rcArea.right);
    const LONG y = place(rcOver.top, rcOver.Height(), rc.Height(), rcArea.top, rcArea.bottom);
    // Only the position changes; size, z-order and activation stay as they are.
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CMenu CWnd::GetSystemMenu(BOOL bRevert) const {
    return CMenu::View(::GetSystemMenu(m_hWnd, bRevert));
}

CString AfxGetWindowText(HWND hWnd) {
    CString str;
    // The buffer holds the text plus its terminator; a non-window reports length 0 and gets a
    // buffer of one character.
    int nLength = GetWindowTextLengthA(hWnd);
    ::GetWindowTextA(hWnd, str.GetBuffer(nLength + 1), nLength + 1);
    str.ReleaseBuffer();
    return str;
}

LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    // Names must outlive the call (set elements never move); one per
    // distinct look is enough.
    static std::unordered_set<std::string> names;
    char szName[64];
    // The name encodes every argument, so equal looks share one class: style 0x8 with no cursor,
    // brush or icon gives "Afx:8:0:0:0".
    wsprintfA(szName, "Afx:%x:%x:%x:%x", nClassStyle, (UINT)(UINT_PTR)hCursor,
              (UINT)(UINT_PTR)hbrBackground, (UINT)(UINT_PTR)hIcon);
    auto it = names.find(szName);
    if (it != names.end())
        return it->c_str();

    HINSTANCE hInst = GetModuleHandleA(nullptr);
    WNDCLASSA wc;
    // A class already registered in this instance under the name is reused, since registering it
    // again would fail.
    if (!GetClassInfoA(hInst, szName, &wc)) {
        wc = {};
        wc.style = nClassStyle;
        // For windows made through CreateEx, AttachForRouting later replaces this procedure with
        // AfxWndProc and keeps it as m_pfnSuper.
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = hInst;
        wc.hIcon = hIcon;
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.lpszClassName = szName;
        if (!RegisterClassA(&wc))
            return nullptr;
    }
    return names.insert(szName).first->c_str();
}

void AfxTrackMouseLeave(HWND hWnd, BOOL& bTracking) {
    // A pending request is not repeated.
    if (bTracking)
        return;
    TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, hWnd, HOVER_DEFAULT};
    // bTracking takes the call's result, so it stays FALSE when the request fails and the next
    // call tries again.
    bTracking = _TrackMouseEvent(&tme);
}
