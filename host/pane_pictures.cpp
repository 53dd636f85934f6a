#include "host/pane_pictures.h"

#include <cstdio>

#include "host/modal_picture.h"
#include "host/screenshot.h"
#include "vantry/options/display_list_dialog.h"
#include "vantry/pane/first_run_dlg.h"
#include "vantry/pane/vantry_wnd.h"

namespace {

// Saves the modeless window that show opens on the pane, then closes it.
template <class TWnd>
BOOL SaveOpenedWindow(CVantryWnd* pPane, void (CVantryWnd::*show)(), TWnd* CVantryWnd::*pOpen,
                      const CString& strPath) {
    (pPane->*show)();
    TWnd* pWnd = pPane->*pOpen;
    const BOOL bSaved = pWnd && SaveWindowPicture(pWnd->m_hWnd, strPath);
    if (pWnd)
        pWnd->DestroyWindow();
    return ReportPicture(bSaved, strPath);
}

// The pane menu as a click on the strip's Options button opens it, at the
// cursor: pressed on the way down, opened on the way up.
BOOL SavePaneMenu(CVantryWnd* pPane, const CString& strPath) {
    const RECT& rc = pPane->m_strip.rcOptions;
    CPoint pt((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    const LPARAM lPoint = MAKELPARAM(pt.x, pt.y);
    pPane->ClientToScreen(&pt);
    SetCursorPos(pt.x, pt.y);
    pPane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
    const ModalWindow menu = {kMenuClass, nullptr,    WM_LBUTTONUP, 0,
                              lPoint,     WM_KEYDOWN, VK_ESCAPE,    nullptr};
    return SaveModalWindow(pPane, menu, strPath);
}

// The pictures that need the strip, which only a docked pane has.
BOOL SaveDockedPictures(CVantryWnd* pPane, const CString& strDir) {
    const CString strDocked = strDir + "/pane-docked.png";
    if (!ReportPicture(SaveWindowPicture(pPane->m_hWnd, strDocked), strDocked))
        return FALSE;
    const BOOL bList =
        SaveOpenedWindow(pPane, &CVantryWnd::ShowDisplayList, &CVantryWnd::m_pDisplayListDlg,
                         strDir + "/display-list.png");
    return SavePaneMenu(pPane, strDir + "/pane-menu.png") && bList;
}

} // namespace

BOOL SavePanePictures(CVantryWnd* pPane, const char* pszDir) {
    const CString strDir(pszDir);
    const BOOL bNotice =
        SaveOpenedWindow(pPane, &CVantryWnd::ShowFirstRunNotice, &CVantryWnd::m_pFirstRunDlg,
                         strDir + "/first-run-notice.png");
    CRect rcFloating;
    pPane->GetWindowRect(&rcFloating);
    pPane->Dock(ABE_TOP);
    if (!pPane->IsDocked()) {
        fprintf(stderr, "cannot dock the pane for its pictures\n");
        return FALSE;
    }
    const BOOL bDocked = SaveDockedPictures(pPane, strDir);
    pPane->Undock();
    pPane->SetWindowPos(nullptr, rcFloating.left, rcFloating.top, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return bNotice && bDocked;
}
