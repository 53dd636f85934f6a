#include "host/router_pictures.h"

#include <quorlen.h>

#include <vector>

#include "host/modal_picture.h"
#include "host/screenshot.h"
#include "quorlen/res/resource.h"

namespace {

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

// One icon per load, as the display hands them to the shell while hidden;
// the display stays in the pretend tray.
std::vector<HICON> CaptureTrayIcons(CWnd* pDisplay) {
    pDisplay->SendMessage(RDWM_HIDE_TO_TRAY);
    for (HICON hIcon : g_capturedIcons)
        DestroyIcon(hIcon);
    g_capturedIcons.clear();
    for (const RouterLoadValues& values : kIconLoads)
        SendLoads(pDisplay, values);
    std::vector<HICON> icons;
    icons.swap(g_capturedIcons);
    return icons;
}

BOOL SaveTrayIcons(CWnd* pDisplay, const char* pszPath) {
    std::vector<HICON> icons = CaptureTrayIcons(pDisplay);
    const int nCount = (int)icons.size();
    const int nCell = kIconSize * kScale;
    const CRect rc(0, 0, kGap + nCount * (nCell + kGap), nCell + 2 * kGap);
    BOOL bSaved =
        nCount > 0 && SavePicture(pszPath, rc.Width(), rc.Height(), [&](CDC& dc) {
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

// The drop-down palette of the dialog's Normal colour button, as a click on
// the button opens it; an open palette holds the capture. Closing the dialog
// closes it too.
HWND OpenColourPalette(HWND hDialog) {
    HWND hPicker = GetDlgItem(hDialog, IDC_RD_NORMAL_COLOUR);
    if (!hPicker)
        return nullptr;
    SendMessageA(hPicker, BM_CLICK, 0, 0);
    return GetCapture();
}

const ModalWindow kPreferencesDialog = {
    "#32770", kPreferencesCaption, WM_COMMAND, ID_RD_PREFERENCES, 0, WM_COMMAND, IDCANCEL, nullptr};
const ModalWindow kColourPalette = {"#32770", kPreferencesCaption, WM_COMMAND, ID_RD_PREFERENCES,
                                    0,        WM_COMMAND,          IDCANCEL,   &OpenColourPalette};
// As a click near the display's top left corner opens it.
const ModalWindow kDisplayMenu = {kMenuClass,       nullptr,    WM_RBUTTONUP, 0,
                                  MAKELPARAM(8, 8), WM_KEYDOWN, VK_ESCAPE,    nullptr};
// As a right click on the tray icon opens it, at the cursor.
const ModalWindow kTrayMenu = {kMenuClass,   nullptr,    RDWM_TRAY_NOTIFY, 1,
                               WM_RBUTTONUP, WM_KEYDOWN, VK_ESCAPE,        nullptr};

// The icons and the tray menu, taken in the pretend tray; the display then
// comes back as a double-click on its icon brings it.
BOOL SaveTrayPictures(CWnd* pDisplay, const CString& strDir) {
    const AFX_SHELL_CALLS realShell = AfxShellCalls();
    AfxShellCalls().pfnNotifyIcon = &CaptureIcon;
    const CString strIcons = strDir + "/router-tray-icons.png";
    const BOOL bIcons = ReportPicture(SaveTrayIcons(pDisplay, strIcons), strIcons);
    const BOOL bMenu = SaveModalWindow(pDisplay, kTrayMenu, strDir + "/router-tray-menu.png");
    pDisplay->SendMessage(RDWM_TRAY_NOTIFY, 1, WM_LBUTTONDBLCLK);
    AfxShellCalls() = realShell;
    return bIcons && bMenu;
}

} // namespace

BOOL SaveRouterPictures(CWnd* pDisplay, const char* pszDir) {
    const CString strDir(pszDir);
    const BOOL bDialog =
        SaveModalWindow(pDisplay, kPreferencesDialog, strDir + "/router-preferences.png");
    const BOOL bPalette = SaveModalWindow(pDisplay, kColourPalette, strDir + "/colour-palette.png");
    const BOOL bMenu = SaveModalWindow(pDisplay, kDisplayMenu, strDir + "/router-menu.png");
    const BOOL bTray = SaveTrayPictures(pDisplay, strDir);
    return bDialog && bPalette && bMenu && bTray;
}
