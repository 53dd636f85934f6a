// Binary serialization over a CFile: fixed little-endian layouts, and a
// failure state instead of exceptions.
#pragma once

#include <climits>
#include <cstdint>

#include "afx/afx_api.h"
#include "afx/cstring.h"
#include "afx/file.h"
#include "afx/wintypes.h"

// Every integer goes out as exactly its stated width: BYTE 1, WORD 2, the
// 32-bit types 4 (int, unsigned int, LONG, DWORD, COLORREF, UINT, BOOL).
// There is deliberately no overload for a 64-bit long, so storing one does
// not compile instead of silently changing the stream layout.
//
// A CString goes out as its length then its bytes. Length < 255: one byte;
// < 0xFFFE: 0xFF then a 16-bit length; otherwise 0xFF, 0xFFFF, then a 32-bit
// length. On loading, 0xFF then 0xFFFE marks a wide-character string, which
// is not supported and fails.
//
// Any failure (end of data, damaged data, a failed write, storing into a
// loading archive or the reverse, use after Close) sets a state that stays;
// from then on nothing is written and every load yields 0 or an empty string.
class AFX_API CArchive {
public:
    enum Mode { store = 0, load = 1 };

    CArchive(CFile* pFile, UINT nMode);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsStoring() const { return !m_bLoading; }
    BOOL IsLoading() const { return m_bLoading; }
    BOOL IsFailed() const { return m_bFailed; }
    CFile* GetFile() const { return m_pFile; }

    // Writes go straight to the file: Flush only flushes the file. Close
    // flushes and detaches from the file; the file itself stays open.
    void Flush();
    void Close();

    // Raw bytes. Read returns the count actually read; a short count at the
    // end of the data is not a failure.
    void Write(const void* pBuf, UINT nCount);
    UINT Read(void* pBuf, UINT nCount);

    CArchive& operator<<(BYTE by);
    CArchive& operator<<(WORD w);
    CArchive& operator<<(int n);
    CArchive& operator<<(unsigned int n);
#if LONG_MAX == 0x7FFFFFFF
    // Where long is 32-bit (Windows), LONG and DWORD are long types.
    CArchive& operator<<(long n);
    CArchive& operator<<(unsigned long n);
#endif
    CArchive& operator<<(float f);
    CArchive& operator<<(double d);
    CArchive& operator<<(const CString& str);

    CArchive& operator>>(BYTE& by);
    CArchive& operator>>(WORD& w);
    CArchive& operator>>(int& n);
    CArchive& operator>>(unsigned int& n);
#if LONG_MAX == 0x7FFFFFFF
    CArchive& operator>>(long& n);
    CArchive& operator>>(unsigned long& n);
#endif
    CArchive& operator>>(float& f);
    CArchive& operator>>(double& d);
    CArchive& operator>>(CString& str);

private:
    BOOL CanStore();
    BOOL CanLoad();
    void StoreBytes(const BYTE* p, UINT n);
    // All n bytes or a failure (and zeros).
    BOOL LoadBytes(BYTE* p, UINT n);
    void StoreUInt(uint64_t n, UINT nBytes);
    uint64_t LoadUInt(UINT nBytes);

    CFile* m_pFile;
    BOOL m_bLoading;
    BOOL m_bFailed;
};
