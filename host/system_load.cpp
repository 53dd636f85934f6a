/*
 * Reads the processor times and memory load the system reports. The CPU load is taken from the
 * difference between two readings, so the object keeps the previous reading, first taken at
 * construction, and each sample replaces it.
 */
#include "host/system_load.h"

namespace {

// Joins the two 32-bit halves into one count of 100-nanosecond units.
uint64_t Ticks(const FILETIME& ft) {
    return ((uint64_t)ft.dwHighDateTime << 32) | ft.dwLowDateTime;
}

} // namespace

CSystemLoad::CSystemLoad() {
    ReadCpuTimes(m_last);
}

BOOL CSystemLoad::ReadCpuTimes(CpuTimes& times) {
    FILETIME ftIdle, ftKernel, ftUser;
    if (!GetSystemTimes(&ftIdle, &ftKernel, &ftUser))
        return FALSE;
    times = CpuTimes{Ticks(ftIdle), Ticks(ftKernel), Ticks(ftUser)};
    return TRUE;
}

int CSystemLoad::SampleCpuPercent() {
    CpuTimes now;
    // A failed reading leaves m_last alone, so the next good sample covers both intervals.
    if (!ReadCpuTimes(now))
        return 0;
    int nPercent = CpuLoadPercent(m_last, now);
    m_last = now;
    return nPercent;
}

int CSystemLoad::MemoryPercent() {
    MEMORYSTATUSEX status = {};
    status.dwLength = sizeof status;
    return GlobalMemoryStatusEx(&status) ? (int)status.dwMemoryLoad : 0;
}
