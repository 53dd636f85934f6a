/*
 * Moves values between dialog controls and variables, in the direction m_bSaveAndValidate names:
 * saving reads the controls, otherwise they are filled. Every exchange first goes through Prepare,
 * which does nothing once pDX has failed, and through PrepareCtrl, which records the control as
 * the last one touched. On a save, Fail uses that record to put focus back on the offending
 * control and selects an edit control's text, so the message box shown just before leaves the user
 * at the right field.
 */
#include "afx/data_exchange.h"

#include <commctrl.h>

#include "afx/dialog_calls.h"
#include "afx/exchange_text.h"

namespace {

const char kParseIntPrompt[] = "Please enter an integer.";
// AfxFormatString2 replaces %1 and %2 with the formatted bounds.
const char kIntRangePrompt[] = "Please enter an integer between %1 and %2.";

// The exchange proceeds only while nothing has failed.
HWND Prepare(CDataExchange* pDX, int nIDC, BOOL bEdit = FALSE) {
    if (!pDX || pDX->IsFailed())
        return nullptr;
    return bEdit ? pDX->PrepareEditCtrl(nIDC) : pDX->PrepareCtrl(nIDC);
}

// A control whose value one message reads and another sets. The setter
// takes the value in wParam, or, for controls whose setter has a redraw flag
// there (trackbars), the flag in wParam and the value in lParam.
void ExchangeByMessages(CDataExchange* pDX, int nIDC, int& value, UINT nGet, UINT nSet,
                        BOOL bRedrawFlag = FALSE) {
    HWND hWnd = Prepare(pDX, nIDC);
    if (!hWnd)
        return;
    if (pDX->m_bSaveAndValidate)
        value = (int)SendMessageA(hWnd, nGet, 0, 0);
    else if (bRedrawFlag)
        SendMessageA(hWnd, nSet, TRUE, value);
    else
        SendMessageA(hWnd, nSet, (WPARAM)value, 0);
}

BOOL IsRadioButton(HWND hWnd) {
    return (SendMessageA(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

} // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

// A missing dialog or control ID fails the whole exchange, so every later DDX call skips.
HWND CDataExchange::PrepareCtrl(int nIDC) {
    HWND hWnd = m_pDlgWnd ? GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC) : nullptr;
    if (!hWnd) {
        m_bFailed = TRUE;
        return nullptr;
    }
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return hWnd;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND hWnd = PrepareCtrl(nIDC);
    m_bEditLastControl = hWnd != nullptr;
    return hWnd;
}

// The flag is always set. Focus moves only when saving and when a control has been prepared.
void CDataExchange::Fail() {
    m_bFailed = TRUE;
    if (!m_bSaveAndValidate || !m_idLastControl)
        return;
    HWND hWnd = GetDlgItem(m_pDlgWnd->GetSafeHwnd(), m_idLastControl);
    if (!hWnd)
        return;
    if (m_bEditLastControl)
        SendMessageA(hWnd, EM_SETSEL, 0, -1);
    SetFocus(hWnd);
}

// An object already attached to a window is skipped, so exchanging again does not subclass it a
// second time.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.GetSafeHwnd())
        return;
    HWND hWnd = Prepare(pDX, nIDC);
    if (hWnd && !rControl.SubclassWindow(hWnd))
        pDX->Fail();
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    HWND hWnd = Prepare(pDX, nIDC, TRUE);
    if (!hWnd)
        return;
    if (!pDX->m_bSaveAndValidate) {
        CString str;
        str.Format("%d", value);
        SetWindowTextA(hWnd, str);
    } else if (!AfxParseInt(AfxGetWindowText(hWnd), value)) {
        AfxMessageBox(kParseIntPrompt, MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND hWnd = Prepare(pDX, nIDC, TRUE);
    if (!hWnd)
        return;
    if (pDX->m_bSaveAndValidate)
        value = AfxGetWindowText(hWnd);
    else
        SetWindowTextA(hWnd, value);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    ExchangeByMessages(pDX, nIDC, value, BM_GETCHECK, BM_SETCHECK);
}

// value is the zero-based index among the radio buttons of the group only; other controls in the
// group are not counted. When saving, -1 means none is checked; for example, a checked second
// button gives 1. When loading, an out-of-range value leaves every button unchecked.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND hWnd = Prepare(pDX, nIDC);
    if (!hWnd)
        return;
    if (pDX->m_bSaveAndValidate)
        value = -1;
    // The group runs from nIDC up to the next control that starts a group.
    int iButton = 0;
    do {
        if (IsRadioButton(hWnd)) {
            if (!pDX->m_bSaveAndValidate)
                SendMessageA(hWnd, BM_SETCHECK, iButton == value ? BST_CHECKED : BST_UNCHECKED, 0);
            else if (SendMessageA(hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = iButton;
            ++iButton;
        }
        hWnd = GetWindow(hWnd, GW_HWNDNEXT);
    } while (hWnd && !(GetWindowLongA(hWnd, GWL_STYLE) & WS_GROUP));
}

void DDX_Slider(CDataExchange* pDX, int nIDC, int& value) {
    ExchangeByMessages(pDX, nIDC, value, TBM_GETPOS, TBM_SETPOS, TRUE);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    ExchangeByMessages(pDX, nIDC, index, CB_GETCURSEL, CB_SETCURSEL);
}

// Checks only on save and only if nothing has failed. Fail then focuses the last prepared control,
// which is the right one when this call directly follows its DDX. For example, value 12 with
// bounds 1 and 10 shows "Please enter an integer between 1 and 10."
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    if (!pDX || pDX->IsFailed() || !pDX->m_bSaveAndValidate)
        return;
    if (value >= minVal && value <= maxVal)
        return;
    // 16 bytes fit the longest int text, "-2147483648", plus its NUL.
    char szMin[16];
    char szMax[16];
    wsprintfA(szMin, "%d", minVal);
    wsprintfA(szMax, "%d", maxVal);
    AfxMessageBox(AfxFormatString2(kIntRangePrompt, szMin, szMax), MB_ICONEXCLAMATION);
    pDX->Fail();
}
