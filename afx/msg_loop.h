// The host's side of message routing: pre-translation before dispatch.
#pragma once

#include <windows.h>

#include "afx/afx_api.h"

// Offers the message to the object of its window, then to those of the
// window's parents; TRUE when one of them handled it.
AFX_API BOOL AfxPreTranslateMessage(MSG* pMsg);
// Pre-translates the message and, unless a hook handled it, translates and
// dispatches it: what every loop of the host does with a message it got.
AFX_API void AfxDispatchMessage(MSG* pMsg);
// Handles what is queued without waiting; FALSE when WM_QUIT was seen (it is
// posted again for the outer loop).
AFX_API BOOL AfxPumpPendingMessages();
// Runs until WM_QUIT; returns its exit code.
AFX_API int AfxRunMessageLoop();
