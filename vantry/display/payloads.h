// Release of the heap blocks that hosts post to displays.
#pragma once

#include <vantry.h>

#include <cstdlib>

// Deletes every entry and the pointer buffer with operator delete, empties
// the array and deletes it through its virtual destructor. Null is ignored.
void DeleteSampleBatch(SampleBatch* pBatch);

// Hands a string block from malloc to use, then frees it. Null is ignored.
template <class Use> void UseStringPayload(char* pszText, Use use) {
    if (!pszText)
        return;
    use(pszText);
    free(pszText);
}
