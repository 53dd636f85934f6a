// Release of the batch payloads that hosts post to graph displays.
#pragma once

#include <vantry.h>

// Deletes every entry and the pointer buffer with operator delete, empties
// the array and deletes it through its virtual destructor. Null is ignored.
void DeleteSampleBatch(SampleBatch* pBatch);
