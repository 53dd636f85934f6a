#include "host/pane_pictures.h"

#include <cstdio>

#include "host/modal_picture.h"
#include "host/screenshot.h"
#include "vantry/display/display_wnd.h"
#include "vantry/options/display_list_dialog.h"
#include "vantry/pane/first_run_dlg.h"
#include "vantry/pane/vantry_wnd.h"

namespace {

// Saves a modeless window the pane has just opened, then closes it.
BOOL SaveOpenedWindow(CWnd* pWnd, const CString& strPath) {
    const BOOL bSaved = pWnd && SaveWindowPicture(pWnd->m_hWnd, strPath);
    if (pWnd)
        pWnd->DestroyWindow();
    return ReportPicture(bSaved, strPath);
}

// A menu that a click at pt opens at the cursor, as the user would: the
// press, if any, then the release, which runs the menu's loop.
BOOL SaveClickedMenu(CWnd* pWnd, CPoint pt, UINT nPress, UINT nRelease, const CString& strPath) {
    const LPARAM lPoint = MAKELPARAM(pt.x, pt.y);
    pWnd->ClientToScreen(&pt);
    SetCursorPos(pt.x, pt.y);
    if (nPress)
        pWnd->SendMessage(nPress, 0, lPoint);
    const ModalWindow menu = {kMenuClass, nullptr,    nRelease,  0,
                              lPoint,     WM_KEYDOWN, VK_ESCAPE, nullptr};
    return SaveModalWindow(pWnd, menu, strPath);
}

// The pane menu, as the strip's Options button opens it.
BOOL SavePaneMenu(CVantryWnd* pPane, const CString& strPath) {
    const RECT& rc = pPane->m_strip.rcOptions;
    return SaveClickedMenu(pPane, CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2),
                           WM_LBUTTONDOWN, WM_LBUTTONUP, strPath);
}

// The menus of the floating pane: its window menu as a right click on its
// caption opens it, and the menu of its first display as a right click
// opens it.
BOOL SaveFloatingMenus(CVantryWnd* pPane, const CString& strDir) {
    CRect rc;
    pPane->GetWindowRect(&rc);
    const CPoint ptCaption(rc.left + rc.Width() / 2, rc.top + ::GetSystemMetrics(SM_CYCAPTION) / 2);
    const ModalWindow windowMenu = {kMenuClass,
                                    nullptr,
                                    WM_CONTEXTMENU,
                                    (WPARAM)pPane->m_hWnd,
                                    MAKELPARAM(ptCaption.x, ptCaption.y),
                                    WM_KEYDOWN,
                                    VK_ESCAPE,
                                    nullptr};
    const BOOL bWindowMenu = SaveModalWindow(pPane, windowMenu, strDir + "/pane-window-menu.png");
    CDisplayWnd* pDisplay = pPane->GetDisplayCount() > 0 ? pPane->GetDisplay(0) : nullptr;
    const CString strDisplayMenu = strDir + "/display-menu.png";
    const BOOL bDisplayMenu =
        pDisplay ? SaveClickedMenu(pDisplay, CPoint(40, 40), 0, WM_RBUTTONUP, strDisplayMenu)
                 : ReportPicture(FALSE, strDisplayMenu);
    return bWindowMenu && bDisplayMenu;
}

// The pictures that need the strip, which only a docked pane has.
BOOL SaveDockedPictures(CVantryWnd* pPane, const CString& strDir) {
    const CString strDocked = strDir + "/pane-docked.png";
    if (!ReportPicture(SaveWindowPicture(pPane->m_hWnd, strDocked), strDocked))
        return FALSE;
    pPane->ShowDisplayList();
    const BOOL bList = SaveOpenedWindow(pPane->m_pDisplayListDlg, strDir + "/display-list.png");
    return SavePaneMenu(pPane, strDir + "/pane-menu.png") && bList;
}

} // namespace

BOOL SavePanePictures(CVantryWnd* pPane, const char* pszDir) {
    const CString strDir(pszDir);
    // A pane the host docked floats for the pictures that need its caption
    // and goes back to its edge afterwards.
    const int nHostEdge = pPane->IsDocked() ? pPane->GetDockEdge() : -1;
    pPane->Undock();
    pPane->ShowFirstRunNotice();
    const BOOL bNotice = SaveOpenedWindow(pPane->m_pFirstRunDlg, strDir + "/first-run-notice.png");
    const BOOL bMenus = SaveFloatingMenus(pPane, strDir);
    CRect rcFloating;
    pPane->GetWindowRect(&rcFloating);
    pPane->Dock(ABE_TOP);
    if (!pPane->IsDocked()) {
        fprintf(stderr, "cannot dock the pane for its pictures\n");
        return FALSE;
    }
    const BOOL bDocked = SaveDockedPictures(pPane, strDir);
    pPane->Undock();
    if (nHostEdge >= 0)
        pPane->Dock(nHostEdge);
    else
        pPane->SetWindowPos(nullptr, rcFloating.left, rcFloating.top, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return bNotice && bMenus && bDocked;
}
