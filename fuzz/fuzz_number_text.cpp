// Number texts against the C library. ParseNumber must give what atof gives
// for the longest prefix of the documented decimal form (found here by a
// state machine of its own); FormatNumber must give what "%.*f" gives,
// negative digit counts counting as 0, and its text must parse back to the
// value within the rounding the digit count allows. FormatWholeNumber must
// give the same text wherever it takes the number.
//
// Input: a selector byte, then the text, or a double and a digit count.
#include "fuzz/fuzz_support.h"

#include "common/number_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// End of [blanks][sign]digits[.digits][(e|E)[sign]digits], with at least
// one digit before the exponent; 0 when the text holds no such prefix.
size_t DecimalEnd(const char* s) {
    enum {
        kBlanks,
        kSign,
        kWhole,
        kBarePoint,
        kFraction,
        kE,
        kExponentSign,
        kExponent
    } state = kBlanks;
    size_t nEnd = 0;
    for (size_t i = 0; s[i]; ++i) {
        const char c = s[i];
        const bool bDigit = c >= '0' && c <= '9';
        const bool bSign = c == '+' || c == '-';
        const bool bE = c == 'e' || c == 'E';
        switch (state) {
        case kBlanks:
            if (isspace((unsigned char)c))
                continue;
            if (bSign) {
                state = kSign;
                break;
            }
            // Past the blanks, with no sign: what may follow a sign.
            [[fallthrough]];
        case kSign:
            if (c == '.')
                state = kBarePoint;
            else if (bDigit)
                state = kWhole;
            else
                return nEnd;
            break;
        case kWhole:
            if (c == '.')
                state = kFraction;
            else if (bE)
                state = kE;
            else if (!bDigit)
                return nEnd;
            break;
        case kBarePoint:
            if (!bDigit)
                return nEnd;
            state = kFraction;
            break;
        case kFraction:
            if (bE)
                state = kE;
            else if (!bDigit)
                return nEnd;
            break;
        case kE:
            if (bSign)
                state = kExponentSign;
            else if (bDigit)
                state = kExponent;
            else
                return nEnd;
            break;
        case kExponentSign:
            if (!bDigit)
                return nEnd;
            state = kExponent;
            break;
        case kExponent:
            if (!bDigit)
                return nEnd;
            break;
        }
        // Each state reached here ends a number, but for a sign, a bare
        // point and an exponent still without digits.
        if (state == kWhole || state == kFraction || state == kExponent)
            nEnd = i + 1;
    }
    return nEnd;
}

// Forms the C library reads beyond the decimal grammar: hexadecimal,
// infinities and NaNs.
bool IsExtendedForm(const char* s) {
    while (isspace((unsigned char)*s))
        ++s;
    if (*s == '+' || *s == '-')
        ++s;
    const char c = (char)tolower((unsigned char)s[0]);
    return c == 'i' || c == 'n' || (c == '0' && tolower((unsigned char)s[1]) == 'x');
}

void CheckParse(const std::string& text) {
    const size_t nEnd = DecimalEnd(text.c_str());
    const double expected = nEnd ? atof(text.substr(0, nEnd).c_str()) : 0.0;
    double d = -1.0;
    ParseNumber(text.c_str(), d);
    FUZZ_CHECK(SameBits(d, expected));

    // The grammar and the C library part only on the forms left out.
    char* pEnd = nullptr;
    strtod(text.c_str(), &pEnd);
    if ((size_t)(pEnd - text.c_str()) != nEnd)
        FUZZ_CHECK(IsExtendedForm(text.c_str()));
}

void CheckFormat(double value, int nDecimals) {
    const int nDigits = nDecimals < 0 ? 0 : nDecimals;
    const int nLength = snprintf(nullptr, 0, "%.*f", nDigits, value);
    FUZZ_CHECK(nLength > 0);
    std::vector<char> expected((size_t)nLength + 1);
    snprintf(expected.data(), expected.size(), "%.*f", nDigits, value);

    CString s("old");
    FormatNumber(value, nDecimals, s);
    FUZZ_CHECK(s.GetLength() == nLength);
    FUZZ_CHECK(strcmp(s, expected.data()) == 0);

    // The heap-free path, where it answers, writes the same text.
    char szWhole[24];
    const int nWholeLength = FormatWholeNumber(value, nDecimals, szWhole);
    if (nWholeLength >= 0) {
        FUZZ_CHECK(nWholeLength == nLength);
        FUZZ_CHECK(strcmp(szWhole, expected.data()) == 0);
    }

    if (!std::isfinite(value))
        return;
    double back = 0.0;
    ParseNumber(s, back);
    const double dUlp = std::nextafter(std::fabs(value), INFINITY) - std::fabs(value);
    FUZZ_CHECK(std::fabs(back - value) <= 0.5 * std::pow(10.0, -nDigits) + dUlp);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    FuzzInput in(pData, nSize);
    if (in.Byte() % 2 == 0) {
        // A bounded copy: texts come from edit fields and files of lines.
        size_t nText;
        const uint8_t* pText = in.TakeRest(nText);
        CheckParse(std::string((const char*)pText, nText < 512 ? nText : 512).c_str());
    } else {
        const double value = in.AnyDouble();
        CheckFormat(value, in.Between(-64, 400));
    }
    return 0;
}
