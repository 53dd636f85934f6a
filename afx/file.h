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
        // Nobody else may open the file meanwhile (Windows; elsewhere
        // ignored).
        shareExclusive = 0x0010,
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

    // Deletes the file at the path; FALSE when that fails.
    static BOOL Remove(const char* pszPath);

private:
    BOOL PrepareFor(BOOL bWrite);

    FILE* m_pStream;
    UINT m_nOpenFlags;
    int m_nLastOp; // stdio needs a seek between a read and a write
};

// A text file as Windows stores one, alike on every platform: WriteString
// stores each '\n' as CR LF. Writes collect in a buffer of its own, so many
// short lines cost few calls to the system. A failed write stays failed
// until the next Open: later writes do nothing and Flush answers FALSE.
// Read, SeekToBegin and GetLength are the plain file's: they see only what
// Flush or Close has written.
class AFX_API CStdioFile : public CFile {
public:
    CStdioFile();
    ~CStdioFile() override; // writes what is buffered, then closes
    BOOL Open(const char* pszPath, UINT nOpenFlags) override;
    void Close() override;

    BOOL WriteString(const char* psz);
    BOOL WriteString(const char* pch, UINT nLength);
    // Raw bytes, in order with the strings.
    BOOL Write(const void* pBuf, UINT nCount) override;
    // Writes the buffer and flushes the file; FALSE when anything written
    // since Open failed.
    BOOL Flush() override;

private:
    BOOL Buffer(const char* pch, UINT nCount);
    BOOL WriteBuffer();

    char* m_pBuffer;
    UINT m_nBuffered;
    BOOL m_bFailed;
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
