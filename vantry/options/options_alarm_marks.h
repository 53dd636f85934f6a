// The alarm page of a graph display's options sheet: the high and low alarm
// marks of each display mode, one mode shown at a time.
#pragma once

#include "afx/afx.h"
#include "afx/combo_box.h"
#include "afx/edit.h"
#include "afx/property_sheet.h"

#include "vantry/vantry_api.h"
#include "vantry/options/options_values.h"

class VANTRY_API COptionsAlarmMarks : public CPropertyPage, public AlarmValues {
    DECLARE_DYNCREATE(COptionsAlarmMarks)

public:
    COptionsAlarmMarks();
    ~COptionsAlarmMarks() override;

    // As on the scaling page.
    void LoadShownMode();
    void StoreShownMode();
    // Each alarm's edit is usable while its mark is on.
    void UpdateControlStates();

    BOOL OnInitDialog() override;

    CComboBox m_cbMode;
    CButton m_btnLowAlarm;
    CEdit m_editLowAlarm;
    CButton m_btnHighAlarm;
    CEdit m_editHighAlarm;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnAlarmClicked();
    afx_msg void OnModeChanged();
    DECLARE_MESSAGE_MAP()
};
