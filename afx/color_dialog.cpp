/*
 * Fills one CHOOSECOLORA record in the constructor and hands it to the ChooseColor entry of the
 * AfxDialogCalls table. Every instance points the record at the same static array of custom
 * colours.
 */
#include "afx/color_dialog.h"

#include "afx/dialog_calls.h"
#include "afx/wnd.h"

namespace {

// All sixteen entries start white. The system writes the user's custom colours into this array, so
// they carry over to later dialogs.
COLORREF g_crCustom[16] = {
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};

} // namespace

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : m_cc() {
    m_cc.lStructSize = sizeof m_cc;
    m_cc.hwndOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    m_cc.rgbResult = clrInit;
    m_cc.lpCustColors = g_crCustom;
    m_cc.Flags = dwFlags | CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal() {
    // A nonzero return from the system call means the user confirmed, and rgbResult then holds the
    // choice.
    return AfxDialogCalls().pfnChooseColor(&m_cc) ? IDOK : IDCANCEL;
}

COLORREF* CColorDialog::GetSavedCustomColors() {
    return g_crCustom;
}
