/*
 * Runs the modeless history window of a graph display. OpenHistoryOf makes and creates the window
 * through OpenModelessOf. OnInitDialog titles it from the display's names, lays out the columns,
 * and has the display fill m_rows and the list; the list then asks for each cell's text through
 * OnGetDispInfo. Dumping asks for a path in a modal file box and writes the title, the headers and
 * m_rows through DumpHistoryToFile. Closing destroys the window, and PostNcDestroy clears the
 * owner's pointer and deletes the object.
 */
#include "vantry/options/history_dialog.h"

#include "vantry/display/graph_display_wnd.h"
#include "vantry/options/modeless_window.h"
#include "vantry/res/resource.h"

IMPLEMENT_DYNAMIC(CHistoryDialog, CDialog)

BEGIN_MESSAGE_MAP(CHistoryDialog, CDialog)
ON_NOTIFY(LVN_GETDISPINFOA, IDC_HISTORY_LIST, OnGetDispInfo)
ON_BN_CLICKED(IDC_DUMP_TO_FILE, OnDumpToFile)
END_MESSAGE_MAP()

CHistoryDialog::CHistoryDialog(CGraphDisplayWnd* pDisplay)
    : CDialog(IDD_HISTORY, pDisplay), m_pDisplay(pDisplay) {}

CHistoryDialog::~CHistoryDialog() = default;

BOOL CHistoryDialog::Create() {
    return CDialog::Create(IDD_HISTORY, m_pDisplay);
}

void OpenHistoryOf(CGraphDisplayWnd* pDisplay, CHistoryDialog*& rpDialog) {
    // The lambda puts off construction, so a dialog object is made only when none is open yet.
    OpenModelessOf(
        rpDialog, [pDisplay] { return new CHistoryDialog(pDisplay); }, &CHistoryDialog::Create);
}

void CHistoryDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HISTORY_LIST, m_list);
}

BOOL CHistoryDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(HistoryTitle(m_pDisplay->GetTopName(), m_pDisplay->GetBottomName()));
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    SetUpColumns();
    m_pDisplay->FillHistoryList(m_list, m_rows);
    return TRUE;
}

void CHistoryDialog::SetUpColumns() {
    RECT rc;
    m_list.GetClientRect(&rc);
    int widths[HISTORY_COLUMNS];
    HistoryColumnWidths(rc.right - rc.left, widths);
    for (int i = 0; i < HISTORY_COLUMNS; ++i)
        m_list.InsertColumn(i, HistoryHeader(i, m_pDisplay->GetUnit()), LVCFMT_LEFT, widths[i], i);
}

void CHistoryDialog::OnCancel() {
    DestroyWindow();
}

void CHistoryDialog::PostNcDestroy() {
    AfxClearBackReference(m_ppSelf, this);
    delete this;
}

void CHistoryDialog::OnGetDispInfo(NMHDR* pNotifyStruct, LRESULT* pResult) {
    LVITEMA& item = reinterpret_cast<NMLVDISPINFOA*>(pNotifyStruct)->item;
    *pResult = 0;
    // There is nothing to fill when the list asks for no text or gives no usable buffer.
    if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0)
        return;
    // The buffer is emptied first, so a cell out of range shows blank instead of old text.
    item.pszText[0] = '\0';
    if (item.iItem < 0 || item.iItem >= m_rows.GetCount() || item.iSubItem < 0 ||
        item.iSubItem >= HISTORY_COLUMNS)
        return;
    int nLength;
    // lstrcpynA copies at most cchTextMax - 1 characters and ends the text with a null, so a long
    // cell is cut to fit the buffer.
    lstrcpynA(item.pszText, m_rows.GetCellText(item.iItem, item.iSubItem, nLength),
              item.cchTextMax);
}

void CHistoryDialog::OnDumpToFile() {
    DumpToFile();
}

void CHistoryDialog::DumpToFile() {
    CFileDialog dialog("txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    // The handle is saved before the modal box opens, because after it returns only the handle can
    // still be checked safely.
    const HWND hWnd = m_hWnd;
    if (dialog.DoModal() != IDOK)
        return;
    // The box ran a message loop, in which the display may have closed this
    // window and so deleted this object: only the handle map can tell.
    if (CWnd::FromHandlePermanent(hWnd) != this)
        return;
    // The file holds what the window shows: its title and its headers, each
    // read as a buffer of 255 characters holds it.
    const int kMaxHeaderLength = 254;
    CString headers[HISTORY_COLUMNS];
    for (int i = 0; i < HISTORY_COLUMNS; ++i)
        headers[i] = m_list.GetColumnText(i).Left(kMaxHeaderLength);
    CStdioFile file;
    // DumpHistoryToFile removes any file it could not write whole, so on FALSE the only thing left
    // to do is the message.
    if (DumpHistoryToFile(file, dialog.GetPathName(), GetWindowText(), headers, m_rows))
        return;
    // Also when the disk filled up on the way: the partial file is gone.
    CString strMessage;
    AfxLoadString(IDS_CANT_CREATE_FILE, strMessage);
    AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
}
