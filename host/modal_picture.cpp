/*
 * SaveModalWindow keeps its request in globals and starts a thread timer, then sends the opening
 * message. The send blocks while the window's modal loop runs. That loop dispatches the timer to
 * TakeModalWindow, which saves the picture and posts the close message.
 */
#include "host/modal_picture.h"

#include "host/screenshot.h"

const char kMenuClass[] = "#32768";

namespace {

const ModalWindow* g_pModal;
const char* g_pszModalPath;
BOOL g_bModalSaved;

// Runs inside the modal loop: takes the window once it shows, then closes
// it.
void CALLBACK TakeModalWindow(HWND, UINT, UINT_PTR nTimer, DWORD) {
    HWND hWnd = FindWindowA(g_pModal->pszClass, g_pModal->pszCaption);
    if (!hWnd || !IsWindowVisible(hWnd))
        return;
    KillTimer(nullptr, nTimer);
    HWND hPictured = g_pModal->pfnInside ? g_pModal->pfnInside(hWnd) : hWnd;
    g_bModalSaved = hPictured && SaveWindowPicture(hPictured, g_pszModalPath);
    PostMessageA(hWnd, g_pModal->nCloseMessage, g_pModal->wCloseParam, 0);
}

} // namespace

BOOL SaveModalWindow(CWnd* pWnd, const ModalWindow& modal, const char* pszPath) {
    g_pModal = &modal;
    g_pszModalPath = pszPath;
    g_bModalSaved = FALSE;
    UINT_PTR nTimer = SetTimer(nullptr, 0, 200, &TakeModalWindow);
    pWnd->SendMessage(modal.nOpenMessage, modal.wOpenParam, modal.lOpenParam);
    // Stops the timer even when the window never showed.
    KillTimer(nullptr, nTimer);
    return ReportPicture(g_bModalSaved, pszPath);
}
