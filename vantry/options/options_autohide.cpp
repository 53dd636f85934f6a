/*
 * Runs the auto-hide page of the pane options: a box that turns hiding on, and a trackbar for the
 * timeout in milliseconds whose label shows whole seconds. OnInitDialog sets the trackbar range
 * before the first exchange. Ticking the box enables or disables the trackbar, and every trackbar
 * move rewrites the label.
 */
#include "vantry/options/options_autohide.h"

#include "vantry/pane/pane_options.h"
#include "vantry/res/resource.h"

IMPLEMENT_DYNCREATE(COptionsAutoHide, CPropertyPage)

BEGIN_MESSAGE_MAP(COptionsAutoHide, CPropertyPage)
ON_BN_CLICKED(IDC_AUTOHIDE_ENABLED, OnAutoHideClicked)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

COptionsAutoHide::COptionsAutoHide() : CPropertyPage(IDD_OPTIONS_AUTOHIDE) {}

COptionsAutoHide::~COptionsAutoHide() = default;

void COptionsAutoHide::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AUTOHIDE_TIMEOUT_TEXT, m_wndTimeoutText);
    DDX_Control(pDX, IDC_AUTOHIDE_TIMEOUT, m_sliderTimeout);
    DDX_Control(pDX, IDC_AUTOHIDE_ENABLED, m_btnAutoHide);
    DDX_Check(pDX, IDC_AUTOHIDE_ENABLED, m_bAutoHide);
    DDX_Slider(pDX, IDC_AUTOHIDE_TIMEOUT, m_nTimeout);
}

BOOL COptionsAutoHide::OnInitDialog() {
    // The range comes before the first exchange, so that the trackbar shows
    // the loaded timeout (or the nearer end when it lies outside).
    m_sliderTimeout.SubclassDlgItem(IDC_AUTOHIDE_TIMEOUT, this);
    m_sliderTimeout.SetRange(kMinAutoHideTimeout, kMaxAutoHideTimeout, TRUE);
    BOOL bResult = CPropertyPage::OnInitDialog();
    UpdateTimeoutText();
    UpdateControlStates();
    return bResult;
}

void COptionsAutoHide::UpdateTimeoutText() {
    // UpdateData(TRUE) reads every control into its field, so m_nTimeout holds the trackbar's
    // current position.
    UpdateData(TRUE);
    CString strText;
    // Example: a timeout of 2500 shows as "2 sec", because integer division drops the remainder.
    strText.Format("%i sec", m_nTimeout / 1000);
    m_wndTimeoutText.SetWindowText(strText);
}

void COptionsAutoHide::UpdateControlStates() {
    // The box is read directly rather than through m_bAutoHide, so the state is current without an
    // exchange.
    m_sliderTimeout.EnableWindow(m_btnAutoHide.GetCheck() == BST_CHECKED);
}

void COptionsAutoHide::OnAutoHideClicked() {
    UpdateControlStates();
}

void COptionsAutoHide::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    // Every standard trackbar code, from TB_LINEUP at 0 through TB_THUMBTRACK to TB_ENDTRACK at 8,
    // refreshes the label, so it follows a drag as it happens.
    if (nSBCode <= TB_ENDTRACK)
        UpdateTimeoutText();
    CPropertyPage::OnHScroll(nSBCode, nPos, pScrollBar);
}
