// What a host needs to use Vantry.dll: its exports, the message numbers and
// the layouts of the heap payloads it posts with them.
#pragma once

#include "afx/ptr_array.h"

#include <cstdint>

class CWnd;

// The exports, undecorated and cdecl, so that any host can also bind them
// with GetProcAddress under these names.
extern "C" {
// A new pane named after its registry key (null: "Default"), hidden; null
// when its window cannot be created.
CWnd* CreateVantry(const char* pszName);
// A new display or graph display appended to a pane that CreateVantry
// returned; null for a null pane or when the window cannot be created.
CWnd* CreateDisplay(CWnd* pPane);
CWnd* CreateGraphDisplay(CWnd* pPane);
// Removes the display from the pane and destroys it, and the pane with its
// last display: 1; 0 for null arguments or a display not in that pane.
int32_t DeleteGraphDisplay(CWnd* pPane, CWnd* pDisplay);
}
typedef CWnd* (*CreateVantryProc)(const char* pszName);
typedef CWnd* (*CreateDisplayProc)(CWnd* pPane);
typedef int32_t (*DeleteGraphDisplayProc)(CWnd* pPane, CWnd* pDisplay);

// Messages to panes. wParam is ignored.
constexpr unsigned int PWM_SET_HORIZONTAL = 0x0400 + 100; // displays in a row (floating only)
constexpr unsigned int PWM_SET_VERTICAL = 0x0400 + 101;   // displays in a column (floating only)
// PWM_SET_BACKREF (below) also serves panes.
constexpr unsigned int PWM_DOCK = 0x0400 + 107;         // screen edge 0..3 in lParam
constexpr unsigned int PWM_UNDOCK = 0x0400 + 108;       // no payload
constexpr unsigned int PWM_SHOW_DISPLAY = 0x0400 + 112; // a display of the pane in lParam

// Messages to displays. wParam is ignored; the display frees the payload.
constexpr unsigned int PWM_SET_BACKREF = 0x0400 + 102;      // address of the host's pointer
constexpr unsigned int PWM_ADD_VALUE = 0x0400 + 103;        // double* from operator new
constexpr unsigned int PWM_CLEAR_SAMPLES = 0x0400 + 104;    // no payload
constexpr unsigned int PWM_ADD_SAMPLES = 0x0400 + 105;      // SampleBatch*
constexpr unsigned int PWM_SET_SAMPLES = 0x0400 + 106;      // SampleBatch*
constexpr unsigned int PWM_SET_TOP_NAME = 0x0400 + 109;     // char* from malloc
constexpr unsigned int PWM_SET_BOTTOM_NAME = 0x0400 + 110;  // char* from malloc
constexpr unsigned int PWM_ENABLE_HIGHLIGHT = 0x0400 + 111; // flag in lParam
constexpr unsigned int PWM_SET_UNIT = 0x0400 + 113;         // char* from malloc

// One element of a batch, allocated with operator new.
struct BatchEntry {
    uint32_t value;
    int32_t time; // seconds since 1970-01-01 00:00 UTC
};

// A batch payload: an array of BatchEntry pointers (null ones allowed),
// allocated with new. The receiving display deletes the entries, the buffer
// and the array.
typedef CPtrArray SampleBatch;
