/*
 * Each loop sends its messages through AfxDispatchMessage, which offers them first to the CWnd
 * objects of the target window and then its parents, nearest first, before normal dispatch.
 */
#include "afx/msg_loop.h"

#include "afx/wnd.h"

BOOL AfxPreTranslateMessage(MSG* pMsg) {
    if (!pMsg)
        return FALSE;
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = GetParent(hWnd)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
    }
    return FALSE;
}

void AfxDispatchMessage(MSG* pMsg) {
    if (!pMsg || AfxPreTranslateMessage(pMsg))
        return;
    TranslateMessage(pMsg);
    DispatchMessageA(pMsg);
}

BOOL AfxPumpPendingMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage((int)msg.wParam);
            return FALSE;
        }
        AfxDispatchMessage(&msg);
    }
    return TRUE;
}

int AfxRunMessageLoop() {
    MSG msg;
    // The > 0 test also stops on the -1 error return, in which case msg.wParam is not a quit code.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        AfxDispatchMessage(&msg);
    return (int)msg.wParam;
}
