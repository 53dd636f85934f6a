/*
 * Keeps one table of the library's message, colour and save boxes, starting as and resettable to
 * the system functions; AfxMessageBox looks up the message-box entry on every call, so an entry
 * changed through AfxDialogCalls applies to the next box.
 */
#include "afx/dialog_calls.h"

namespace {

const AFX_DIALOG_CALLS kSystemBoxes = {&MessageBoxA, &ChooseColorA, &GetSaveFileNameA};
AFX_DIALOG_CALLS g_dialogCalls = kSystemBoxes;

// The executable's file name without folder and extension.
void GetProgramName(char* pszName, int nSize) {
    char szPath[MAX_PATH];
    DWORD nLength = GetModuleFileNameA(nullptr, szPath, sizeof szPath);
    // A truncated path returns the full buffer size, so the terminator then goes on the last byte.
    szPath[nLength < sizeof szPath ? nLength : sizeof szPath - 1] = '\0';
    const char* pszBase = szPath;
    for (const char* p = szPath; *p; ++p)
        if (*p == '\\' || *p == '/')
            pszBase = p + 1;
    lstrcpynA(pszName, pszBase, nSize);
    char* pszDot = nullptr;
    for (char* p = pszName; *p; ++p)
        if (*p == '.')
            pszDot = p;
    if (pszDot)
        *pszDot = '\0';
}

} // namespace

AFX_DIALOG_CALLS& AfxDialogCalls() {
    return g_dialogCalls;
}

void AfxResetDialogCalls() {
    g_dialogCalls = kSystemBoxes;
}

int AfxMessageBox(LPCSTR lpszText, UINT nType) {
    char szCaption[MAX_PATH];
    GetProgramName(szCaption, sizeof szCaption);
    return g_dialogCalls.pfnMessageBox(GetActiveWindow(), lpszText, szCaption, nType);
}
