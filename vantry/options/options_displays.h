// The "Display size" page of the options sheet: the size of the pane's
// displays, chosen with two trackbars over a live sample display.
#pragma once

#include "afx/afx.h"
#include "afx/property_sheet.h"
#include "afx/slider_ctrl.h"

#include "vantry/vantry_api.h"
#include "vantry/options/options_values.h"

class CGraphDisplayWnd;

class VANTRY_API COptionsDisplays : public CPropertyPage, public DisplaySizeValues {
    DECLARE_DYNCREATE(COptionsDisplays)

public:
    COptionsDisplays();
    ~COptionsDisplays() override;

    BOOL OnInitDialog() override;

    // Takes the trackbars' size and shows it in the text and the preview,
    // which stays centred in the preview area.
    void UpdatePreview();

    // A child of the page window that deletes itself with it; null before
    // the page window is initialised.
    CGraphDisplayWnd* m_pSample = nullptr;

    CWnd m_wndSizeText;
    CSliderCtrl m_sliderHeight;
    CSliderCtrl m_sliderWidth;
    CWnd m_wndPreviewArea;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    // Null when the window cannot be created.
    CGraphDisplayWnd* CreateSample();
    // What a host would post to a new display: names, no highlight, and a
    // screenful of random samples.
    void FillSample();

    afx_msg void OnDestroy();
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    DECLARE_MESSAGE_MAP()
};
