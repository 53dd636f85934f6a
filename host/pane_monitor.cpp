#include "host/pane_monitor.h"

#include <iphlpapi.h>
#include <vantry.h>
#include "vantry/display/graph_display_wnd.h"
#include "vantry/options/history_dialog.h"
#include "vantry/options/options_sheet.h"
#include "vantry/pane/vantry_wnd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "host/pane_pictures.h"
#include "host/screenshot.h"
#include "host/sheet_pictures.h"

namespace {

// The system's interface table, in its order; empty when it cannot be read.
std::vector<MIB_IFROW> ReadInterfaceRows() {
    std::vector<MIB_IFROW> rows;
    ULONG cbTable = 0;
    if (GetIfTable(nullptr, &cbTable, TRUE) != ERROR_INSUFFICIENT_BUFFER)
        return rows;
    std::vector<BYTE> buffer(cbTable);
    auto pTable = reinterpret_cast<MIB_IFTABLE*>(buffer.data());
    if (GetIfTable(pTable, &cbTable, TRUE) == NO_ERROR)
        rows.assign(pTable->table, pTable->table + pTable->dwNumEntries);
    return rows;
}

// Between the options sheets.
const int kSheetGap = 8;

// The boxes a history dump opens, answered by the host: the save-file
// dialog with the file it was asked to write, and any message, which can
// only report a failure, on stderr instead of in front of an absent user.
const char* g_pszDumpPath = nullptr;
bool g_bDumpFailed = false;

BOOL WINAPI ChooseDumpPath(LPOPENFILENAMEA pOfn) {
    lstrcpynA(pOfn->lpstrFile, g_pszDumpPath, (int)pOfn->nMaxFile);
    return TRUE;
}

int WINAPI ReportDumpFailure(HWND, LPCSTR pszText, LPCSTR, UINT) {
    fprintf(stderr, "history window: %s\n", pszText);
    g_bDumpFailed = true;
    return IDOK;
}

const MIB_IFROW* FindRow(const std::vector<MIB_IFROW>& rows, DWORD dwIndex) {
    for (const MIB_IFROW& row : rows) {
        if (row.dwIndex == dwIndex)
            return &row;
    }
    return nullptr;
}

// The payloads are the receiver's once posted; a post that fails leaves
// them to us.
void PostText(CWnd* pWnd, UINT message, const char* pszText) {
    char* pszCopy = _strdup(pszText);
    if (pszCopy && !pWnd->PostMessage(message, 0, reinterpret_cast<LPARAM>(pszCopy)))
        free(pszCopy);
}

void PostValue(CWnd* pWnd, double dValue) {
    double* pValue = new (std::nothrow) double(dValue);
    if (pValue && !pWnd->PostMessage(PWM_ADD_VALUE, 0, reinterpret_cast<LPARAM>(pValue)))
        delete pValue;
}

} // namespace

CPaneMonitor::~CPaneMonitor() {
    if (m_pPane)
        m_pPane->DestroyWindow();
}

BOOL CPaneMonitor::Create(const HostOptions& options) {
    std::vector<MIB_IFROW> rows = ReadInterfaceRows();
    m_pPane = CreateVantry("Demo");
    if (!m_pPane)
        return FALSE;
    m_pPane->PostMessage(PWM_SET_BACKREF, 0, reinterpret_cast<LPARAM>(&m_pPane));
    m_graphs.reserve(rows.size());
    for (const MIB_IFROW& row : rows) {
        CString strName = InterfaceName(row.bDescr, sizeof row.bDescr, row.dwDescrLen, row.dwIndex);
        m_graphs.push_back(InterfaceGraph{row.dwIndex, strName, nullptr, COctetCounter()});
    }
    CString strShown;
    for (InterfaceGraph& graph : m_graphs) {
        AddGraph(graph);
        if (graph.pDisplay)
            strShown += " " + graph.strName;
    }
    // The names and units posted above come after what a file holds: the
    // interfaces of this run name their graphs.
    if (options.pszSettings)
        LoadSettings(options.pszSettings);
    if (strShown.IsEmpty()) {
        // An empty pane shows nothing and cannot be closed. It has not seen
        // its back-reference yet, so the variable is ours to clear.
        m_pPane->DestroyWindow();
        m_pPane = nullptr;
        return FALSE;
    }
    printf("pane:%s (bytes received per second)\n", (const char*)strShown);
    fflush(stdout);
    // Floating unless asked to dock (a pane remembers its last dock), a row
    // unless asked for a column. Sent, not posted, so that the pane has its
    // final place and size before the monitor window is placed beside it.
    m_pPane->SendMessage(PWM_UNDOCK);
    m_pPane->SendMessage(options.bVertical ? PWM_SET_VERTICAL : PWM_SET_HORIZONTAL);
    if (options.nDockEdge >= 0)
        m_pPane->SendMessage(PWM_DOCK, 0, options.nDockEdge);
    m_pPane->ShowWindow(SW_SHOW);
    Update();
    return TRUE;
}

void CPaneMonitor::AddGraph(InterfaceGraph& graph) {
    CWnd* pDisplay = CreateGraphDisplay(m_pPane);
    if (!pDisplay)
        return;
    graph.pDisplay = pDisplay;
    // No message sets the mode; a host that knows the class sets it directly.
    if (pDisplay->IsKindOf(RUNTIME_CLASS(CGraphDisplayWnd)))
        static_cast<CGraphDisplayWnd*>(pDisplay)->SetMode(SPEED);
    pDisplay->PostMessage(PWM_SET_BACKREF, 0, reinterpret_cast<LPARAM>(&graph.pDisplay));
    PostText(pDisplay, PWM_SET_TOP_NAME, graph.strName);
    PostText(pDisplay, PWM_SET_BOTTOM_NAME, "in");
    PostText(pDisplay, PWM_SET_UNIT, "bytes");
}

