// CPU load between two readings of the system's processor times.
#pragma once

#include <cstdint>

// Processor times in any common unit; kernel time includes idle time, as
// the system reports it.
struct CpuTimes {
    uint64_t nIdle;
    uint64_t nKernel;
    uint64_t nUser;
};

// Percent of the time between the readings that the processors were busy,
// truncated, within 0 to 100; 0 when no time passed.
int CpuLoadPercent(const CpuTimes& before, const CpuTimes& after);
