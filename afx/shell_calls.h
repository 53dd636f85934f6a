// The two shell calls the libraries make (app bar, tray icon) go through
// this table, so that a test host can play a shell that refuses requests.
// By default they are the real shell's.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include "afx/afx_api.h"

struct AFX_SHELL_CALLS {
    UINT_PTR(WINAPI* pfnAppBarMessage)(DWORD dwMessage, PAPPBARDATA pData);
    BOOL(WINAPI* pfnNotifyIcon)(DWORD dwMessage, PNOTIFYICONDATAA pData);
};

AFX_API AFX_SHELL_CALLS& AfxShellCalls();
// Puts the real shell back.
AFX_API void AfxResetShellCalls();
