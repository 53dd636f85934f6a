/*
 * Turns fields of an interface-table row into a display name and into a byte total that keeps
 * rising across wraps of the 32-bit counter.
 */
#include "host/net_interface.h"

#include <algorithm>
#include <cstring>

CString InterfaceName(const uint8_t* pDescr, size_t cbField, uint32_t cbStated, uint32_t nIndex) {
    size_t cbMax = std::min(cbField, (size_t)cbStated);
    const void* pNul = memchr(pDescr, '\0', cbMax);
    // Without a NUL, the name takes all cbMax bytes.
    size_t cbName = pNul ? (size_t)(static_cast<const uint8_t*>(pNul) - pDescr) : cbMax;
    CString strName(reinterpret_cast<const char*>(pDescr), (int)cbName);
    if (strName.IsEmpty())
        strName.Format("Interface %u", (unsigned)nIndex);
    return strName;
}

double COctetCounter::Update(uint32_t nOctets) {
    // Unsigned subtraction gives the bytes since the last reading across a wrap.
    m_dTotal = m_bStarted ? m_dTotal + (uint32_t)(nOctets - m_nLast) : nOctets;
    m_nLast = nOctets;
    m_bStarted = true;
    return m_dTotal;
}
