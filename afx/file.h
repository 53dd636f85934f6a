// Byte streams for the archive: a file on disk and a file in memory.
#pragma once

#include <cstdio>

#include "afx/afx_api.h"
#include "afx/wintypes.h"

// A file on disk over C stdio. Failures are return values.
class AFX_API CFile {
public:
    enum OpenFlags {
        modeRead = 0x0001,
        modeWrite = 0x0002,
        modeCreate = 0x0004, // create, or truncate an existing file
    };

    CFile();
    virtual ~CFile(); // closes
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Without modeCreate the file must exist; modeCreate alone implies
    // modeWrite. Closes a file opened before.
    virtual BOOL Open(const char* pszPath, UINT nOpenFlags);
    virtual void Close();
    virtual BOOL IsOpen() const;

    // Bytes actually read; 0 at the end, on error or when not readable.
    virtual UINT Read(void* pBuf, UINT nCount);
    // FALSE when not all bytes were written.
    virtual BOOL Write(const void* pBuf, UINT nCount);
    virtual BOOL Flush();
    virtual void SeekToBegin();
    virtual UINT GetLength() const;

private:
    BOOL PrepareFor(BOOL bWrite);

    FILE* m_pStream;
    UINT m_nOpenFlags;
    int m_nLastOp; // stdio needs a seek between a read and a write
};

// A growable buffer in memory, positioned like a file. Always open.
class AFX_API CMemFile : public CFile {
public:
    CMemFile();                               // empty, for writing
    CMemFile(const void* pData, UINT nCount); // copies, for reading
    ~CMemFile() override;

    BOOL Open(const char* pszPath, UINT nOpenFlags) override; // always FALSE
    void Close() override;                                    // keeps the bytes
    BOOL IsOpen() const override;

    UINT Read(void* pBuf, UINT nCount) override;
    // Writes at the position, extending the buffer; FALSE when memory runs
    // out.
    BOOL Write(const void* pBuf, UINT nCount) override;
    BOOL Flush() override;
    void SeekToBegin() override;
    UINT GetLength() const override;

    // The bytes written or copied in; GetLength() of them.
    const BYTE* GetBuffer() const { return m_pBuffer; }

private:
    BYTE* m_pBuffer;
    UINT m_nSize;
    UINT m_nCapacity;
    UINT m_nPosition;
};
