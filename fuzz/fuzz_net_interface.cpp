// What the demo host reads from the system's interface table, from any
// values. The name of a row: never more bytes than the field holds nor than
// the row states, none read past the field, cut at the first NUL, and
// "Interface N" when nothing is left. The received-byte count over a run of
// counter readings: each reading adds what the 32-bit counter moved forward,
// modulo 2^32, exactly (the totals stay far below 2^53).
//
// Input: a selector byte; for a name, the stated length (small or any),
// the index, then the field's bytes (up to the 256 of the table's field);
// for a count, up to 64 readings.
#include "fuzz/fuzz_support.h"

#include "host/net_interface.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

const size_t kFieldBytes = 256;
const int kMaxReadings = 64;

void CheckName(FuzzInput& in) {
    const bool bSmallLength = in.Byte() % 2 == 0;
    const uint32_t cbStated = bSmallLength ? in.Byte() : in.U32();
    const uint32_t nIndex = in.U32();
    size_t cbField;
    const uint8_t* pRest = in.TakeRest(cbField);
    cbField = std::min(cbField, kFieldBytes);
    // A field of exactly its size, so that a read past it is caught.
    std::unique_ptr<uint8_t[]> pField(new uint8_t[cbField]);
    memcpy(pField.get(), pRest, cbField);

    std::string expected;
    for (size_t i = 0; i < std::min(cbField, (size_t)cbStated) && pField[i] != 0; i++)
        expected += (char)pField[i];
    if (expected.empty())
        expected = "Interface " + std::to_string(nIndex);

    const CString strName = InterfaceName(pField.get(), cbField, cbStated, nIndex);
    FUZZ_CHECK((size_t)strName.GetLength() == expected.size());
    FUZZ_CHECK(memcmp((const char*)strName, expected.data(), expected.size()) == 0);
    FUZZ_CHECK(strlen(strName) == expected.size());
}

void CheckCount(FuzzInput& in) {
    COctetCounter counter;
    uint64_t nTotal = 0;
    uint32_t nLast = 0;
    for (int i = 0; i < kMaxReadings && in.Left() > 0; i++) {
        const uint32_t nReading = in.U32();
        nTotal = i == 0 ? nReading : nTotal + (uint32_t)(nReading - nLast);
        nLast = nReading;
        FUZZ_CHECK(counter.Update(nReading) == (double)nTotal);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    FuzzInput in(pData, nSize);
    if (in.Byte() % 2 == 0)
        CheckName(in);
    else
        CheckCount(in);
    return 0;
}
