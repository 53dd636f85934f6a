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

// The tray record in its first form, 88 bytes on 32-bit Windows, which every
// shell takes: the header's own record is larger, and its size depends on
// the version the build targets.
struct AFX_NOTIFYICONDATA {
    DWORD cbSize;
    HWND hWnd;
    UINT uID;
    UINT uFlags;
    UINT uCallbackMessage;
    HICON hIcon;
    CHAR szTip[64];
};
static_assert(sizeof(AFX_NOTIFYICONDATA) == NOTIFYICONDATAA_V1_SIZE, "the record's first form");

// Hands the shell (through the table) exactly that record; the shell reads
// no further than the record's cbSize says.
AFX_API BOOL AfxNotifyIcon(DWORD dwMessage, AFX_NOTIFYICONDATA* pData);
