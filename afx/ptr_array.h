// Growable array of untyped pointers.
#pragma once

#include <cstdint>

#include "afx/object.h"

// The members are public and their layout right after the vtable pointer is
// fixed: a filled array doubles as a heap payload that a host posts to our
// windows, and the receiver reads m_pData/m_nSize/m_nMaxSize directly and
// frees the buffer with ::operator delete. The array never owns the elements.
class AFX_API CPtrArray : public CObject {
    DECLARE_DYNAMIC(CPtrArray)

public:
    void** m_pData; // allocated with ::operator new(bytes)
    int32_t m_nSize;
    int32_t m_nMaxSize;
    int32_t m_nGrowBy; // 0 or -1: automatic step

    CPtrArray();
    ~CPtrArray() override; // frees the buffer, not the elements

    int GetSize() const { return m_nSize; }
    int GetUpperBound() const { return m_nSize - 1; }
    // New slots are null. nGrowBy >= 0 replaces the growth step. FALSE when
    // nNewSize is negative or too large, or memory runs out.
    BOOL SetSize(int nNewSize, int nGrowBy = -1);

    // Bad indices read as null and are not written.
    void* GetAt(int nIndex) const;
    void SetAt(int nIndex, void* newElement);
    // A bad index yields a scratch slot outside the array.
    void*& ElementAt(int nIndex);
    void* operator[](int nIndex) const { return GetAt(nIndex); }
    void*& operator[](int nIndex) { return ElementAt(nIndex); }

    // Index of the new element, or -1 when memory runs out.
    int Add(void* newElement);
    // Inserting past the end first extends the array with nulls.
    BOOL InsertAt(int nIndex, void* newElement, int nCount = 1);
    // Ignored unless the whole range lies inside the array.
    void RemoveAt(int nIndex, int nCount = 1);
    void RemoveAll(); // frees the buffer
    void FreeExtra();

private:
    BOOL Reallocate(int32_t nNewMax);
};
