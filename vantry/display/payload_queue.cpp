#include "vantry/display/payload_queue.h"

#include "vantry/display/payloads.h"

void FreeQueuedPayloads(HWND hWnd) {
    MSG msg;
    // One message number at a time: the filter is a range, and the numbers
    // between the payload messages carry none.
    for (UINT message : PAYLOAD_MESSAGES) {
        while (::PeekMessageA(&msg, hWnd, message, message, PM_REMOVE))
            FreePayload(message, msg.lParam);
    }
}
