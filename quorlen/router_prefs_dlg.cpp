/*
 * A modal dialog whose public members carry the preferences in and out. The caller fills them
 * before DoModal, DoDataExchange copies them into the controls when the dialog starts and back on
 * OK, and the caller reads them afterwards.
 */
#include "quorlen/router_prefs_dlg.h"

#include "quorlen/res/resource.h"

CRouterPrefsDlg::CRouterPrefsDlg(CWnd* pParentWnd) : CDialog(IDD_RD_PREFERENCES, pParentWnd) {}

BOOL CRouterPrefsDlg::OnInitDialog() {
    BOOL bResult = CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    return bResult;
}

void CRouterPrefsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RD_NORMAL_COLOUR, m_pickerNormal);
    DDX_Control(pDX, IDC_RD_YELLOW_COLOUR, m_pickerYellow);
    DDX_Control(pDX, IDC_RD_RED_COLOUR, m_pickerRed);
    DDX_Text(pDX, IDC_RD_NORMAL_CPU, m_nNormalCpu);
    DDX_Text(pDX, IDC_RD_NORMAL_MEM, m_nNormalMem);
    DDX_Text(pDX, IDC_RD_RED_CPU, m_nCpuRed);
    // On OK, a throttle outside 0..100 fails validation and the dialog stays open.
    DDV_MinMaxInt(pDX, m_nCpuRed, 0, 100);
    DDX_Text(pDX, IDC_RD_YELLOW_CPU, m_nCpuYellow);
    DDV_MinMaxInt(pDX, m_nCpuYellow, 0, 100);
    DDX_Text(pDX, IDC_RD_RED_MEM, m_nMemRed);
    DDV_MinMaxInt(pDX, m_nMemRed, 0, 100);
    DDX_Text(pDX, IDC_RD_YELLOW_MEM, m_nMemYellow);
    DDV_MinMaxInt(pDX, m_nMemYellow, 0, 100);
    DDX_CurrentColour(pDX, IDC_RD_NORMAL_COLOUR, m_crNormal);
    DDX_CurrentColour(pDX, IDC_RD_YELLOW_COLOUR, m_crYellow);
    DDX_CurrentColour(pDX, IDC_RD_RED_COLOUR, m_crRed);
}
