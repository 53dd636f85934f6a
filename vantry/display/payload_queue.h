// Payload messages still queued for a window that is going away.
#pragma once

#include <windows.h>

// Takes the payload messages posted to hWnd out of the queue and frees their
// blocks, which the system would otherwise discard with the window. Other
// messages stay queued. Called while the window is being destroyed.
void FreeQueuedPayloads(HWND hWnd);
