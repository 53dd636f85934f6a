// Release of the heap blocks that hosts post to our windows.
#pragma once

#include "afx/wintypes.h"
#include <vantry.h>

// The messages whose lParam is a heap block that the receiving window frees,
// whether it acts on the message or not.
constexpr UINT PAYLOAD_MESSAGES[] = {PWM_ADD_VALUE,    PWM_ADD_SAMPLES,     PWM_SET_SAMPLES,
                                     PWM_SET_TOP_NAME, PWM_SET_BOTTOM_NAME, PWM_SET_UNIT};

// Frees the block of a payload message the way its receiver must: a value
// with delete, a batch through DeleteSampleBatch, a string with free. Null
// blocks and other messages are ignored.
void FreePayload(UINT message, LPARAM lParam);

// Hands the block of a payload message to use unless it is null, then frees
// it.
template <class T, class Use> void UsePayload(UINT message, LPARAM lParam, Use use) {
    if (lParam)
        use(reinterpret_cast<const T*>(lParam));
    FreePayload(message, lParam);
}

// Deletes every entry and the pointer buffer with operator delete, empties
// the array and deletes it through its virtual destructor. Null is ignored.
void DeleteSampleBatch(SampleBatch* pBatch);
