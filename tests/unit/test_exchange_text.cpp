// Integer text as dialog data exchange accepts it, and the numbered
// placeholders of its messages.
#include "afx/exchange_text.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* pszText;
    bool bAccepted;
    int nValue;
};

TEST(ExchangeText, ParseIntAcceptsSignedDecimalsWithBlanksOnly) {
    // INT_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
    // One past either end, and anything larger, is rejected rather than wrapped.
    const ParseCase cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"  -17  ", true, -17},
        {"\t+5\r\n", true, 5},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"+ 5", false, 0},
        {"12a", false, 0},
        {"1 2", false, 0},
        {"1.5", false, 0},
        {"0x10", false, 0},
        {"abc", false, 0},
    };
    for (const ParseCase& c : cases) {
        // 1234 marks the output, so a rejected text must leave it untouched.
        int nValue = 1234;
        EXPECT_EQ(c.bAccepted, (bool)AfxParseInt(c.pszText, nValue)) << "'" << c.pszText << "'";
        EXPECT_EQ(c.bAccepted ? c.nValue : 1234, nValue) << "'" << c.pszText << "'";
    }
    int nValue = 9;
    // A null text is rejected like empty text, and the output keeps its value.
    EXPECT_FALSE(AfxParseInt(nullptr, nValue));
    EXPECT_EQ(9, nValue);
}

TEST(ExchangeText, FormatString2FillsBothPlaceholdersOnly) {
    EXPECT_EQ(CString("Please enter an integer between -5 and 100."),
              AfxFormatString2("Please enter an integer between %1 and %2.", "-5", "100"));
    // A placeholder may appear more than once and in any order.
    EXPECT_EQ(CString("b a b"), AfxFormatString2("%2 %1 %2", "a", "b"));
    EXPECT_EQ(CString("100% %3 %"), AfxFormatString2("100% %3 %", "a", "b"));
    // A null argument fills in as empty text, and a null format gives an empty result, as the next
    // line shows. A %3 or a lone % is left as written.
    EXPECT_EQ(CString("[]"), AfxFormatString2("[%1]", nullptr, "b"));
    EXPECT_EQ(CString(""), AfxFormatString2(nullptr, "a", "b"));
}

} // namespace
