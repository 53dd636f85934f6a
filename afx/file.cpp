/*
 * Implements three streams over one interface. CFile turns open flags into a stdio mode and tracks
 * the last operation, so a read after a write, or the reverse, gets the seek stdio requires.
 * CStdioFile turns each newline into CR LF and collects output in a 64 KB buffer that goes to
 * CFile::Write when full, on Flush and on Close, behind a failure flag that stays set. CMemFile
 * keeps a growable heap buffer with its own size and position and never opens a disk file.
 */
#include "afx/file.h"

#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <share.h>
#endif

namespace {

enum { opNone, opRead, opWrite };

// Bytes a CStdioFile collects before it writes them.
const UINT kTextBufferSize = 64 * 1024;

FILE* OpenStream(const char* pszPath, const char* pszMode, UINT nOpenFlags) {
#ifdef _WIN32
    // With the exclusive flag the file is opened denying others both reading and writing.
    if (nOpenFlags & CFile::shareExclusive)
        return _fsopen(pszPath, pszMode, _SH_DENYRW);
#else
    (void)nOpenFlags;
#endif
    return fopen(pszPath, pszMode);
}

} // namespace

CFile::CFile() : m_pStream(nullptr), m_nOpenFlags(0), m_nLastOp(opNone) {}

CFile::~CFile() {
    // Not virtual dispatch: a derived part is already gone here.
    CFile::Close();
}

BOOL CFile::Open(const char* pszPath, UINT nOpenFlags) {
    Close();
    if (!pszPath)
        return FALSE;
    if (nOpenFlags & modeCreate)
        nOpenFlags |= modeWrite;
    BOOL bRead = (nOpenFlags & modeRead) != 0;
    BOOL bWrite = (nOpenFlags & modeWrite) != 0;
    const char* pszMode;
    // modeRead|modeCreate gives "w+b", which truncates and then allows reading and writing;
    // modeWrite alone gives "r+b".
    if (nOpenFlags & modeCreate)
        pszMode = bRead ? "w+b" : "wb";
    else if (bWrite)
        pszMode = "r+b"; // must exist, and is not truncated
    else if (bRead)
        pszMode = "rb";
    else
        return FALSE;
    m_pStream = OpenStream(pszPath, pszMode, nOpenFlags);
    if (!m_pStream)
        return FALSE;
    m_nOpenFlags = nOpenFlags;
    m_nLastOp = opNone;
    return TRUE;
}

void CFile::Close() {
    if (m_pStream)
        fclose(m_pStream);
    m_pStream = nullptr;
    m_nOpenFlags = 0;
    m_nLastOp = opNone;
}

BOOL CFile::IsOpen() const {
    return m_pStream != nullptr;
}

BOOL CFile::PrepareFor(BOOL bWrite) {
    if (!m_pStream || !(m_nOpenFlags & (bWrite ? modeWrite : modeRead)))
        return FALSE;
    int nOp = bWrite ? opWrite : opRead;
    // A zero seek from the current position is the switch stdio asks for between reading and
    // writing; a first operation needs none.
    if (m_nLastOp != opNone && m_nLastOp != nOp && fseek(m_pStream, 0, SEEK_CUR) != 0)
        return FALSE;
    m_nLastOp = nOp;
    return TRUE;
}

UINT CFile::Read(void* pBuf, UINT nCount) {
    if (!pBuf || nCount == 0 || !PrepareFor(FALSE))
        return 0;
    return (UINT)fread(pBuf, 1, nCount, m_pStream);
}

BOOL CFile::Write(const void* pBuf, UINT nCount) {
    if (nCount == 0)
        return TRUE;
    if (!pBuf || !PrepareFor(TRUE))
        return FALSE;
    return fwrite(pBuf, 1, nCount, m_pStream) == nCount;
}

BOOL CFile::Flush() {
    return m_pStream && fflush(m_pStream) == 0;
}

void CFile::SeekToBegin() {
    if (m_pStream) {
        rewind(m_pStream);
        m_nLastOp = opNone;
    }
}

UINT CFile::GetLength() const {
    if (!m_pStream)
        return 0;
    // Buffered writes must reach the file before its end can be measured.
    fflush(m_pStream);
    long nPos = ftell(m_pStream);
    if (nPos < 0 || fseek(m_pStream, 0, SEEK_END) != 0)
        return 0;
    long nEnd = ftell(m_pStream);
    // The old position is restored, so measuring leaves later reads and writes where they were.
    fseek(m_pStream, nPos, SEEK_SET);
    return nEnd < 0 ? 0 : (UINT)nEnd;
}

BOOL CFile::Remove(const char* pszPath) {
    return pszPath && remove(pszPath) == 0;
}

CStdioFile::CStdioFile() : m_pBuffer(nullptr), m_nBuffered(0), m_bFailed(FALSE) {}

CStdioFile::~CStdioFile() {
    CStdioFile::Close();
    free(m_pBuffer);
}

