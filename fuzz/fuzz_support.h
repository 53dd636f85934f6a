// What every fuzz target shares: a check that stops the run with a message
// (a property that does not hold is as much a finding as a crash), a
// reader that draws numbers from the input bytes, and the bytes of a store
// into an archive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "afx/archive.h"

[[noreturn]] void FuzzFail(const char* pszCheck, const char* pszFile, int nLine);

#define FUZZ_CHECK(cond) ((cond) ? (void)0 : FuzzFail(#cond, __FILE__, __LINE__))

// The same double bit for bit: NaNs compare, and 0.0 differs from -0.0.
bool SameBits(double a, double b);

// Little-endian numbers taken from the front of the input; once the bytes
// run out every number is 0, so any input is a complete run.
class FuzzInput {
public:
    FuzzInput(const uint8_t* pData, size_t nSize) : m_pData(pData), m_nLeft(nSize) {}

    size_t Left() const { return m_nLeft; }
    uint64_t Bits(int nBytes);
    uint8_t Byte() { return (uint8_t)Bits(1); }
    uint16_t U16() { return (uint16_t)Bits(2); }
    uint32_t U32() { return (uint32_t)Bits(4); }
    int32_t I32() { return (int32_t)U32(); }
    // nLow..nHigh, both included.
    int Between(int nLow, int nHigh);
    // Any 64 bits as a double: NaNs, infinities and denormals included.
    double AnyDouble();
    // The bytes not taken yet; the reader is then at the end.
    const uint8_t* TakeRest(size_t& nSize);

private:
    const uint8_t* m_pData;
    size_t m_nLeft;
};

// The bytes store writes into an archive; a store that fails is a finding.
template <class Store> std::string StoredBytes(Store store) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    store(ar);
    FUZZ_CHECK(!ar.IsFailed());
    return std::string((const char*)file.GetBuffer(), file.GetLength());
}
