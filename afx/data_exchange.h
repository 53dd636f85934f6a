// Dialog data exchange: moving values between a dialog's controls and its
// members, and checking them on the way in. There are no exceptions: the
// first failure marks the exchange failed, and every later DDX_ or DDV_ call
// of the same exchange does nothing.
#pragma once

#include <windows.h>

#include "afx/cstring.h"
#include "afx/wnd.h"

class AFX_API CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    // The control to exchange with next; null (and the exchange failed) when
    // the dialog has no control nIDC.
    HWND PrepareCtrl(int nIDC);
    // The same for an edit control, whose text is selected if it fails.
    HWND PrepareEditCtrl(int nIDC);
    // Marks the exchange failed and, when saving, puts the focus back on the
    // control prepared last.
    void Fail();
    BOOL IsFailed() const { return m_bFailed; }

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;

private:
    BOOL m_bFailed = FALSE;
};

// Subclasses the control by rControl (once; later exchanges leave it be).
AFX_API void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// Edit text as a decimal integer; a text that is not one is refused with
// "Please enter an integer.".
AFX_API void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
AFX_API void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Check state of a check box: 0, 1 or 2 (indeterminate).
AFX_API void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// Index of the checked button in the group that starts with nIDC; -1 for none.
AFX_API void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// Position of a trackbar.
AFX_API void DDX_Slider(CDataExchange* pDX, int nIDC, int& value);
// Selected index of a combo box; -1 for none.
AFX_API void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// On saving, refuses a value outside [minVal, maxVal] with "Please enter an
// integer between %1 and %2." for the control exchanged last.
AFX_API void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
