#include "host/router_pictures.h"

#include <quorlen.h>

#include <cstdio>
#include <vector>

#include "host/screenshot.h"

namespace {

const UINT kPreferencesCommand = 32771;
const char kPreferencesCaption[] = "Router display preferences";
// CPU and MEM loads of the icons, left to right.
const RouterLoadValues kIconLoads[] = {{0, 0}, {42, 7}, {50, 50}, {75, 95}, {100, 100}};
const int kIconSize = 16;
const int kScale = 8;
const int kGap = 16;

std::vector<HICON> g_capturedIcons;

// The pretend shell: keeps a copy of each icon it is handed to show. The
// removal at the end hands over the last icon once more; a copy of it would
// be kept by no one.
BOOL WINAPI CaptureIcon(DWORD dwMessage, PNOTIFYICONDATAA pData) {
    if (dwMessage != NIM_DELETE && pData && pData->hIcon)
        g_capturedIcons.push_back(CopyIcon(pData->hIcon));
    return TRUE;
}

void SendLoads(CWnd* pDisplay, const RouterLoadValues& values) {
    pDisplay->SendMessage(RegisterWindowMessageA(KXWM_SET_VALUES_NAME), 0,
                          reinterpret_cast<LPARAM>(&values));
}

// One icon per load, as the display hands them to the shell while hidden.
std::vector<HICON> CaptureTrayIcons(CWnd* pDisplay) {
    const AFX_SHELL_CALLS realShell = AfxShellCalls();
    AfxShellCalls().pfnNotifyIcon = &CaptureIcon;
    pDisplay->SendMessage(RDWM_HIDE_TO_TRAY);
    for (HICON hIcon : g_capturedIcons)
        DestroyIcon(hIcon);
    g_capturedIcons.clear();
    for (const RouterLoadValues& values : kIconLoads)
        SendLoads(pDisplay, values);
    std::vector<HICON> icons;
    icons.swap(g_capturedIcons);
    // As a double-click on the icon would.
    pDisplay->SendMessage(RDWM_TRAY_NOTIFY, 1, WM_LBUTTONDBLCLK);
    AfxShellCalls() = realShell;
    return icons;
}

BOOL SaveTrayIcons(CWnd* pDisplay, const char* pszPath) {
    std::vector<HICON> icons = CaptureTrayIcons(pDisplay);
    const int nCount = (int)icons.size();
    const int nCell = kIconSize * kScale;
    BOOL bSaved =
        nCount > 0 &&
        SavePicture(pszPath, kGap + nCount * (nCell + kGap), nCell + 2 * kGap, [&](CDC& dc) {
            CRect rc(0, 0, kGap + nCount * (nCell + kGap), nCell + 2 * kGap);
            dc.FillSolidRect(&rc, RGB(58, 90, 128)); // a dark tray, where both frame colours show
            for (int i = 0; i < nCount; i++)
                DrawIconEx(dc, kGap + i * (nCell + kGap), kGap, icons[i], nCell, nCell, 0, nullptr,
                           DI_NORMAL);
            return TRUE;
        });
    for (HICON hIcon : icons)
        DestroyIcon(hIcon);
    return bSaved;
}

const char* g_pszPreferencesPath;
BOOL g_bPreferencesSaved;

// Runs inside the dialog's modal loop: takes the dialog once it shows, then
// cancels it.
void CALLBACK TakeDialog(HWND, UINT, UINT_PTR nTimer, DWORD) {
    HWND hDlg = FindWindowA("#32770", kPreferencesCaption);
    if (!hDlg || !IsWindowVisible(hDlg))
        return;
    KillTimer(nullptr, nTimer);
    RedrawWindow(hDlg, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT rc;
    GetWindowRect(hDlg, &rc);
    g_bPreferencesSaved = SaveScreenArea(g_pszPreferencesPath, rc);
    PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
}

BOOL SavePreferencesDialog(CWnd* pDisplay, const char* pszPath) {
    g_pszPreferencesPath = pszPath;
    g_bPreferencesSaved = FALSE;
    UINT_PTR nTimer = SetTimer(nullptr, 0, 200, &TakeDialog);
    pDisplay->SendMessage(WM_COMMAND, kPreferencesCommand);
    KillTimer(nullptr, nTimer);
    return g_bPreferencesSaved;
}

BOOL Reported(BOOL bSaved, const char* pszPath) {
    if (bSaved)
        printf("picture: %s\n", pszPath);
    else
        fprintf(stderr, "cannot write the picture %s\n", pszPath);
    return bSaved;
}

} // namespace

BOOL SaveRouterPictures(CWnd* pDisplay, const char* pszDir) {
    const CString strPreferences = CString(pszDir) + "/preferences.png";
    const CString strTrayIcons = CString(pszDir) + "/tray-icons.png";
    const BOOL bDialog = Reported(SavePreferencesDialog(pDisplay, strPreferences), strPreferences);
    const BOOL bIcons = Reported(SaveTrayIcons(pDisplay, strTrayIcons), strTrayIcons);
    return bDialog && bIcons;
}
