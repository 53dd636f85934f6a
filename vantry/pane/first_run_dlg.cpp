/*
 * Shows a modeless notice over the pane and centres it there; OK, Escape and the close box destroy
 * the window, and the final teardown clears the owner's pointer and deletes the object.
 */
#include "vantry/pane/first_run_dlg.h"

#include "vantry/pane/vantry_wnd.h"
#include "vantry/res/resource.h"

IMPLEMENT_DYNAMIC(CFirstRunDlg, CDialog)

CFirstRunDlg::CFirstRunDlg(CVantryWnd* pPane) : CDialog(IDD_FIRST_RUN, pPane), m_pPane(pPane) {}

BOOL CFirstRunDlg::Create() {
    if (!CDialog::Create(IDD_FIRST_RUN, m_pPane))
        return FALSE;
    CenterWindow(m_pPane);
    return TRUE;
}

void CFirstRunDlg::OnOK() {
    DestroyWindow();
}

void CFirstRunDlg::OnCancel() {
    DestroyWindow();
}

void CFirstRunDlg::PostNcDestroy() {
    AfxClearBackReference(m_ppSelf, this);
    delete this;
}
