#include "afx/tool_tip.h"

#include <commctrl.h>

HWND AfxCreateToolTipControl(HWND hWndOwner) {
    const INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
    return ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hWndOwner,
                             nullptr, nullptr, nullptr);
}

HWND AfxCreateWindowTip(HWND hWndOwner, int nMaxTipWidth) {
    HWND hTip = AfxCreateToolTipControl(hWndOwner);
    if (!hTip)
        return nullptr;
    ::SetWindowPos(hTip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::SendMessageA(hTip, TTM_SETMAXTIPWIDTH, 0, nMaxTipWidth);
    // The record size every version of the control knows.
    TOOLINFOA ti = {};
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = hWndOwner;
    ti.uId = (UINT_PTR)hWndOwner;
    ti.lpszText = LPSTR_TEXTCALLBACKA;
    ::SendMessageA(hTip, TTM_ADDTOOLA, 0, (LPARAM)&ti);
    return hTip;
}
