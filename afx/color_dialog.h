// The system colour dialog, run modally through the dialog table.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include "afx/afx_api.h"

class CWnd;

class AFX_API CColorDialog {
public:
    // Opens with clrInit chosen (CC_RGBINIT is added); dwFlags adds CC_ flags.
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);

    // IDOK with the chosen colour in GetColor, else IDCANCEL.
    INT_PTR DoModal();
    COLORREF GetColor() const { return m_cc.rgbResult; }

    // The record passed to the system; callers may adjust it before DoModal.
    CHOOSECOLORA m_cc;

    // The sixteen custom colours, shared by every colour dialog of the process.
    static COLORREF* GetSavedCustomColors();
};
