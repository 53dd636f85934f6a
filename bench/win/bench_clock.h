// The clock the benchmarks under Wine time themselves with.
#pragma once

#include <windows.h>

// Seconds from an arbitrary start, at the performance counter's resolution.
inline double Now() {
    static LARGE_INTEGER frequency;
    if (!frequency.QuadPart)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return (double)counter.QuadPart / frequency.QuadPart;
}
