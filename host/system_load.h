// This machine's CPU and memory load in percent, as the system reports them.
#pragma once

#include <windows.h>

#include "host/cpu_load.h"

class CSystemLoad {
public:
    // Takes the first processor reading, the base of the first CPU load.
    CSystemLoad();

    // Busy share of the processors since the previous call (or since
    // construction); 0 when the system gives no times.
    int SampleCpuPercent();
    // Share of physical memory in use.
    static int MemoryPercent();

private:
    static BOOL ReadCpuTimes(CpuTimes& times);

    CpuTimes m_last = {};
};