void CPaneMonitor::LoadSettings(const char* pszPath) {
    CFile file;
    if (!file.Open(pszPath, CFile::modeRead))
        return;
    CArchive ar(&file, CArchive::load);
    int nDisplays = 0;
    ar >> nDisplays;
    for (InterfaceGraph& graph : m_graphs) {
        if (nDisplays <= 0 || ar.IsFailed())
            break;
        if (graph.pDisplay) {
            graph.pDisplay->Serialize(ar);
            --nDisplays;
        }
    }
}

BOOL CPaneMonitor::StoreSettings(const char* pszPath) {
    CFile file;
    if (!file.Open(pszPath, CFile::modeCreate | CFile::modeWrite))
        return FALSE;
    CArchive ar(&file, CArchive::store);
    int nDisplays = 0;
    for (const InterfaceGraph& graph : m_graphs)
        nDisplays += graph.pDisplay != nullptr;
    ar << nDisplays;
    for (InterfaceGraph& graph : m_graphs)
        if (graph.pDisplay)
            graph.pDisplay->Serialize(ar);
    ar.Close();
    return !ar.IsFailed();
}

void CPaneMonitor::OpenFirstHistory() {
    if (CGraphDisplayWnd* pGraph = FirstGraph())
        pGraph->OpenHistory();
}

BOOL CPaneMonitor::SaveHistoryPicture(const char* pszDir) const {
    CGraphDisplayWnd* pGraph = FirstGraph();
    const CString strPath = CString(pszDir) + "/history.png";
    return ReportPicture(pGraph && pGraph->m_pHistoryDlg &&
                             SaveWindowPicture(pGraph->m_pHistoryDlg->m_hWnd, strPath),
                         strPath);
}

BOOL CPaneMonitor::DumpFirstHistory(const char* pszPath) {
    CGraphDisplayWnd* pGraph = FirstGraph();
    if (!pGraph || !pGraph->m_pHistoryDlg)
        return FALSE;
    AFX_DIALOG_CALLS& calls = AfxDialogCalls();
    const AFX_DIALOG_CALLS saved = calls;
    calls.pfnGetSaveFileName = &ChooseDumpPath;
    calls.pfnMessageBox = &ReportDumpFailure;
    g_pszDumpPath = pszPath;
    g_bDumpFailed = false;
    pGraph->m_pHistoryDlg->DumpToFile();
    calls = saved;
    return !g_bDumpFailed;
}

void CPaneMonitor::Update() {
    if (!m_pPane)
        return;
    std::vector<MIB_IFROW> rows = ReadInterfaceRows();
    for (InterfaceGraph& graph : m_graphs) {
        const MIB_IFROW* pRow = FindRow(rows, graph.dwIndex);
        if (graph.pDisplay && pRow)
            PostValue(graph.pDisplay, graph.counter.Update(pRow->dwInOctets));
    }
}

CVantryWnd* CPaneMonitor::Pane() const {
    return m_pPane && m_pPane->IsKindOf(RUNTIME_CLASS(CVantryWnd))
               ? static_cast<CVantryWnd*>(m_pPane)
               : nullptr;
}

CGraphDisplayWnd* CPaneMonitor::FirstGraph() const {
    for (const InterfaceGraph& graph : m_graphs) {
        if (graph.pDisplay && graph.pDisplay->IsKindOf(RUNTIME_CLASS(CGraphDisplayWnd)))
            return static_cast<CGraphDisplayWnd*>(graph.pDisplay);
    }
    return nullptr;
}

std::vector<COptionsSheet*> CPaneMonitor::OpenSheets() const {
    CVantryWnd* pPane = Pane();
    CGraphDisplayWnd* pGraph = FirstGraph();
    std::vector<COptionsSheet*> sheets;
    for (COptionsSheet* pSheet :
         {pPane ? pPane->m_pOptionsSheet : nullptr, pGraph ? pGraph->m_pOptionsSheet : nullptr}) {
        if (pSheet)
            sheets.push_back(pSheet);
    }
    return sheets;
}

void CPaneMonitor::OpenOptionsSheets(int nSheets, CPoint ptTopLeft) {
    CVantryWnd* pPane = Pane();
    CGraphDisplayWnd* pGraph = FirstGraph();
    if (pPane && (nSheets & kPaneSheet))
        pPane->ShowOptions();
    if (pGraph && (nSheets & kDisplaySheet))
        pGraph->OpenOptionsSheet();
    for (COptionsSheet* pSheet : OpenSheets()) {
        CRect rc;
        pSheet->GetWindowRect(&rc);
        pSheet->SetWindowPos(nullptr, ptTopLeft.x, ptTopLeft.y, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ptTopLeft.x += rc.Width() + kSheetGap;
    }
}

void CPaneMonitor::PrintOptionsSheets() const {
    for (COptionsSheet* pSheet : OpenSheets()) {
        CRect rc;
        pSheet->GetWindowRect(&rc);
        printf("options sheet \"%s\": %ld,%ld %ldx%ld\n", (const char*)pSheet->GetWindowText(),
               rc.left, rc.top, rc.Width(), rc.Height());
    }
}

BOOL CPaneMonitor::SaveSheetPictures(const char* pszDir) const {
    BOOL bAll = TRUE;
    for (COptionsSheet* pSheet : OpenSheets())
        bAll &= ::SaveSheetPictures(
            pSheet, pszDir, pSheet->m_nContext == PANE ? "options-pane" : "options-display");
    return bAll;
}

BOOL CPaneMonitor::SavePanePictures(const char* pszDir) const {
    CVantryWnd* pPane = Pane();
    return pPane && ::SavePanePictures(pPane, pszDir);
}
