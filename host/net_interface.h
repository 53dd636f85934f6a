// What the demo host makes of a network interface's row in the system's
// interface table: its display name and a received-byte count that keeps
// rising when the 32-bit counter wraps.
#pragma once

#include "afx/cstring.h"

#include <cstddef>
#include <cstdint>

// The description bytes, cbStated of them but no more than the field holds
// and only up to a NUL (some systems count the terminator); "Interface N"
// after the interface's index when nothing is left.
CString InterfaceName(const uint8_t* pDescr, size_t cbField, uint32_t cbStated, uint32_t nIndex);

// Received bytes since the interface came up, from readings of a counter
// that starts again at 0 after 2^32 - 1. Readings must come often enough
// that the counter wraps at most once between two of them.
class COctetCounter {
public:
    // The count after this reading; the first reading is taken as it is.
    double Update(uint32_t nOctets);

private:
    bool m_bStarted = false;
    uint32_t m_nLast = 0;
    double m_dTotal = 0.0;
};
