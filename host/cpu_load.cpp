#include "host/cpu_load.h"

int CpuLoadPercent(const CpuTimes& before, const CpuTimes& after) {
    // Counters that went backwards (a wrap, a bad reading) count as no time.
    auto elapsed = [](uint64_t nFrom, uint64_t nTo) { return nTo > nFrom ? nTo - nFrom : 0; };
    uint64_t nIdle = elapsed(before.nIdle, after.nIdle);
    uint64_t nTotal = elapsed(before.nKernel, after.nKernel) + elapsed(before.nUser, after.nUser);
    if (nTotal == 0 || nIdle >= nTotal)
        return 0;
    return (int)((nTotal - nIdle) * 100 / nTotal);
}
