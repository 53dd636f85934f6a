// The CPU load from any two readings of the system's processor times:
// always 0 to 100, and, for any span the counters can take between two
// samples (kernel and user time together below 2^64 / 100 units, over five
// years of nanoseconds), exactly the truncated busy share, computed here in
// 128 bits. Counters that went backwards count as no time.
//
// Input: idle, kernel and user time before, then after, 64 bits each.
#include "fuzz/fuzz_support.h"

#include "host/cpu_load.h"

namespace {

typedef unsigned __int128 uint128;

uint64_t Elapsed(uint64_t nFrom, uint64_t nTo) {
    return nTo > nFrom ? nTo - nFrom : 0;
}

CpuTimes ReadTimes(FuzzInput& in) {
    CpuTimes times;
    times.nIdle = in.Bits(8);
    times.nKernel = in.Bits(8);
    times.nUser = in.Bits(8);
    return times;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    FuzzInput in(pData, nSize);
    const CpuTimes before = ReadTimes(in);
    const CpuTimes after = ReadTimes(in);
    const int nPercent = CpuLoadPercent(before, after);
    FUZZ_CHECK(nPercent >= 0 && nPercent <= 100);

    const uint128 nIdle = Elapsed(before.nIdle, after.nIdle);
    const uint128 nTotal =
        (uint128)Elapsed(before.nKernel, after.nKernel) + Elapsed(before.nUser, after.nUser);
    if (nTotal >= UINT64_MAX / 100)
        return 0;
    const uint128 nBusy = nIdle < nTotal ? nTotal - nIdle : 0;
    FUZZ_CHECK(nPercent == (nTotal ? (int)(nBusy * 100 / nTotal) : 0));
    return 0;
}
