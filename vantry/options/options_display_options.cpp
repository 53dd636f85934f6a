/*
 * Runs the scaling page: an X-scale trackbar with its 1/N text, an Auto/Manual radio pair, and
 * keep-mark boxes and mark edits for one display mode at a time, picked in a combo list. The
 * exchange moves all of these between the controls and the inherited ScalingValues fields.
 * Initialisation sets the trackbar range, shows the selected mode's values and enables controls by
 * the radio choice; for pane defaults the radios are disabled. Loading, storing and switching the
 * shown mode are left to free helpers given this page.
 */
#include "vantry/options/options_display_options.h"

#include "vantry/options/shown_mode.h"
#include "vantry/res/resource.h"

IMPLEMENT_DYNCREATE(COptionsDisplayOptions, CPropertyPage)

BEGIN_MESSAGE_MAP(COptionsDisplayOptions, CPropertyPage)
ON_BN_CLICKED(IDC_SCALING_AUTO, OnScalingClicked)
ON_BN_CLICKED(IDC_SCALING_MANUAL, OnScalingClicked)
ON_CBN_SELCHANGE(IDC_SCALING_MODE, OnModeChanged)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

COptionsDisplayOptions::COptionsDisplayOptions() : CPropertyPage(IDD_OPTIONS_SCALING) {}

COptionsDisplayOptions::~COptionsDisplayOptions() = default;

void COptionsDisplayOptions::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCALING_MODE, m_cbMode);
    DDX_Control(pDX, IDC_SCALING_AUTO, m_btnAutoScaling);
    DDX_Control(pDX, IDC_SCALING_MANUAL, m_btnManualScaling);
    DDX_Control(pDX, IDC_LOWEST_MARK, m_editLowest);
    DDX_Control(pDX, IDC_HIGHEST_MARK, m_editHighest);
    DDX_Control(pDX, IDC_KEEP_LOWEST, m_btnKeepLowest);
    DDX_Control(pDX, IDC_KEEP_HIGHEST, m_btnKeepHighest);
    DDX_Control(pDX, IDC_XSCALE, m_sliderXScale);
    DDX_Control(pDX, IDC_XSCALE_MIN_TEXT, m_wndXScaleMin);
    DDX_Control(pDX, IDC_XSCALE_MAX_TEXT, m_wndXScaleMax);
    DDX_Control(pDX, IDC_XSCALE_TEXT, m_wndXScaleText);
    DDX_Check(pDX, IDC_KEEP_HIGHEST, m_bKeepHighest);
    DDX_Check(pDX, IDC_KEEP_LOWEST, m_bKeepLowest);
    DDX_Slider(pDX, IDC_XSCALE, m_nXScale);
    DDX_Radio(pDX, IDC_SCALING_AUTO, m_nScaling);
    DDX_Text(pDX, IDC_HIGHEST_MARK, m_strHighest);
    DDX_Text(pDX, IDC_LOWEST_MARK, m_strLowest);
    DDX_CBIndex(pDX, IDC_SCALING_MODE, m_nMode);
}

BOOL COptionsDisplayOptions::OnInitDialog() {
    const BOOL bResult = CPropertyPage::OnInitDialog();
    // Set after the showing exchange, the range moves a loaded X scale
    // outside 1..10 to the nearest end, which is then what is read back.
    m_sliderXScale.SetRange(1, 10, TRUE);
    UpdateScaleText();
    LoadShownMode();
    // Runs after the mode's values are loaded, so the enabled controls follow that mode's
    // Auto/Manual choice.
    UpdateControlStates();
    // Pane defaults lock scaling to Auto: the radios still show the choice but cannot change it.
    if (m_bLockScaling) {
        m_btnAutoScaling.EnableWindow(FALSE);
        m_btnManualScaling.EnableWindow(FALSE);
    }
    return bResult;
}

void COptionsDisplayOptions::LoadShownMode() {
    LoadShownModeOf(*this);
}

void COptionsDisplayOptions::StoreShownMode() {
    StoreShownModeOf(*this);
}

void COptionsDisplayOptions::UpdateControlStates() {
    // Reading the controls first makes m_nScaling follow a radio just clicked. Auto (index 0)
    // enables the keep boxes and disables the edits; Manual (1) does the reverse, and so does no
    // choice (-1).
    UpdateData(TRUE);
    const BOOL bAuto = m_nScaling == 0;
    m_btnKeepHighest.EnableWindow(bAuto);
    m_btnKeepLowest.EnableWindow(bAuto);
    m_editLowest.EnableWindow(!bAuto);
    m_editHighest.EnableWindow(!bAuto);
}

void COptionsDisplayOptions::UpdateScaleText() {
    UpdateData(TRUE);
    CString strText;
    // For an m_nXScale of 4 the text reads "1/4".
    strText.Format("1/%i", m_nXScale);
    m_wndXScaleText.SetWindowText(strText);
}

void COptionsDisplayOptions::OnScalingClicked() {
    UpdateControlStates();
}

void COptionsDisplayOptions::OnModeChanged() {
    SwitchShownModeOf(*this);
}

void COptionsDisplayOptions::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    // Trackbar notification codes run from 0 up to TB_ENDTRACK, so every step, page move, drag and
    // drag end refreshes the text.
    if (nSBCode <= TB_ENDTRACK)
        UpdateScaleText();
    CPropertyPage::OnHScroll(nSBCode, nPos, pScrollBar);
}
