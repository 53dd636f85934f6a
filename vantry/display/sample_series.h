// The samples of one graph display, oldest first. Stored in fixed blocks:
// about 32 bytes held per sample however long the series grows, no copying
// of what is stored, and a sample keeps its address until it is deleted.
#pragma once

#include <cstddef>
#include <cstdint>

#include "vantry/vantry_api.h"

struct Sample {
    double value;
    double delta; // value minus the previous sample's; 0.0 for the first
    double speed; // delta per second; 0.0 where it cannot be computed
    int32_t time; // seconds since 1970-01-01 00:00 UTC
};

class VANTRY_API SampleSeries {
public:
    SampleSeries() = default;
    ~SampleSeries();
    SampleSeries(const SampleSeries&) = delete;
    SampleSeries& operator=(const SampleSeries&) = delete;

    int size() const { return m_nCount; }
    bool empty() const { return m_nCount == 0; }
    const Sample& operator[](int nIndex) const {
        return m_ppBlocks[nIndex >> BLOCK_SHIFT][nIndex & (BLOCK_SAMPLES - 1)];
    }
    const Sample& back() const { return (*this)[m_nCount - 1]; }
    // False, with nothing changed, when memory runs out.
    bool push_back(const Sample& sample);
    // Deletes every sample and releases all storage.
    void clear();
    // Bytes of storage held, for the memory figures.
    size_t BytesHeld() const;

private:
    enum { BLOCK_SHIFT = 12, BLOCK_SAMPLES = 1 << BLOCK_SHIFT };

    bool AddBlock();

    Sample** m_ppBlocks = nullptr;
    int m_nBlocks = 0;
    int m_nBlockSlots = 0;
    int m_nCount = 0;
};
