// The demo host's view of the system's network interface rows.
#include <gtest/gtest.h>

#include "host/net_interface.h"

#include <string>

namespace {

TEST(NetInterface, NameFromTheDescriptionField) {
    const struct {
        std::string strField; // the whole field, NULs included
        uint32_t cbStated;
        const char* pszName;
    } cases[] = {
        {std::string("eth0\0\0\0\0", 8), 4, "eth0"},
        {std::string("Intel\0\0\0", 8), 6, "Intel"},   // length with the terminator
        {std::string("lo\0junk\0", 8), 8, "lo"},       // stops at the first NUL
        {std::string("wlan0xyz", 8), 5, "wlan0"},      // only the stated bytes
        {std::string("abcdefgh", 8), 300, "abcdefgh"}, // never past the field
        {std::string("eth0\0\0\0\0", 8), 0, "Interface 7"},
        {std::string("\0eth0\0\0\0", 8), 5, "Interface 7"},
    };
    for (const auto& c : cases) {
        const uint8_t* pField = reinterpret_cast<const uint8_t*>(c.strField.data());
        EXPECT_STREQ(c.pszName, InterfaceName(pField, c.strField.size(), c.cbStated, 7))
            << c.pszName;
    }
}

TEST(NetInterface, CounterKeepsRisingAcrossTheWrap) {
    const struct {
        uint32_t nReading;
        double dCount;
    } readings[] = {
        {4000000000u, 4000000000.0}, // the first reading as it is
        {4000000100u, 4000000100.0}, //
        {4000000100u, 4000000100.0}, // no traffic
        {5u, 4294967301.0},          // wrapped: 2^32 + 5
        {1000u, 4294968296.0},       //
        {4294967295u, 8589934591.0}, // 2^33 - 1
        {0u, 8589934592.0},          // wrapped again
    };
    COctetCounter counter;
    for (const auto& r : readings)
        EXPECT_EQ(r.dCount, counter.Update(r.nReading)) << r.nReading;
}

} // namespace
