// What a host needs to drive Vantry's windows: message numbers and the
// layouts of the heap payloads it posts with them.
#pragma once

#include <afx/ptr_array.h>

#include <cstdint>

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
