#include "vantry/display/sample_series.h"

#include <climits>
#include <cstring>
#include <new>

SampleSeries::~SampleSeries() {
    clear();
}

bool SampleSeries::AddBlock() {
    if (m_nBlocks == m_nBlockSlots) {
        if (m_nBlockSlots > INT_MAX / 2 / BLOCK_SAMPLES)
            return false; // the count would overflow
        int nSlots = m_nBlockSlots ? m_nBlockSlots * 2 : 16;
        Sample** ppSlots = new (std::nothrow) Sample*[nSlots];
        if (!ppSlots)
            return false;
        if (m_nBlocks)
            memcpy(ppSlots, m_ppBlocks, m_nBlocks * sizeof(Sample*));
        delete[] m_ppBlocks;
        m_ppBlocks = ppSlots;
        m_nBlockSlots = nSlots;
    }
    Sample* pBlock = new (std::nothrow) Sample[BLOCK_SAMPLES];
    if (!pBlock)
        return false;
    m_ppBlocks[m_nBlocks++] = pBlock;
    return true;
}

bool SampleSeries::push_back(const Sample& sample) {
    if (m_nCount == m_nBlocks * BLOCK_SAMPLES && !AddBlock())
        return false;
    m_ppBlocks[m_nCount >> BLOCK_SHIFT][m_nCount & (BLOCK_SAMPLES - 1)] = sample;
    ++m_nCount;
    return true;
}

void SampleSeries::clear() {
    for (int i = 0; i < m_nBlocks; ++i)
        delete[] m_ppBlocks[i];
    delete[] m_ppBlocks;
    m_ppBlocks = nullptr;
    m_nBlocks = 0;
    m_nBlockSlots = 0;
    m_nCount = 0;
}

size_t SampleSeries::BytesHeld() const {
    return (size_t)m_nBlocks * BLOCK_SAMPLES * sizeof(Sample) + m_nBlockSlots * sizeof(Sample*);
}
