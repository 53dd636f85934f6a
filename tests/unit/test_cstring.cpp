/*
 * Exercises CString as a byte string with an explicit length. Every empty value shares one buffer,
 * and embedded NUL bytes survive copy, move and append. Assignments whose source lies in the
 * target's own buffer still work. Comparisons order unsigned bytes and then lengths. Substring,
 * search and buffer calls clamp positions that are out of range instead of failing.
 */
#include <cstring>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "afx/cstring.h"

namespace {

// Uses GetLength rather than the NUL terminator, so bytes after an embedded NUL are compared too.
std::string Bytes(const CString& s) {
    return std::string((const char*)s, (size_t)s.GetLength());
}

TEST(CString, EmptyStringsShareOneBufferAndAreNeverNull) {
    // Null text, empty text, a zero or negative count, and a null pointer with a positive count
    // must all give the same empty string.
    CString a, b(nullptr), c(""), d("abc", 0), e("abc", -5), f(nullptr, 3);
    const char* pShared = a;
    for (const CString* s : {&a, &b, &c, &d, &e, &f}) {
        EXPECT_TRUE(s->IsEmpty());
        EXPECT_EQ(s->GetLength(), 0);
        // Pointer equality with a default-constructed string shows that the empty state is one
        // shared buffer, not a null pointer.
        EXPECT_EQ((const char*)*s, pShared);
        EXPECT_STREQ(*s, "");
    }
    CString g("text");
    // Emptying a string that has text, and assigning a null pointer, must both go back to that
    // shared buffer.
    g.Empty();
    EXPECT_EQ((const char*)g, pShared);
    g = (const char*)nullptr;
    EXPECT_EQ((const char*)g, pShared);
}

TEST(CString, EmbeddedNulsSurviveCopyMoveAndAppend) {
    const char raw[] = {'a', '\0', 'b', '\0'};
    CString s(raw, 4);
    EXPECT_EQ(s.GetLength(), 4);
    CString copy(s);
    copy += s;
    EXPECT_EQ(Bytes(copy), std::string(raw, 4) + std::string(raw, 4));
    CString moved(std::move(copy));
    EXPECT_EQ(moved.GetLength(), 8);
    // After the move, the source is a usable empty string.
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(moved.GetAt(2), 'b');
    // The bytes are a, NUL, b, NUL twice, so a search from index 3 skips the first b at 2 and
    // finds the second at 6.
    EXPECT_EQ(moved.Find('b', 3), 6);
    EXPECT_NE(s, CString("a")); // same up to the first NUL, longer
    // "a" is a strict prefix of s, so it orders first.
    EXPECT_TRUE(CString("a") < s);
}

TEST(CString, AssignmentToItselfAndFromItsOwnText) {
    CString s("hello world");
    s = s;
    EXPECT_EQ(s, "hello world");
    // The source points six bytes into s's own buffer, so the new text must be read before the old
    // buffer is let go.
    s = (const char*)s + 6;
    EXPECT_EQ(s, "world");
    s += s;
    EXPECT_EQ(s, "worldworld");
    s += (const char*)s + 5; // source moves when the buffer grows
    EXPECT_EQ(s, "worldworldworld");
    // The format argument is s's current text, so Format must finish reading it before it
    // overwrites s.
    s.Format("<%s>", (const char*)s);
    EXPECT_EQ(s, "<worldworldworld>");
}

TEST(CString, ComparisonsOrderBytesAndLengths) {
    struct Case {
        const char* a;
        const char* b;
        int nSign;
        int nSignNoCase;
    } cases[] = {
        {"abc", "abc", 0, 0},  {"abc", "abd", -1, -1},   {"abc", "ab", 1, 1}, {"", "a", -1, -1},
        {"ABC", "abc", -1, 0}, {"Zeta", "alpha", -1, 1}, {"\xe9", "a", 1, 1}, // bytes compare
                                                                              // unsigned
    };
    // Compare may return any magnitude, so only its sign is checked.
    auto sign = [](int n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); };
    for (const Case& c : cases) {
        CString a(c.a), b(c.b);
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        // 'A' is 0x41 and 'a' is 0x61, so "ABC" is below "abc" only when case counts, and 'Z'
        // (0x5A) puts "Zeta" below "alpha". Read unsigned, 0xE9 is 233, which is above 'a' at 97.
        EXPECT_EQ(sign(a.Compare(c.b)), c.nSign);
        EXPECT_EQ(sign(a.Compare(b)), c.nSign);
        EXPECT_EQ(sign(a.CompareNoCase(c.b)), c.nSignNoCase);
        EXPECT_EQ(sign(a.CompareNoCase(b)), c.nSignNoCase);
        EXPECT_EQ(a == b, c.nSign == 0);
        EXPECT_EQ(a == c.b, c.nSign == 0);
        EXPECT_EQ(c.a == b, c.nSign == 0);
        EXPECT_EQ(a != c.b, c.nSign != 0);
        EXPECT_EQ(a < b, c.nSign < 0);
        EXPECT_EQ(a < c.b, c.nSign < 0);
        EXPECT_EQ(c.a < b, c.nSign < 0);
    }
    // A null pointer compares like empty text.
    EXPECT_EQ(CString("").Compare(nullptr), 0);
}

