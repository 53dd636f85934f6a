#include "common/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

void FormatNumber(double value, int nDecimals, CString& strOut) {
    strOut.Format("%.*f", nDecimals < 0 ? 0 : nDecimals, value);
}

int FormatWholeNumber(double value, int nDecimals, char (&szOut)[24]) {
    const double kExact = 9007199254740992.0; // 2^53
    if (nDecimals > 0 || !(value > -kExact && value < kExact) || value != (double)(int64_t)value ||
        (value == 0.0 && std::signbit(value)))
        return -1;
    int64_t n = (int64_t)value;
    uint64_t u = n < 0 ? (uint64_t)0 - (uint64_t)n : (uint64_t)n;
    char szDigits[20];
    int nDigits = 0;
    do {
        szDigits[nDigits++] = (char)('0' + u % 10);
        u /= 10;
    } while (u);
    int nLength = 0;
    if (n < 0)
        szOut[nLength++] = '-';
    while (nDigits)
        szOut[nLength++] = szDigits[--nDigits];
    szOut[nLength] = '\0';
    return nLength;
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
