/*
 * A CMenu is an owner when Attach recorded its handle with m_bOwned set, or a view when View
 * placed a handle without ownership. DestroyMenu, the destructor and move assignment destroy the
 * menu only in the first case. Moves carry both the handle and the flag, so only one object
 * destroys an owned menu.
 */
#include "afx/menu.h"

#include "afx/ext_module.h"
#include "afx/wnd.h"

CMenu::~CMenu() {
    DestroyMenu();
}

CMenu::CMenu(CMenu&& other) noexcept : m_hMenu(other.m_hMenu), m_bOwned(other.m_bOwned) {
    other.m_hMenu = nullptr;
    other.m_bOwned = FALSE;
}

CMenu& CMenu::operator=(CMenu&& other) noexcept {
    if (this != &other) {
        // Releases what this object held, destroying it only if owned, before taking over the
        // other's handle.
        DestroyMenu();
        m_hMenu = other.m_hMenu;
        m_bOwned = other.m_bOwned;
        other.m_hMenu = nullptr;
        other.m_bOwned = FALSE;
    }
    return *this;
}

BOOL CMenu::LoadMenu(UINT nIDResource) {
    LPCSTR lpszName = MAKEINTRESOURCEA(nIDResource);
    // The m_hMenu test comes first, so nothing is loaded into an object that already holds a menu.
    return !m_hMenu && Attach(::LoadMenuA(AfxFindResourceHandle(lpszName, RT_MENU), lpszName));
}

BOOL CMenu::CreatePopupMenu() {
    return !m_hMenu && Attach(::CreatePopupMenu());
}

BOOL CMenu::Attach(HMENU hMenu) {
    if (!hMenu || m_hMenu)
        return FALSE;
    m_hMenu = hMenu;
    m_bOwned = TRUE;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU hMenu = m_hMenu;
    m_hMenu = nullptr;
    m_bOwned = FALSE;
    return hMenu;
}

BOOL CMenu::DestroyMenu() {
    if (!m_hMenu)
        return FALSE;
    BOOL bOwned = m_bOwned;
    HMENU hMenu = Detach();
    // Detach clears the flag, so it is read beforehand; a view returns TRUE without touching the
    // menu.
    return bOwned ? ::DestroyMenu(hMenu) : TRUE;
}

CMenu CMenu::View(HMENU hMenu) {
    CMenu view;
    // Set directly instead of through Attach, so m_bOwned stays FALSE.
    view.m_hMenu = hMenu;
    return view;
}

CMenu CMenu::GetSubMenu(int nPos) const {
    return View(m_hMenu ? ::GetSubMenu(m_hMenu, nPos) : nullptr);
}

CMenu CMenu::LoadPopupMenu(UINT nIDResource) {
    // The returned view points into the menu this object now owns and is valid only while that
    // menu lives.
    return LoadMenu(nIDResource) ? GetSubMenu(0) : CMenu();
}

int CMenu::GetMenuItemCount() const {
    return ::GetMenuItemCount(m_hMenu);
}
UINT CMenu::GetMenuItemID(int nPos) const {
    return ::GetMenuItemID(m_hMenu, nPos);
}

CString CMenu::GetMenuString(UINT nIDItem, UINT nFlags) const {
    CString str;
    // The first call, without a buffer, returns the length without the terminator: "Open" gives 4,
    // so a 5-character buffer is requested.
    int nLength = ::GetMenuStringA(m_hMenu, nIDItem, nullptr, 0, nFlags);
    if (nLength > 0) {
        ::GetMenuStringA(m_hMenu, nIDItem, str.GetBuffer(nLength + 1), nLength + 1, nFlags);
        str.ReleaseBuffer();
    }
    return str;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
    return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
    return ::InsertMenuA(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
    return ::DeleteMenu(m_hMenu, nPosition, nFlags);
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) {
    return ::RemoveMenu(m_hMenu, nPosition, nFlags);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
    return ::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck);
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    return ::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable);
}

BOOL CMenu::SetDefaultItem(UINT uItem, BOOL bByPos) {
    return ::SetMenuDefaultItem(m_hMenu, uItem, bByPos);
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd) const {
    return m_hMenu && pWnd && ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd->m_hWnd, nullptr);
}