BOOL CStdioFile::Open(const char* pszPath, UINT nOpenFlags) {
    Close();
    m_bFailed = FALSE;
    // The buffer is allocated once and kept over later Opens; the destructor frees it.
    if (!m_pBuffer)
        m_pBuffer = static_cast<char*>(malloc(kTextBufferSize));
    return m_pBuffer && CFile::Open(pszPath, nOpenFlags);
}

void CStdioFile::Close() {
    // The buffer is written first, while the stream it belongs to is still open.
    WriteBuffer();
    CFile::Close();
}

BOOL CStdioFile::WriteString(const char* psz) {
    return WriteString(psz, psz ? (UINT)strlen(psz) : 0);
}

BOOL CStdioFile::WriteString(const char* pch, UINT nLength) {
    const char* pEnd = pch + nLength;
    while (pch < pEnd && !m_bFailed) {
        const char* pLineEnd = static_cast<const char*>(memchr(pch, '\n', (size_t)(pEnd - pch)));
        if (!pLineEnd)
            return Buffer(pch, (UINT)(pEnd - pch));
        // Each line's text, then CR LF for its '\n': "a\nb" buffers "a", "\r\n", then "b".
        Buffer(pch, (UINT)(pLineEnd - pch));
        Buffer("\r\n", 2);
        pch = pLineEnd + 1;
    }
    return !m_bFailed;
}

BOOL CStdioFile::Write(const void* pBuf, UINT nCount) {
    return nCount == 0 || (pBuf && Buffer(static_cast<const char*>(pBuf), nCount));
}

BOOL CStdioFile::Flush() {
    return WriteBuffer() && CFile::Flush();
}

BOOL CStdioFile::Buffer(const char* pch, UINT nCount) {
    // Writing to a closed file counts as a failure, which lasts until the next Open.
    if (!IsOpen())
        m_bFailed = TRUE;
    while (nCount && !m_bFailed) {
        // A full buffer is written out before more is copied, so one long write passes through in
        // 64 KB pieces.
        if (m_nBuffered == kTextBufferSize)
            WriteBuffer();
        UINT nRoom = kTextBufferSize - m_nBuffered;
        UINT nTake = nCount < nRoom ? nCount : nRoom;
        memcpy(m_pBuffer + m_nBuffered, pch, nTake);
        m_nBuffered += nTake;
        pch += nTake;
        nCount -= nTake;
    }
    return !m_bFailed;
}

BOOL CStdioFile::WriteBuffer() {
    if (m_nBuffered && !m_bFailed && !CFile::Write(m_pBuffer, m_nBuffered))
        m_bFailed = TRUE;
    // The buffer is emptied even on failure, so the failed bytes are dropped, not retried.
    m_nBuffered = 0;
    return !m_bFailed;
}

CMemFile::CMemFile() : m_pBuffer(nullptr), m_nSize(0), m_nCapacity(0), m_nPosition(0) {}

CMemFile::CMemFile(const void* pData, UINT nCount) : CMemFile() {
    if (pData && nCount)
        Write(pData, nCount);
    // Writing the copy leaves the position at its end; reading starts at zero.
    m_nPosition = 0;
}

CMemFile::~CMemFile() {
    free(m_pBuffer);
}

BOOL CMemFile::Open(const char*, UINT) {
    return FALSE;
}

void CMemFile::Close() {}

BOOL CMemFile::IsOpen() const {
    return TRUE;
}

UINT CMemFile::Read(void* pBuf, UINT nCount) {
    if (!pBuf || m_nPosition >= m_nSize)
        return 0;
    UINT nLeft = m_nSize - m_nPosition;
    if (nCount > nLeft)
        nCount = nLeft;
    memcpy(pBuf, m_pBuffer + m_nPosition, nCount);
    m_nPosition += nCount;
    return nCount;
}

BOOL CMemFile::Write(const void* pBuf, UINT nCount) {
    if (nCount == 0)
        return TRUE;
    // The end position must fit a UINT.
    if (!pBuf || nCount > UINT(-1) - m_nPosition)
        return FALSE;
    UINT nEnd = m_nPosition + nCount;
    if (nEnd > m_nCapacity) {
        // Doubling keeps a stream of small writes linear.
        UINT nNew = m_nCapacity < 64 ? 64 : m_nCapacity;
        while (nNew < nEnd)
            nNew = nNew > UINT(-1) / 2 ? nEnd : nNew * 2;
        BYTE* p = static_cast<BYTE*>(realloc(m_pBuffer, nNew));
        if (!p)
            return FALSE;
        m_pBuffer = p;
        m_nCapacity = nNew;
    }
    memcpy(m_pBuffer + m_nPosition, pBuf, nCount);
    m_nPosition = nEnd;
    // Writing inside the data overwrites it without changing the size.
    if (nEnd > m_nSize)
        m_nSize = nEnd;
    return TRUE;
}

BOOL CMemFile::Flush() {
    return TRUE;
}

void CMemFile::SeekToBegin() {
    m_nPosition = 0;
}

UINT CMemFile::GetLength() const {
    return m_nSize;
}
