/*
 * Exercises CPtrArray, a growable array of untyped pointers. It covers the member layout that a
 * host reads through its own declaration, growth by automatic and fixed steps, SetSize, insertion
 * and removal, out-of-range indices, and freeing a batch by hand through the public fields. P
 * turns small integers into pointer values and Contents reads them back, so expectations can be
 * written as integer lists.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "afx/ptr_array.h"

namespace {

void* P(intptr_t n) {
    return reinterpret_cast<void*>(n);
}

std::vector<intptr_t> Contents(const CPtrArray& a) {
    std::vector<intptr_t> v;
    for (int i = 0; i < a.GetSize(); i++)
        v.push_back(reinterpret_cast<intptr_t>(a.GetAt(i)));
    return v;
}

ptrdiff_t OffsetIn(const CPtrArray& a, const void* pMember) {
    return static_cast<const char*>(pMember) - reinterpret_cast<const char*>(&a);
}

TEST(PtrArray, MembersFollowTheVtablePointer) {
    // A host reads these through its own declaration of the payload.
    CPtrArray a;
    // On a 64-bit build p is 8: the data pointer sits at 8, the 4-byte size at 16, the maximum at
    // 20 and the grow-by at 24.
    const ptrdiff_t p = (ptrdiff_t)sizeof(void*);
    EXPECT_EQ(OffsetIn(a, &a.m_pData), p);
    EXPECT_EQ(OffsetIn(a, &a.m_nSize), 2 * p);
    EXPECT_EQ(OffsetIn(a, &a.m_nMaxSize), 2 * p + 4);
    EXPECT_EQ(OffsetIn(a, &a.m_nGrowBy), 2 * p + 8);
    EXPECT_EQ(sizeof(a.m_nSize), 4u);
    EXPECT_TRUE(a.IsKindOf(RUNTIME_CLASS(CPtrArray)));
    EXPECT_STREQ(a.GetRuntimeClass()->m_lpszClassName, "CPtrArray");
}

TEST(PtrArray, AddGrowsAndKeepsOrder) {
    CPtrArray a;
    // Add returns the index it stored at, 0 for the first.
    for (intptr_t i = 1; i <= 5000; i++)
        ASSERT_EQ(a.Add(P(i)), (int)i - 1);
    EXPECT_EQ(a.GetSize(), 5000);
    EXPECT_EQ(a.GetUpperBound(), 4999);
    EXPECT_GE(a.m_nMaxSize, a.m_nSize);
    // Automatic steps stay bounded so a big array wastes little.
    EXPECT_LE(a.m_nMaxSize - a.m_nSize, 1024);
    for (int i = 0; i < 5000; i++)
        ASSERT_EQ(a[i], P(i + 1));
    // FreeExtra trims the capacity to exactly the 5000 in use and keeps the contents.
    a.FreeExtra();
    EXPECT_EQ(a.m_nMaxSize, 5000);
    EXPECT_EQ(a.GetAt(4999), P(5000));
}

TEST(PtrArray, FixedGrowthStep) {
    CPtrArray a;
    // A grow-by of 10 makes the first Add reserve 10 slots and the eleventh Add grow by 10 more,
    // to 20.
    a.SetSize(0, 10);
    a.Add(P(1));
    EXPECT_EQ(a.m_nMaxSize, 10);
    for (int i = 0; i < 10; i++)
        a.Add(P(1));
    EXPECT_EQ(a.m_nMaxSize, 20);
}

TEST(PtrArray, SetSizeFillsWithNullAndZeroFrees) {
    CPtrArray a;
    a.Add(P(7));
    EXPECT_TRUE(a.SetSize(4));
    EXPECT_EQ(Contents(a), (std::vector<intptr_t>{7, 0, 0, 0}));
    EXPECT_TRUE(a.SetSize(1));
    a.SetSize(3); // slots uncovered again must not show old values
    EXPECT_EQ(Contents(a), (std::vector<intptr_t>{7, 0, 0}));
    // Size zero releases the buffer entirely, while a negative size is refused and changes
    // nothing.
    EXPECT_TRUE(a.SetSize(0));
    EXPECT_EQ(a.m_pData, nullptr);
    EXPECT_EQ(a.m_nMaxSize, 0);
    EXPECT_FALSE(a.SetSize(-1));
    EXPECT_EQ(a.GetSize(), 0);
}

TEST(PtrArray, InsertAndRemove) {
    struct Case {
        const char* name;
        void (*op)(CPtrArray&);
        std::vector<intptr_t> expected;
    } cases[] = {
        {"insert front", [](CPtrArray& a) { a.InsertAt(0, P(9)); }, {9, 1, 2, 3}},
        {"insert middle x2", [](CPtrArray& a) { a.InsertAt(1, P(9), 2); }, {1, 9, 9, 2, 3}},
        {"insert at end", [](CPtrArray& a) { a.InsertAt(3, P(9)); }, {1, 2, 3, 9}},
        {"insert past end", [](CPtrArray& a) { a.InsertAt(5, P(9)); }, {1, 2, 3, 0, 0, 9}},
        {"insert bad index", [](CPtrArray& a) { a.InsertAt(-1, P(9)); }, {1, 2, 3}},
        {"remove first", [](CPtrArray& a) { a.RemoveAt(0); }, {2, 3}},
        {"remove two", [](CPtrArray& a) { a.RemoveAt(1, 2); }, {1}},
        {"remove past end", [](CPtrArray& a) { a.RemoveAt(2, 2); }, {1, 2, 3}},
        {"remove negative", [](CPtrArray& a) { a.RemoveAt(-1); }, {1, 2, 3}},
        {"remove all", [](CPtrArray& a) { a.RemoveAll(); }, {}},
    };
    // Each case starts from {1, 2, 3}. Inserting at 5 pads positions 3 and 4 with nulls, while a
    // negative index or a removal reaching past the end (2 + 2 > 3) leaves the array as it was.
    for (const Case& c : cases) {
        CPtrArray a;
        a.Add(P(1));
        a.Add(P(2));
        a.Add(P(3));
        c.op(a);
        EXPECT_EQ(Contents(a), c.expected) << c.name;
    }
}

TEST(PtrArray, BadIndicesNeitherReadNorWriteOutside) {
    CPtrArray a;
    a.Add(P(1));
    // Out-of-range reads return null and writes are dropped. ElementAt and operator[] on such an
    // index give a reference that reads null again afterwards, so nothing written through it lands
    // in the array.
    for (int i : {-1, 1, 1000, INT32_MIN}) {
        EXPECT_EQ(a.GetAt(i), nullptr);
        a.SetAt(i, P(5));
        a.ElementAt(i) = P(6);
        a[i] = P(7);
        EXPECT_EQ(a.ElementAt(i), nullptr) << i;
    }
    EXPECT_EQ(Contents(a), (std::vector<intptr_t>{1}));
    a.SetAt(0, P(4));
    a[0] = P(8);
    EXPECT_EQ(a.GetAt(0), P(8));
}

struct Sample {
    std::vector<int> values;
};

TEST(PtrArray, ReceiverFreesPayloadByHand) {
    // The host allocates the batch and its entries; the receiving window
    // deletes each entry, frees the buffer and the object itself. ASan checks
    // that nothing leaks or is freed twice.
    CPtrArray* pBatch = new CPtrArray;
    for (int i = 0; i < 100; i++)
        pBatch->Add(new Sample{std::vector<int>(i + 1, i)});

    int nTotal = 0;
    // The receiver walks the public fields directly, deleting each Sample, then frees the buffer
    // with ::operator delete.
    for (int32_t i = 0; i < pBatch->m_nSize; i++) {
        Sample* pSample = static_cast<Sample*>(pBatch->m_pData[i]);
        nTotal += (int)pSample->values.size();
        delete pSample;
    }
    ::operator delete(pBatch->m_pData);
    // The fields are cleared so that the destructor run by delete finds an empty array rather than
    // the freed buffer.
    pBatch->m_pData = nullptr;
    pBatch->m_nSize = 0;
    pBatch->m_nMaxSize = 0;
    delete pBatch;
    // The samples hold 1 to 100 values, 5050 in all.
    EXPECT_EQ(nTotal, 100 * 101 / 2);
}

} // namespace
