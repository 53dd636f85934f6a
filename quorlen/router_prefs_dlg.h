// The router display's preferences: the three state colours and the four
// throttles, edited in a modal dialog; the display applies them on OK.
#pragma once

#include "afx/afx.h"

#include "colourpicker/colour_picker.h"

class CRouterPrefsDlg : public CDialog {
public:
    explicit CRouterPrefsDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;

    COLORREF m_crRed = 0;
    COLORREF m_crYellow = 0;
    COLORREF m_crNormal = 0;
    CColourPicker m_pickerNormal;
    CColourPicker m_pickerYellow;
    CColourPicker m_pickerRed;
    // The Normal state has no throttles: its two fields only ever show 0.
    int m_nNormalCpu = 0;
    int m_nNormalMem = 0;
    int m_nCpuRed = 0;
    int m_nCpuYellow = 0;
    int m_nMemRed = 0;
    int m_nMemYellow = 0;
    // The caption, given once the controls hold their values.
    CString m_strTitle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
