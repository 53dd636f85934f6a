/*
 * Parses dialog integers and fills numbered placeholders without any window: AfxParseInt adds up
 * digits in 64 bits to catch overflow, and AfxFormatString2 builds its result one character or
 * argument at a time.
 */
#include "afx/exchange_text.h"

#include <cstdint>

namespace {

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

const char* SkipBlanks(const char* p) {
    while (IsBlank(*p))
        ++p;
    return p;
}

} // namespace

BOOL AfxParseInt(const char* psz, int& nValue) {
    if (!psz)
        return FALSE;
    const char* p = SkipBlanks(psz);
    bool bNegative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    if (*p < '0' || *p > '9')
        return FALSE;
    // One past the largest magnitude, so that INT_MIN still fits.
    const int64_t nLimit = (int64_t)INT32_MAX + 1;
    int64_t nMagnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        nMagnitude = nMagnitude * 10 + (*p - '0');
        // Stopping as soon as the magnitude passes 2^31 also keeps a long run of digits from
        // overflowing 64 bits.
        if (nMagnitude > nLimit)
            return FALSE;
    }
    // Only "-2147483648" may reach the limit, while "2147483648" is refused; trailing blanks pass.
    if (*SkipBlanks(p) != '\0' || (!bNegative && nMagnitude == nLimit))
        return FALSE;
    nValue = (int)(bNegative ? -nMagnitude : nMagnitude);
    return TRUE;
}

CString AfxFormatString2(const char* pszFormat, const char* psz1, const char* psz2) {
    CString str;
    for (const char* p = pszFormat ? pszFormat : ""; *p; ++p) {
        if (p[0] == '%' && (p[1] == '1' || p[1] == '2')) {
            str += p[1] == '1' ? psz1 : psz2;
            ++p;
        } else {
            str += *p;
        }
    }
    return str;
}
