#include "vantry/display/payloads.h"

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
