// The samples of one graph display, oldest first. Stored in fixed blocks:
// about 32 bytes held per sample however long the series grows, no copying
// of what is stored, and a sample keeps its address until it is deleted.
// Blocks are shared with snapshots, which keep them alive after the series
// lets them go: a snapshot costs one pointer per block, not a copy.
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

enum { SAMPLE_BLOCK_SHIFT = 12, SAMPLE_BLOCK_SIZE = 1 << SAMPLE_BLOCK_SHIFT };

// Samples are only ever appended to a block, so a holder of a block sees
// the samples it counted unchanged while the series appends after them.
struct SampleBlock {
    Sample samples[SAMPLE_BLOCK_SIZE];
    int nHolders;
};

// The blocks of a series or of a snapshot and how many samples they hold.
class VANTRY_API SampleBlocks {
public:
    SampleBlocks() = default;
    ~SampleBlocks();
    SampleBlocks(const SampleBlocks&) = delete;
    SampleBlocks& operator=(const SampleBlocks&) = delete;

    int size() const { return m_nCount; }
    bool empty() const { return m_nCount == 0; }
    const Sample& operator[](int nIndex) const {
        return m_ppBlocks[nIndex >> SAMPLE_BLOCK_SHIFT]->samples[nIndex & (SAMPLE_BLOCK_SIZE - 1)];
    }
    const Sample& back() const { return (*this)[m_nCount - 1]; }
    // Lets go of every sample and releases this holder's storage.
    void clear();

protected:
    // Room for nBlocks block pointers; false when memory runs out.
    bool ReserveSlots(int nBlocks);

    SampleBlock** m_ppBlocks = nullptr;
    int m_nBlocks = 0;
    int m_nBlockSlots = 0;
    int m_nCount = 0;
};

// The samples of a series as they were when the snapshot was taken.
class VANTRY_API SampleSnapshot : public SampleBlocks {
    friend class SampleSeries;
};

class VANTRY_API SampleSeries : public SampleBlocks {
public:
    // False, with nothing changed, when memory runs out.
    bool push_back(const Sample& sample);
    // Replaces what the snapshot held by the samples held now; false, with
    // the snapshot empty, when memory runs out.
    bool TakeSnapshot(SampleSnapshot& snapshot) const;
    // Bytes of storage held, for the memory figures.
    size_t BytesHeld() const;

private:
    bool AddBlock();
};
