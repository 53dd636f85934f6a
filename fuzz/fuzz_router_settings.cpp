// The router display's settings record loaded from any bytes. A stream of
// 32 bytes or more loads its eight little-endian fields (the tray flag as 0
// or 1) and stores them back byte for byte; a shorter one leaves the record
// exactly as it was.
#include "fuzz/fuzz_support.h"

#include "afx/archive.h"
#include "quorlen/router_settings.h"

#include <cstring>
#include <string>

namespace {

const size_t kRecordBytes = 32;

std::string Stored(const RouterSettings& settings) {
    return StoredBytes([&](CArchive& ar) { settings.Store(ar); });
}

BOOL Load(const uint8_t* p, size_t n, RouterSettings& settings) {
    CMemFile file(p, (UINT)n);
    CArchive ar(&file, CArchive::load);
    return settings.Load(ar);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    // The record before the load differs from the stream in every bit, so
    // any field a short load touched shows.
    uint8_t before[kRecordBytes] = {};
    memcpy(before, pData, nSize < kRecordBytes ? nSize : kRecordBytes);
    for (uint8_t& b : before)
        b = (uint8_t)~b;
    before[28] = 1; // a tray flag as a load leaves it: 0 or 1
    before[29] = before[30] = before[31] = 0;
    RouterSettings settings;
    FUZZ_CHECK(Load(before, sizeof before, settings));
    const std::string strBefore = Stored(settings);
    FUZZ_CHECK(strBefore == std::string((const char*)before, sizeof before));

    const BOOL bLoaded = Load(pData, nSize, settings);
    const std::string strAfter = Stored(settings);
    if (nSize < kRecordBytes) {
        FUZZ_CHECK(!bLoaded);
        FUZZ_CHECK(strAfter == strBefore);
        return 0;
    }
    FUZZ_CHECK(bLoaded);
    std::string expected((const char*)pData, kRecordBytes);
    const bool bInTray = expected.compare(28, 4, std::string(4, '\0')) != 0;
    expected.replace(28, 4, std::string(bInTray ? "\x01\0\0\0" : "\0\0\0\0", 4));
    FUZZ_CHECK(strAfter == expected);
    FUZZ_CHECK(settings.bInTray == (bInTray ? TRUE : FALSE));

    RouterSettings again;
    FUZZ_CHECK(Load((const uint8_t*)strAfter.data(), strAfter.size(), again));
    FUZZ_CHECK(Stored(again) == strAfter);
    return 0;
}
