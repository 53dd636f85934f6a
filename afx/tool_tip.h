// Tooltip controls of the common controls library.
#pragma once

#include <windows.h>

#include "afx/afx_api.h"

// A top-most tooltip control that always tips, owned by hWndOwner, without
// tools; null when it cannot be created.
AFX_API HWND AfxCreateToolTipControl(HWND hWndOwner);
// A top-most tooltip control owned by hWndOwner (the system makes its
// top-level window the owner) with one tool covering the whole window: the
// control watches the window's mouse messages itself and asks the window for
// each text (TTN_NEEDTEXT). A maximum width lets "\r\n" break the lines.
// Null when the control cannot be created; the caller destroys it.
AFX_API HWND AfxCreateWindowTip(HWND hWndOwner, int nMaxTipWidth);
