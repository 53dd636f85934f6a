// The archive as 32-bit Windows code uses it: LONG and DWORD are long types
// there, and must still go out as four bytes each.
#include "harness.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

TEST(ArchiveOnWindows, WindowsIntegerTypesAreFourLittleEndianBytes) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << (LONG)-2 << (DWORD)0x01020304 << (COLORREF)RGB(1, 2, 3) << (BOOL)TRUE << (UINT)7;
        EXPECT_FALSE(ar.IsFailed());
    }
    const BYTE expected[] = {0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1, 1, 2,
                             3,    0,    1,    0,    0, 0, 7, 0, 0, 0};
    ASSERT_EQ(sizeof expected, file.GetLength());
    EXPECT_EQ(0, memcmp(expected, file.GetBuffer(), sizeof expected));

    CMemFile input(expected, sizeof expected);
    CArchive ar(&input, CArchive::load);
    LONG n = 0;
    DWORD dw = 0;
    COLORREF cr = 0;
    BOOL b = FALSE;
    UINT u = 0;
    ar >> n >> dw >> cr >> b >> u;
    EXPECT_FALSE(ar.IsFailed());
    EXPECT_EQ(-2, n);
    EXPECT_EQ(0x01020304u, dw);
    EXPECT_EQ(RGB(1, 2, 3), cr);
    EXPECT_TRUE(b);
    EXPECT_EQ(7u, u);
    ar >> n; // past the end
    EXPECT_TRUE(ar.IsFailed());
    EXPECT_EQ(0, n);
}

} // namespace
