/*
 * Covers the number helpers on both sides of text. ParseNumber must match this platform's atof on
 * decimal input, yet read hex, infinity and NaN spellings only as far as their leading decimal
 * digits, so both builds agree. FormatNumber writes a fixed count of decimals, and
 * FormatWholeNumber is a heap-free path that must write the same text and length as FormatNumber
 * or return -1. Text written with six decimals must parse back close to the value it came from.
 */
#include <cmath>
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

#include "common/number_text.h"

namespace {

TEST(NumberText, ParsesLikeAtofOnTheDecimalGrammar) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"  12.5x", 12.5}, {"-3e2", -300.0}, {"abc", 0.0},    {"", 0.0},   {".5", 0.5},
        {"1e", 1.0},       {"+-1", 0.0},     {"\t\n 7", 7.0}, {"5.", 5.0}, {"1.e2", 100.0},
        {"1e+2x", 100.0},  {"2E-3", 0.002},  {"-.25", -0.25}, {".", 0.0},  {"-", 0.0},
        {"1e-", 1.0},      {"12 34", 12.0},  {"007", 7.0},
    };
    for (const Case& c : cases) {
        // d starts at -99 so a call that left it untouched would show; inputs with no number must
        // store 0.
        double d = -99.0;
        ParseNumber(c.text, d);
        EXPECT_EQ(d, c.expected) << '"' << c.text << '"';
        EXPECT_EQ(d, atof(c.text)) << '"' << c.text << '"'; // same as this platform's atof
    }
    double d = -99.0;
    // A null pointer stores 0 as well.
    ParseNumber(nullptr, d);
    EXPECT_EQ(d, 0.0);
}

TEST(NumberText, IgnoresWhatOnlySomeAtofsAccept) {
    // glibc's atof reads these; msvcrt's does not. Both builds must agree.
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"0x1A", 0.0}, {"-0x10", -0.0}, {"inf", 0.0},     {"-infinity", 0.0},
        {"nan", 0.0},  {"NAN(1)", 0.0}, {" 0x1p3 ", 0.0}, {"1x2", 1.0},
    };
    for (const Case& c : cases) {
        double d = -99.0;
        ParseNumber(c.text, d);
        EXPECT_EQ(d, c.expected) << '"' << c.text << '"';
        // No input may give NaN, not even "nan" or "NAN(1)".
        EXPECT_FALSE(std::isnan(d)) << c.text;
    }
}

TEST(NumberText, FormatsWithTheGivenDecimals) {
    struct Case {
        double value;
        int nDecimals;
        const char* expected;
    } cases[] = {
        {12.6, 0, "13"},       {12.6, -3, "13"},
        {3.14159, 2, "3.14"},  {-3.14159, 3, "-3.142"},
        {0.5, 3, "0.500"},     {-2.0, 1, "-2.0"},
        {1e6, 1, "1000000.0"}, {123.456, 10, "123.4560000000"},
    };
    for (const Case& c : cases) {
        // s starts as "old" so the check proves the text is replaced, not appended to.
        CString s("old");
        // A negative decimal count acts as zero: 12.6 with -3 prints "13", as with 0.
        FormatNumber(c.value, c.nDecimals, s);
        EXPECT_EQ(s, c.expected) << c.value << " with " << c.nDecimals;
    }
}

// Whole numbers take the heap-free path and read as FormatNumber writes
// them; everything else is left to FormatNumber.
TEST(NumberText, WholeNumbersWithoutTheHeap) {
    // 2^53: whole numbers up to 2^53 - 1 in magnitude take the path, and 2^53 itself is refused.
    const double kTwo53 = 9007199254740992.0;
    struct Case {
        double value;
        int nDecimals;
        const char* expected; // null: not a number for this path
    } cases[] = {
        {0.0, 0, "0"},
        {120.0, 0, "120"},
        {-15.0, 0, "-15"},
        {4294967295.0, 0, "4294967295"},
        {kTwo53 - 1, 0, "9007199254740991"},
        {-(kTwo53 - 1), 0, "-9007199254740991"},
        {kTwo53, 0, nullptr},
        {-kTwo53, 0, nullptr},
        {-0.0, 0, nullptr},
        {0.5, 0, nullptr},
        {-2.5, 0, nullptr},
        {1e300, 0, nullptr},
        {std::numeric_limits<double>::infinity(), 0, nullptr},
        {std::numeric_limits<double>::quiet_NaN(), 0, nullptr},
        {7.0, 1, nullptr},
        {7.0, -2, "7"},
    };
    for (const Case& c : cases) {
        // 24 bytes hold the longest text accepted, "-9007199254740991", which is 17 characters
        // plus the NUL.
        char sz[24];
        // -0.0 also returns -1, leaving its sign to FormatNumber, and any nonzero decimal count
        // refuses even a whole value like 7.0.
        int nLength = FormatWholeNumber(c.value, c.nDecimals, sz);
        if (!c.expected) {
            EXPECT_EQ(nLength, -1) << c.value;
            continue;
        }
        CString strLibrary;
        FormatNumber(c.value, c.nDecimals, strLibrary);
        EXPECT_STREQ(sz, c.expected) << c.value;
        EXPECT_EQ(strLibrary, c.expected) << c.value;
        // The returned length must equal the library text's length, so callers need not measure
        // the buffer.
        EXPECT_EQ(nLength, strLibrary.GetLength()) << c.value;
    }
}

TEST(NumberText, FormattedTextParsesBack) {
    // Six decimals round to within half of 1e-6, hence the 5e-7 tolerance; 1e-5 comes back from
    // "0.000010".
    for (double v : {0.125, -98765.4321, 1e-5, 42.0}) {
        CString s;
        FormatNumber(v, 6, s);
        double d = 0;
        ParseNumber(s, d);
        EXPECT_NEAR(d, v, 5e-7) << (const char*)s;
    }
}

} // namespace
