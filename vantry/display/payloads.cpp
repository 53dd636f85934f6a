/*
 * Frees the heap block that a payload message carries in lParam, in the way that matches how the
 * block was made: delete for a single double, DeleteSampleBatch for a batch of samples, and free
 * for a string. A batch's entries are deleted one by one, then its pointer buffer, then the batch
 * itself.
 */
#include "vantry/display/payloads.h"

#include <cstdlib>

void FreePayload(UINT message, LPARAM lParam) {
    switch (message) {
    // A null lParam does no harm in any case: delete and free ignore null, and DeleteSampleBatch
    // returns at once.
    case PWM_ADD_VALUE:
        delete reinterpret_cast<double*>(lParam);
        break;
    case PWM_ADD_SAMPLES:
    case PWM_SET_SAMPLES:
        DeleteSampleBatch(reinterpret_cast<SampleBatch*>(lParam));
        break;
    case PWM_SET_TOP_NAME:
    case PWM_SET_BOTTOM_NAME:
    case PWM_SET_UNIT:
        free(reinterpret_cast<char*>(lParam));
        break;
    default:
        // Other message numbers carry no block, so nothing is freed.
        break;
    }
}

void DeleteSampleBatch(SampleBatch* pBatch) {
    if (!pBatch)
        return;
    if (pBatch->m_pData) {
        for (int32_t i = 0; i < pBatch->m_nSize; ++i)
            delete static_cast<BatchEntry*>(pBatch->m_pData[i]);
        ::operator delete(pBatch->m_pData);
    }
    pBatch->m_pData = nullptr;
    pBatch->m_nSize = 0;
    pBatch->m_nMaxSize = 0;
    delete pBatch;
}
