/*
 * A growable array of void pointers kept in one ::operator new buffer, with m_nSize slots in use
 * out of m_nMaxSize. Growth goes through SetSize, which widens the buffer through Reallocate by
 * m_nGrowBy or by an automatic step. Add and InsertAt build on SetSize, while RemoveAt only shifts
 * slots down, and RemoveAll and FreeExtra free or trim the buffer. Bad indices read as null, write
 * nowhere, or make the call fail.
 */
#include "afx/ptr_array.h"

#include <cstddef>
#include <cstring>
#include <new>

IMPLEMENT_DYNAMIC(CPtrArray, CObject)

namespace {

// Largest element count whose byte size still fits a size_t (32-bit hosts).
const int64_t kMaxElements = (int64_t)(SIZE_MAX / sizeof(void*)) < (int64_t)INT32_MAX
                                 ? (int64_t)(SIZE_MAX / sizeof(void*))
                                 : (int64_t)INT32_MAX;

} // namespace

CPtrArray::CPtrArray() : m_pData(nullptr), m_nSize(0), m_nMaxSize(0), m_nGrowBy(0) {}

CPtrArray::~CPtrArray() {
    ::operator delete(m_pData);
}

// Copies the first m_nSize slots into a new block of nNewMax slots, so callers keep nNewMax at
// least m_nSize. If allocation fails, the old buffer, size and capacity are untouched. An nNewMax
// of 0 frees the buffer and leaves m_pData null.
BOOL CPtrArray::Reallocate(int32_t nNewMax) {
    void** pNew = nullptr;
    if (nNewMax > 0) {
        // nothrow: no exceptions here; the block still pairs with the plain
        // ::operator delete the receiver uses.
        pNew = static_cast<void**>(::operator new((size_t)nNewMax * sizeof(void*), std::nothrow));
        if (!pNew)
            return FALSE;
        if (m_nSize > 0)
            memcpy(pNew, m_pData, (size_t)m_nSize * sizeof(void*));
    }
    ::operator delete(m_pData);
    m_pData = pNew;
    m_nMaxSize = nNewMax;
    return TRUE;
}

BOOL CPtrArray::SetSize(int nNewSize, int nGrowBy) {
    if (nGrowBy >= 0)
        m_nGrowBy = nGrowBy;
    // The growth step is stored even when the new size is then refused.
    if (nNewSize < 0 || nNewSize > kMaxElements)
        return FALSE;
    if (nNewSize == 0) {
        // A size of 0 frees the buffer as well as emptying the array.
        RemoveAll();
        return TRUE;
    }
    if (nNewSize > m_nMaxSize) {
        int64_t nStep = m_nGrowBy;
        if (nStep <= 0) {
            // Small arrays grow by a few slots, large ones by an eighth.
            nStep = m_nSize / 8;
            nStep = nStep < 4 ? 4 : (nStep > 1024 ? 1024 : nStep);
        }
        int64_t nNewMax = (int64_t)m_nMaxSize + nStep;
        // A large jump is met exactly: SetSize(500) on a capacity of 16 allocates 500 slots.
        if (nNewMax < nNewSize)
            nNewMax = nNewSize;
        if (nNewMax > kMaxElements)
            nNewMax = kMaxElements;
        if (!Reallocate((int32_t)nNewMax))
            return FALSE;
    }
    // Slots above the old size are nulled, including any left over from an earlier shrink.
    for (int32_t i = m_nSize; i < nNewSize; i++)
        m_pData[i] = nullptr;
    m_nSize = nNewSize;
    return TRUE;
}

void* CPtrArray::GetAt(int nIndex) const {
    return (nIndex >= 0 && nIndex < m_nSize) ? m_pData[nIndex] : nullptr;
}

void CPtrArray::SetAt(int nIndex, void* newElement) {
    if (nIndex >= 0 && nIndex < m_nSize)
        m_pData[nIndex] = newElement;
}

void*& CPtrArray::ElementAt(int nIndex) {
    if (nIndex >= 0 && nIndex < m_nSize)
        return m_pData[nIndex];
    // A reference must refer to something; writes through it go nowhere.
    static thread_local void* s_pScratch;
    s_pScratch = nullptr;
    return s_pScratch;
}

int CPtrArray::Add(void* newElement) {
    int nIndex = m_nSize;
    // Checking against kMaxElements first keeps nIndex + 1 from overflowing.
    if (nIndex >= kMaxElements || !SetSize(nIndex + 1))
        return -1;
    m_pData[nIndex] = newElement;
    return nIndex;
}

BOOL CPtrArray::InsertAt(int nIndex, void* newElement, int nCount) {
    if (nIndex < 0 || nCount < 0 || (int64_t)nIndex + nCount > kMaxElements)
        return FALSE;
    if (nCount == 0)
        return TRUE;
    int nOldSize = m_nSize;
    // Past the end, SetSize fills the gap with nulls. InsertAt(5, p, 2) on 3 elements keeps the 3,
    // puts nulls at 3 and 4, then p at 5 and 6.
    if (nIndex >= nOldSize) {
        if (!SetSize(nIndex + nCount))
            return FALSE;
    } else {
        if ((int64_t)nOldSize + nCount > kMaxElements || !SetSize(nOldSize + nCount))
            return FALSE;
        // The grow has already raised m_nSize, so the old tail moves up by nCount into the new
        // space.
        memmove(m_pData + nIndex + nCount, m_pData + nIndex,
                (size_t)(nOldSize - nIndex) * sizeof(void*));
    }
    for (int i = 0; i < nCount; i++)
        m_pData[nIndex + i] = newElement;
    return TRUE;
}

void CPtrArray::RemoveAt(int nIndex, int nCount) {
    if (nIndex < 0 || nCount < 0 || (int64_t)nIndex + nCount > m_nSize)
        return;
    // Only the slots after the range move down, and the capacity is kept.
    int nMove = m_nSize - (nIndex + nCount);
    if (nMove > 0)
        memmove(m_pData + nIndex, m_pData + nIndex + nCount, (size_t)nMove * sizeof(void*));
    m_nSize -= nCount;
}

void CPtrArray::RemoveAll() {
    ::operator delete(m_pData);
    m_pData = nullptr;
    m_nSize = 0;
    m_nMaxSize = 0;
}

void CPtrArray::FreeExtra() {
    // On failure the larger buffer simply stays.
    if (m_nSize != m_nMaxSize)
        Reallocate(m_nSize);
}
