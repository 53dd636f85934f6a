#include "common/number_text.h"

#include <cstdlib>

void FormatNumber(double value, int nDecimals, CString& strOut) {
    strOut.Format("%.*f", nDecimals < 0 ? 0 : nDecimals, value);
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Length of the decimal number at p, or 0 when there is none.
size_t DecimalLength(const char* p) {
    const char* q = p;
    if (*q == '+' || *q == '-')
        q++;
    size_t nDigits = 0;
    for (; IsDigit(*q); q++)
        nDigits++;
    if (*q == '.')
        for (q++; IsDigit(*q); q++)
            nDigits++;
    if (nDigits == 0)
        return 0;
    if (*q == 'e' || *q == 'E') {
        const char* r = q + 1;
        if (*r == '+' || *r == '-')
            r++;
        if (IsDigit(*r)) {
            while (IsDigit(*r))
                r++;
            q = r;
        }
    }
    return (size_t)(q - p);
}

} // namespace

// Decimal grammar only: glibc's atof also takes hex, "inf" and "nan", while
// msvcrt's does not; both platforms must read the same files alike.
void ParseNumber(const char* text, double& dOut) {
    dOut = 0.0;
    if (!text)
        return;
    while (IsBlank(*text))
        text++;
    size_t nLength = DecimalLength(text);
    if (nLength == 0)
        return;
    // Usually strtod stops exactly where the grammar does. When it reads on
    // ("0x1A"), hand it just the decimal part.
    char* pEnd = nullptr;
    double d = strtod(text, &pEnd);
    if ((size_t)(pEnd - text) > nLength)
        d = strtod(CString(text, (int)nLength), nullptr);
    dOut = d;
}
