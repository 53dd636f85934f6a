// The window side of payload blocks: messages a window does not act on, and
// posts still queued for a window that is going away.
#pragma once

#include <windows.h>

#include "afx/msg_map.h"
#include "vantry/display/payloads.h"

// The message-map entry of a payload message that the window does not act
// on: the block is freed all the same. One thunk for every class, so that it
// needs no member of its own.
template <UINT nMessage> BOOL FreeUnusedPayload(CWnd*, WPARAM, LPARAM lParam, LRESULT* pResult) {
    FreePayload(nMessage, lParam);
    *pResult = 0;
    return TRUE;
}
#define ON_UNUSED_PAYLOAD(msg) {msg, 0, 0, 0, nullptr, &FreeUnusedPayload<msg>},

// Takes the payload messages posted to hWnd out of the queue and frees their
// blocks, which the system would otherwise discard with the window. Other
// messages stay queued. Called while the window is being destroyed.
void FreeQueuedPayloads(HWND hWnd);
