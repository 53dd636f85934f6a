/*
 * Stores samples in fixed blocks of SAMPLE_BLOCK_SIZE, which a series and its snapshots share by
 * counting holders. push_back writes into the last block and adds a block when the count reaches
 * capacity. AddBlock grows the pointer array through ReserveSlots, which doubles its size starting
 * from 16. TakeSnapshot copies the block pointers and raises each block's holder count. clear
 * lowers this holder's counts and deletes only the blocks that no one else holds.
 */
#include "vantry/display/sample_series.h"

#include <climits>
#include <cstring>
#include <new>

SampleBlocks::~SampleBlocks() {
    clear();
}

void SampleBlocks::clear() {
    // The last holder deletes a block, so a snapshot's blocks survive when the series is cleared,
    // and the other way round.
    for (int i = 0; i < m_nBlocks; ++i)
        if (--m_ppBlocks[i]->nHolders == 0)
            delete m_ppBlocks[i];
    delete[] m_ppBlocks;
    m_ppBlocks = nullptr;
    m_nBlocks = 0;
    m_nBlockSlots = 0;
    m_nCount = 0;
}

bool SampleBlocks::ReserveSlots(int nBlocks) {
    if (nBlocks <= m_nBlockSlots)
        return true;
    // Example: the first block gets 16 slots, and a 17th block grows the array to 32.
    int nSlots = m_nBlockSlots ? m_nBlockSlots : 16;
    while (nSlots < nBlocks)
        nSlots *= 2;
    SampleBlock** ppSlots = new (std::nothrow) SampleBlock*[nSlots];
    if (!ppSlots)
        return false;
    if (m_nBlocks)
        memcpy(ppSlots, m_ppBlocks, m_nBlocks * sizeof(SampleBlock*));
    delete[] m_ppBlocks;
    m_ppBlocks = ppSlots;
    m_nBlockSlots = nSlots;
    return true;
}

bool SampleSeries::AddBlock() {
    // With 4096 samples per block, the blocks stop at 262144, so m_nBlocks * SAMPLE_BLOCK_SIZE in
    // push_back stays well inside int.
    if (m_nBlocks > INT_MAX / 2 / SAMPLE_BLOCK_SIZE)
        return false; // the count would overflow
    if (!ReserveSlots(m_nBlocks + 1))
        return false;
    SampleBlock* pBlock = new (std::nothrow) SampleBlock;
    if (!pBlock)
        return false;
    pBlock->nHolders = 1;
    m_ppBlocks[m_nBlocks++] = pBlock;
    return true;
}

bool SampleSeries::push_back(const Sample& sample) {
    if (m_nCount == m_nBlocks * SAMPLE_BLOCK_SIZE && !AddBlock())
        return false;
    // Example: sample 5000 goes to block 5000 >> 12 = 1, at slot 5000 & 4095 = 904.
    m_ppBlocks[m_nCount >> SAMPLE_BLOCK_SHIFT]->samples[m_nCount & (SAMPLE_BLOCK_SIZE - 1)] =
        sample;
    ++m_nCount;
    return true;
}

bool SampleSeries::TakeSnapshot(SampleSnapshot& snapshot) const {
    snapshot.clear();
    // On failure the snapshot is left cleared and empty, with no holder counts raised.
    if (!snapshot.ReserveSlots(m_nBlocks))
        return false;
    for (int i = 0; i < m_nBlocks; ++i) {
        ++m_ppBlocks[i]->nHolders;
        snapshot.m_ppBlocks[i] = m_ppBlocks[i];
    }
    snapshot.m_nBlocks = m_nBlocks;
    snapshot.m_nCount = m_nCount;
    return true;
}

size_t SampleSeries::BytesHeld() const {
    return (size_t)m_nBlocks * sizeof(SampleBlock) + m_nBlockSlots * sizeof(SampleBlock*);
}
