// Menus.
//
// Ownership, the same for drawing objects, device contexts and menus: Attach
// takes ownership of a handle, and the object deletes what it holds when it
// is destroyed unless Detach has handed the handle back first. A menu loaded
// or created by the object is attached; a view (View, GetSubMenu) is not,
// and owns nothing: its menu goes with the menu or window it belongs to.
#pragma once

#include <windows.h>

#include "afx/afx_api.h"
#include "afx/cstring.h"

class CWnd;

class AFX_API CMenu {
public:
    HMENU m_hMenu = nullptr;

    CMenu() = default;
    ~CMenu();
    CMenu(CMenu&& other) noexcept;
    CMenu& operator=(CMenu&& other) noexcept;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Found through the resource chain.
    BOOL LoadMenu(UINT nIDResource);
    BOOL CreatePopupMenu();
    BOOL Attach(HMENU hMenu);
    HMENU Detach();
    BOOL DestroyMenu();
    HMENU GetSafeHmenu() const { return m_hMenu; }
    // A view of a menu that something else owns.
    static CMenu View(HMENU hMenu);

    // A view of the submenu at nPos; empty when there is none.
    CMenu GetSubMenu(int nPos) const;
    // Loads the menu resource into this menu and returns a view of its first
    // popup, the one a context menu shows; empty when either cannot be had.
    CMenu LoadPopupMenu(UINT nIDResource);
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int nPos) const;
    CString GetMenuString(UINT nIDItem, UINT nFlags) const;
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0,
                    LPCSTR lpszNewItem = nullptr);
    // Deletes the item, destroying a submenu with it; RemoveMenu leaves the
    // submenu alive to its new holder.
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    // The item shown in bold, which a double-click would choose; by command
    // unless bByPos.
    BOOL SetDefaultItem(UINT uItem, BOOL bByPos = FALSE);
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd) const;

private:
    BOOL m_bOwned = FALSE;
};
