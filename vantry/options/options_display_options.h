// The scaling page of the options sheet: the X scale common to all modes,
// and per display mode automatic or manual Y-scaling with its keep-mark
// flags or manual marks, one mode shown at a time.
#pragma once

#include "afx/afx.h"
#include "afx/combo_box.h"
#include "afx/edit.h"
#include "afx/property_sheet.h"
#include "afx/slider_ctrl.h"

#include "vantry/vantry_api.h"
#include "vantry/options/options_values.h"

class VANTRY_API COptionsDisplayOptions : public CPropertyPage, public ScalingValues {
    DECLARE_DYNCREATE(COptionsDisplayOptions)

public:
    COptionsDisplayOptions();
    ~COptionsDisplayOptions() override;

    // Shows the values of the mode selected in the list.
    void LoadShownMode();
    // Keeps what the controls show under the mode they were shown for, even
    // when the list has moved on. Nothing while the page has no window: the
    // shown values can then not have been edited.
    void StoreShownMode();
    // Keep-mark boxes for automatic scaling, mark edits for manual.
    void UpdateControlStates();
    void UpdateScaleText();

    BOOL OnInitDialog() override;

    CComboBox m_cbMode;
    CButton m_btnAutoScaling;
    CButton m_btnManualScaling;
    CEdit m_editLowest;
    CEdit m_editHighest;
    CButton m_btnKeepLowest;
    CButton m_btnKeepHighest;
    CSliderCtrl m_sliderXScale;
    CWnd m_wndXScaleMin;
    CWnd m_wndXScaleMax;
    CWnd m_wndXScaleText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnScalingClicked();
    afx_msg void OnModeChanged();
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    DECLARE_MESSAGE_MAP()
};
