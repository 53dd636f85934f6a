// The "Autohide" page of the options sheet: whether the docked pane hides
// itself and after how many seconds.
#pragma once

#include "afx/afx.h"
#include "afx/property_sheet.h"
#include "afx/slider_ctrl.h"

#include "vantry/vantry_api.h"
#include "vantry/options/options_values.h"

class VANTRY_API COptionsAutoHide : public CPropertyPage, public AutoHideValues {
    DECLARE_DYNCREATE(COptionsAutoHide)

public:
    COptionsAutoHide();
    ~COptionsAutoHide() override;

    BOOL OnInitDialog() override;

    // Takes the controls' values and shows the timeout in whole seconds.
    void UpdateTimeoutText();
    // The timeout can be changed only while auto-hide is ticked.
    void UpdateControlStates();

    CWnd m_wndTimeoutText;
    CSliderCtrl m_sliderTimeout;
    CButton m_btnAutoHide;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnAutoHideClicked();
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    DECLARE_MESSAGE_MAP()
};
