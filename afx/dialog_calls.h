// The system's modal boxes that the class library opens (message box, colour
// dialog, save-file dialog) go through this table, so that a test host can
// answer them without a user. By default they are the system's.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include "afx/afx_api.h"

struct AFX_DIALOG_CALLS {
    int(WINAPI* pfnMessageBox)(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType);
    BOOL(WINAPI* pfnChooseColor)(LPCHOOSECOLORA lpcc);
    BOOL(WINAPI* pfnGetSaveFileName)(LPOPENFILENAMEA lpofn);
};

AFX_API AFX_DIALOG_CALLS& AfxDialogCalls();
// Puts the system's boxes back.
AFX_API void AfxResetDialogCalls();

// A message box owned by the active window, captioned with the program's name.
AFX_API int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK);
