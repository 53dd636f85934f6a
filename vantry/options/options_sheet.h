// The options sheet: a modeless property sheet that edits either a pane's
// defaults or one graph display's settings, chosen by the kind of window it
// edits. Values are loaded when the sheet is built and applied only at OK.
#pragma once

#include "afx/afx.h"
#include "afx/button.h"
#include "afx/property_sheet.h"

#include "vantry/vantry_api.h"
#include "vantry/options/options_alarm_marks.h"
#include "vantry/options/options_autohide.h"
#include "vantry/options/options_display_colors.h"
#include "vantry/options/options_display_options.h"
#include "vantry/options/options_displays.h"
#include "vantry/options/options_values.h"

// What the sheet edits.
enum SheetContext : int32_t { NONE = -1, PANE = 0, GRAPH_DISPLAY = 1 };

class VANTRY_API COptionsSheet : public CPropertySheet {
    DECLARE_DYNAMIC(COptionsSheet)

public:
    // pTarget is the pane or graph display edited and the sheet's parent.
    COptionsSheet(LPCSTR pszCaption, CWnd* pTarget, UINT iSelectPage);
    ~COptionsSheet() override;

    // The owner's pointer to this sheet, cleared when the window is gone.
    void SetBackReference(COptionsSheet** ppSelf);
    BOOL CreateModeless();

    // Adds the sheet's own OK and Cancel buttons below the tabs.
    BOOL OnInitDialog() override;
    // Clears the owner's pointer and deletes the sheet.
    void PostNcDestroy() override;

    SheetContext m_nContext = NONE;
    COptionsSheet** m_ppSelf = nullptr;
    CButton m_btnCancel;
    CButton m_btnOK;
    CWnd* m_pTarget;
    COptionsAutoHide m_pageAutoHide;
    COptionsDisplays m_pageDisplays;
    COptionsDisplayColors m_pageColors;
    COptionsDisplayOptions m_pageScaling;
    COptionsAlarmMarks m_pageAlarms;

protected:
    void DetermineContext();
    void AddPages();
    void LoadValues();
    void ApplyValues();

    afx_msg void OnOK();
    afx_msg void OnCancel();
    afx_msg void OnApplyNow();
    DECLARE_MESSAGE_MAP()

private:
    OptionsPageValues PageValues();
};

// Activates the owner's open sheet, or opens one on pTarget, remembered in
// rpSheet until it closes.
VANTRY_API void OpenOptionsSheetOf(CWnd* pTarget, COptionsSheet*& rpSheet, LPCSTR pszCaption);
