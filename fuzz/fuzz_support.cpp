#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstring>

// A load that trusted a damaged length prefix, or any other runaway size,
// stops the run as a finding instead of quietly taking gigabytes.
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=64:allocator_may_return_null=0";
}

void FuzzFail(const char* pszCheck, const char* pszFile, int nLine) {
    fprintf(stderr, "%s:%d: property does not hold: %s\n", pszFile, nLine, pszCheck);
    __builtin_trap();
}

bool SameBits(double a, double b) {
    return memcmp(&a, &b, sizeof a) == 0;
}

uint64_t FuzzInput::Bits(int nBytes) {
    uint64_t n = 0;
    for (int i = 0; i < nBytes && m_nLeft > 0; ++i, --m_nLeft)
        n |= (uint64_t)*m_pData++ << (8 * i);
    return n;
}

int FuzzInput::Between(int nLow, int nHigh) {
    const uint32_t nSpan = (uint32_t)((int64_t)nHigh - nLow + 1);
    const uint32_t n = nSpan <= 0x100 ? Byte() : nSpan <= 0x10000 ? U16() : U32();
    return (int)((int64_t)nLow + (nSpan ? n % nSpan : n));
}

double FuzzInput::AnyDouble() {
    const uint64_t n = Bits(8);
    double d;
    memcpy(&d, &n, sizeof d);
    return d;
}

const uint8_t* FuzzInput::TakeRest(size_t& nSize) {
    const uint8_t* p = m_pData;
    nSize = m_nLeft;
    m_pData += m_nLeft;
    m_nLeft = 0;
    return p;
}