TEST(CString, ConcatenationInAllCombinations) {
    CString ab("ab");
    EXPECT_EQ(ab + CString("cd"), "abcd");
    EXPECT_EQ(ab + "cd", "abcd");
    EXPECT_EQ("cd" + ab, "cdab");
    EXPECT_EQ(ab + 'c', "abc");
    EXPECT_EQ('c' + ab, "cab");
    EXPECT_EQ(ab + (const char*)nullptr, "ab");
    EXPECT_TRUE((CString() + "").IsEmpty());

    CString s;
    std::string expected;
    // 3000 one-byte appends pass through many regrowths, and the result must match std::string
    // byte for byte.
    for (int i = 0; i < 3000; i++) { // many small appends through regrowth
        s += (char)('a' + i % 26);
        expected += (char)('a' + i % 26);
    }
    EXPECT_EQ(Bytes(s), expected);
}

TEST(CString, FormatHandlesAnyLength) {
    CString s;
    s.Format("%d-%s-%.2f", -42, "x", 1.5);
    EXPECT_EQ(s, "-42-x-1.50");
    std::string long_(5000, 'q');
    // A 5002-byte result shows that Format is not bounded by some short length.
    s.Format("[%s]", long_.c_str());
    EXPECT_EQ(Bytes(s), "[" + long_ + "]");
    s.Format("%s", "");
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CString, GetBufferAndReleaseBuffer) {
    CString s("abc");
    // Asking for a larger buffer keeps the current text at its start.
    char* p = s.GetBuffer(20);
    EXPECT_STREQ(p, "abc"); // keeps the text
    strcpy(p, "window text");
    // Without a length, ReleaseBuffer takes the text up to the first NUL written.
    s.ReleaseBuffer();
    EXPECT_EQ(s, "window text");

    p = s.GetBuffer(0); // never shrinks below the text
    EXPECT_STREQ(p, "window text");
    // An explicit length cuts the text to its first six bytes.
    s.ReleaseBuffer(6);
    EXPECT_EQ(s, "window");

    CString e;
    p = e.GetBuffer(0); // writable even for an empty string
    p[0] = '\0';
    e.ReleaseBuffer();
    EXPECT_TRUE(e.IsEmpty());
    EXPECT_TRUE(CString().IsEmpty()); // the shared buffer stayed clean

    CString n;
    p = n.GetBuffer(4);
    memcpy(p, "x\0yz", 4);
    n.ReleaseBuffer(100); // clamped to the buffer
    // The explicit length keeps the NUL at index 1 from cutting the text, so the length covers the
    // four written bytes yet stays below the 100 asked for.
    EXPECT_GE(n.GetLength(), 4);
    EXPECT_LT(n.GetLength(), 100);
    EXPECT_EQ(n.GetAt(2), 'y');
}

TEST(CString, SubstringsClampToTheText) {
    CString s("abcdef");
    struct Case {
        int nFirst;
        int nCount;
        const char* expected;
    } mids[] = {
        {0, 3, "abc"}, {2, 2, "cd"}, {4, 100, "ef"}, {-3, 2, "ab"},
        {6, 1, ""},    {100, 1, ""}, {1, -1, ""},    {0, 6, "abcdef"},
    };
    // {-3,2} starts at 0 and gives "ab", and {4,100} keeps the two bytes that are left. A start at
    // or past the end, or a negative count, gives an empty string.
    for (const Case& c : mids)
        EXPECT_EQ(s.Mid(c.nFirst, c.nCount), c.expected) << c.nFirst << "," << c.nCount;
    EXPECT_EQ(s.Mid(3), "def");
    EXPECT_EQ(s.Left(2), "ab");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Left(99), "abcdef");
    EXPECT_EQ(s[1], 'b');
    // Reading at the length, or before the start, returns NUL.
    EXPECT_EQ(s.GetAt(6), '\0');
    EXPECT_EQ(s.GetAt(-1), '\0');
}

TEST(CString, FindCharactersAndSubstrings) {
    CString s("abcabcab");
    struct Case {
        const char* sub;
        int nStart;
        int nExpected;
    } cases[] = {
        {"abc", 0, 0},  {"abc", 1, 3}, {"cab", 0, 2}, {"ab", 7, -1},        {"ab", 6, 6},
        {"abd", 0, -1}, {"", 3, 3},    {"b", -5, 1},  {"abcabcabX", 0, -1},
    };
    // The empty substring is found at the start position itself, and a negative start counts from
    // 0. "ab" from 7 has only one byte left, so it is not found.
    for (const Case& c : cases)
        EXPECT_EQ(s.Find(c.sub, c.nStart), c.nExpected) << c.sub << " from " << c.nStart;
    EXPECT_EQ(s.Find('c'), 2);
    EXPECT_EQ(s.Find('c', 3), 5);
    EXPECT_EQ(s.Find('z'), -1);
    // A null substring finds nothing, unlike "", which matches.
    EXPECT_EQ(s.Find((const char*)nullptr), -1);
}

} // namespace
