// The platform-free core as 32-bit Windows builds it: the byte layouts hosts
// rely on, and the archive where LONG and DWORD are long types.
#include "tests/win/harness.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

size_t OffsetIn(const void* pObject, const void* pMember) {
    return static_cast<const char*>(pMember) - static_cast<const char*>(pObject);
}

TEST(LayoutOnWindows, RecordsHostsReadWithoutOurHeaders) {
    // Batch payload: vtable pointer, buffer, count, capacity, growth step.
    CPtrArray batch;
    EXPECT_EQ(4u, OffsetIn(&batch, &batch.m_pData));
    EXPECT_EQ(8u, OffsetIn(&batch, &batch.m_nSize));
    EXPECT_EQ(12u, OffsetIn(&batch, &batch.m_nMaxSize));
    EXPECT_EQ(16u, OffsetIn(&batch, &batch.m_nGrowBy));
    EXPECT_EQ(20u, sizeof batch);

    // Class record: name, object size, schema, creation function, base.
    const CRuntimeClass& rc = *RUNTIME_CLASS(CWnd);
    EXPECT_EQ(4u, OffsetIn(&rc, &rc.m_nObjectSize));
    EXPECT_EQ(8u, OffsetIn(&rc, &rc.m_wSchema));
    EXPECT_EQ(12u, OffsetIn(&rc, &rc.m_pfnCreateObject));
    EXPECT_EQ(16u, OffsetIn(&rc, &rc.m_pBaseClass));
    EXPECT_STREQ("CWnd", rc.m_lpszClassName);
    EXPECT_EQ(RUNTIME_CLASS(CObject), rc.m_pBaseClass);
}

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
