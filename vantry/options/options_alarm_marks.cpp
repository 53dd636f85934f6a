/*
 * Runs the alarm page of a graph display's options sheet. DoDataExchange moves the high and low
 * marks and their check boxes to and from the AlarmValues fields. On init the page loads the
 * values of the mode shown and enables each edit by its box. Clicking a box updates which edits
 * are enabled, and choosing another mode hands over to SwitchShownModeOf.
 */
#include "vantry/options/options_alarm_marks.h"

#include "vantry/options/shown_mode.h"
#include "vantry/res/resource.h"

IMPLEMENT_DYNCREATE(COptionsAlarmMarks, CPropertyPage)

BEGIN_MESSAGE_MAP(COptionsAlarmMarks, CPropertyPage)
ON_BN_CLICKED(IDC_HIGH_ALARM_ON, OnAlarmClicked)
ON_BN_CLICKED(IDC_LOW_ALARM_ON, OnAlarmClicked)
ON_CBN_SELCHANGE(IDC_ALARM_MODE, OnModeChanged)
END_MESSAGE_MAP()

COptionsAlarmMarks::COptionsAlarmMarks() : CPropertyPage(IDD_OPTIONS_ALARMS) {}

COptionsAlarmMarks::~COptionsAlarmMarks() = default;

void COptionsAlarmMarks::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ALARM_MODE, m_cbMode);
    DDX_Control(pDX, IDC_LOW_ALARM_ON, m_btnLowAlarm);
    DDX_Control(pDX, IDC_LOW_ALARM, m_editLowAlarm);
    DDX_Control(pDX, IDC_HIGH_ALARM_ON, m_btnHighAlarm);
    DDX_Control(pDX, IDC_HIGH_ALARM, m_editHighAlarm);
    DDX_Text(pDX, IDC_HIGH_ALARM, m_strHighAlarm);
    DDX_Check(pDX, IDC_HIGH_ALARM_ON, m_bHighAlarm);
    DDX_Text(pDX, IDC_LOW_ALARM, m_strLowAlarm);
    DDX_Check(pDX, IDC_LOW_ALARM_ON, m_bLowAlarm);
    DDX_CBIndex(pDX, IDC_ALARM_MODE, m_nMode);
}

BOOL COptionsAlarmMarks::OnInitDialog() {
    // The base call runs the first exchange, which binds the controls before the shown mode is
    // loaded and the edits are enabled.
    const BOOL bResult = CPropertyPage::OnInitDialog();
    LoadShownMode();
    UpdateControlStates();
    return bResult;
}

void COptionsAlarmMarks::LoadShownMode() {
    LoadShownModeOf(*this);
}

void COptionsAlarmMarks::StoreShownMode() {
    StoreShownModeOf(*this);
}

void COptionsAlarmMarks::UpdateControlStates() {
    // The controls are read into the fields first, so the enabling follows the boxes as they are
    // ticked right now.
    UpdateData(TRUE);
    m_editLowAlarm.EnableWindow(m_bLowAlarm);
    m_editHighAlarm.EnableWindow(m_bHighAlarm);
}

void COptionsAlarmMarks::OnAlarmClicked() {
    UpdateControlStates();
}

void COptionsAlarmMarks::OnModeChanged() {
    SwitchShownModeOf(*this);
}
