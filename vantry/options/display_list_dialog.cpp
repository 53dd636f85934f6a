/*
 * Runs the modeless list of a pane's displays. OnInitDialog sizes the single column to the list's
 * width and has the pane fill in the entries and their item data. A click or double click on an
 * entry posts PWM_SHOW_DISPLAY to the pane with that item data, then destroys the dialog. Escape
 * also destroys it. PostNcDestroy then clears the owner's pointer and deletes the object.
 */
#include "vantry/options/display_list_dialog.h"

#include <vantry.h>

#include "vantry/pane/vantry_wnd.h"
#include "vantry/res/resource.h"

IMPLEMENT_DYNAMIC(CDisplayListDialog, CDialog)

BEGIN_MESSAGE_MAP(CDisplayListDialog, CDialog)
ON_NOTIFY(NM_CLICK, IDC_DISPLAY_LIST, OnChooseItem)
ON_NOTIFY(NM_DBLCLK, IDC_DISPLAY_LIST, OnChooseItem)
END_MESSAGE_MAP()

namespace {

// Room left beside the one column for the list's vertical scroll bar.
const int kColumnMargin = 16;

} // namespace

CDisplayListDialog::CDisplayListDialog(CVantryWnd* pPane)
    : CDialog(IDD_DISPLAY_LIST, pPane), m_pPane(pPane) {}

CDisplayListDialog::~CDisplayListDialog() = default;

// A null pointer keeps whatever back reference was set before.
void CDisplayListDialog::SetBackReference(CDisplayListDialog** ppSelf) {
    if (ppSelf)
        m_ppSelf = ppSelf;
}

BOOL CDisplayListDialog::Create() {
    return CDialog::Create(IDD_DISPLAY_LIST, m_pPane);
}

void CDisplayListDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DISPLAY_LIST, m_list);
}

BOOL CDisplayListDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_TWOCLICKACTIVATE | LVS_EX_UNDERLINEHOT);
    RECT rc;
    m_list.GetClientRect(&rc);
    // The column fills the client width less the scroll bar room: a list 300 pixels wide gives a
    // column of 284.
    m_list.InsertColumn(0, "Display", LVCFMT_LEFT, rc.right - rc.left - kColumnMargin);
    m_pPane->FillDisplayList(m_list);
    return TRUE;
}

void CDisplayListDialog::OnChooseItem(NMHDR* pNotifyStruct, LRESULT* pResult) {
    *pResult = 0;
    const int nItem = reinterpret_cast<NMITEMACTIVATE*>(pNotifyStruct)->iItem;
    if (nItem < 0)
        return; // a click beside the entries
    const DWORD_PTR dwDisplay = m_list.GetItemData(nItem);
    // An entry whose item data is zero chooses nothing, and the dialog stays open.
    if (!dwDisplay)
        return;
    // Posted: the pane scrolls once this dialog is gone.
    m_pPane->PostMessage(PWM_SHOW_DISPLAY, 0, (LPARAM)dwDisplay);
    DestroyWindow();
}

void CDisplayListDialog::OnCancel() {
    // The dialog is modeless, so it is destroyed rather than ended; the object itself goes in
    // PostNcDestroy.
    DestroyWindow();
}

void CDisplayListDialog::PostNcDestroy() {
    AfxClearBackReference(m_ppSelf, this);
    // The owner's pointer is cleared before the object is deleted, and nothing touches members
    // after this line.
    delete this;
}
