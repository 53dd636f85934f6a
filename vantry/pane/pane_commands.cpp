// The pane's two menus (its window menu and the pane menu that the docked
// pane pops up), the commands they send, and the first-run notice.
#include "vantry/pane/vantry_wnd.h"

#include "vantry/options/modeless_window.h"
#include "vantry/pane/first_run_dlg.h"
#include "vantry/res/resource.h"

namespace {

// The dock commands with their edges, in the order the shell is asked
// about the edges' bars.
const struct {
    UINT nID;
    int nEdge;
} kDockCommands[] = {
    {ID_PANE_DOCK_TOP, ABE_TOP},
    {ID_PANE_DOCK_BOTTOM, ABE_BOTTOM},
    {ID_PANE_DOCK_LEFT, ABE_LEFT},
    {ID_PANE_DOCK_RIGHT, ABE_RIGHT},
};

// The edge of a dock command, or -1 for any other id.
int EdgeOfCommand(UINT nID) {
    for (const auto& command : kDockCommands) {
        if (command.nID == nID)
            return command.nEdge;
    }
    return -1;
}

} // namespace

void CVantryWnd::UpdateDockMenu(CMenu* pMenu) {
    if (!pMenu || !pMenu->GetSafeHmenu())
        return;
    for (const auto& command : kDockCommands) {
        APPBARDATA abd = {};
        abd.cbSize = sizeof(abd);
        abd.hWnd = m_hWnd;
        abd.uEdge = command.nEdge;
        const HWND hBar = (HWND)AfxShellCalls().pfnAppBarMessage(ABM_GETAUTOHIDEBAR, &abd);
        if (hBar && hBar != m_hWnd)
            pMenu->EnableMenuItem(command.nID, MF_BYCOMMAND | MF_GRAYED);
        if (m_bDocked && command.nEdge == m_nDockEdge)
            pMenu->CheckMenuItem(command.nID, MF_BYCOMMAND | MF_CHECKED);
    }
    if (!m_bDocked)
        pMenu->EnableMenuItem(ID_PANE_UNDOCK, MF_BYCOMMAND | MF_GRAYED);
}

void CVantryWnd::ShowPaneMenu() {
    CMenu menu;
    CMenu popup = menu.LoadPopupMenu(IDR_PANE_MENU);
    if (!popup.GetSafeHmenu())
        return;
    POINT pt;
    ::GetCursorPos(&pt);
    // The Docking items are found by id through the popup.
    UpdateDockMenu(&popup);
    popup.TrackPopupMenu(TPM_RIGHTBUTTON, pt.x, pt.y, this);
}

void CVantryWnd::EditWindowMenu() {
    CMenu windowMenu = GetSystemMenu(FALSE);
    if (!windowMenu.GetSafeHmenu())
        return;
    // A pane sizes itself and never minimises or maximises.
    for (UINT nID : {SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, SC_SIZE})
        windowMenu.DeleteMenu(nID, MF_BYCOMMAND);
    CMenu menu;
    CMenu popup = menu.LoadPopupMenu(IDR_PANE_MENU);
    const HMENU hDocking = popup.GetSubMenu(0).GetSafeHmenu();
    // Taken out of the loaded menu, it is ours until the window menu takes
    // it; the rest goes with the loaded menu.
    if (hDocking && popup.RemoveMenu(0, MF_BYPOSITION)) {
        CMenu docking;
        docking.Attach(hDocking);
        UpdateDockMenu(&docking); // the states of this moment, kept
        if (windowMenu.InsertMenu(0, MF_BYPOSITION | MF_POPUP, (UINT_PTR)hDocking, "&Docking..."))
            docking.Detach();
    }
    windowMenu.InsertMenu(1, MF_BYPOSITION | MF_STRING, ID_PANE_OPTIONS, "Vantry &options...");
}

void CVantryWnd::OnCloseCommand() {
    DestroyWindow();
}

void CVantryWnd::OnDockCommand(UINT nID) {
    DockAndSave(EdgeOfCommand(nID));
}

void CVantryWnd::OnSysCommand(UINT nID, LPARAM) {
    // The system's own commands keep their low four bits for itself; ours
    // arrive as they are in the menu.
    const int nEdge = EdgeOfCommand(nID);
    if (nEdge >= 0)
        DockAndSave(nEdge);
    else if (nID == ID_PANE_OPTIONS)
        ShowOptions();
    else
        Default();
}

void CVantryWnd::ShowFirstRunNotice() {
    OpenModelessOf(
        m_pFirstRunDlg, [this] { return new CFirstRunDlg(this); }, &CFirstRunDlg::Create);
}

void CVantryWnd::CheckFirstRun() {
    if (!m_pOptions->m_bFirstTime || m_pOptions->m_bDocked)
        return;
    // Cleared and saved first: a notice that goes wrong never comes back.
    m_pOptions->m_bFirstTime = 0;
    m_pOptions->Exchange(true);
    ShowFirstRunNotice();
}
