/*
 * Writes values to a CFile as fixed-width little-endian bytes and reads them back. Every store
 * goes through StoreUInt or Write to StoreBytes, which calls CanStore. Every load goes through
 * LoadUInt to LoadBytes, which calls CanLoad; the string loader reads the file directly. All of
 * these share one m_bFailed flag. Once it is set, stores do nothing, and numeric loads and string
 * loads yield zero or empty. A string is a length prefix followed by raw bytes, and its body is
 * read in bounded chunks.
 */
#include "afx/archive.h"

#include <cstring>

namespace {

// Longest string a load accepts; CString cannot hold much more.
const uint32_t kMaxStringLength = 0x7FFF0000u;

// String bodies come in by pieces of this size, so an untrusted length
// prefix never decides an allocation: the buffer grows only with bytes that
// really arrived.
const UINT kStringChunk = 4096;

// A 16-bit length with this value is never written for a real string, because lengths of this size
// and above take the 32-bit form. On load it is therefore taken as the wide-string marker.
const uint32_t kWideStringMarker = 0xFFFE;

} // namespace

// Only the load bit of nMode is tested. A null file starts the archive in the failed state, so
// every later call is a no-op.
CArchive::CArchive(CFile* pFile, UINT nMode)
    : m_pFile(pFile), m_bLoading((nMode & load) != 0), m_bFailed(pFile == nullptr) {}

CArchive::~CArchive() {
    // Because the destructor closes, a storing archive is flushed when it goes out of scope.
    Close();
}

void CArchive::Flush() {
    // Only a storing archive flushes. A failed flush is remembered in m_bFailed like any other
    // failure.
    if (m_pFile && !m_bLoading && !m_pFile->Flush())
        m_bFailed = TRUE;
}

void CArchive::Close() {
    Flush();
    m_pFile = nullptr;
}

// A store into a loading or detached archive does more than refuse. It sets the sticky failure, so
// every later load fails too.
BOOL CArchive::CanStore() {
    if (!m_bFailed && (!m_pFile || m_bLoading))
        m_bFailed = TRUE;
    return !m_bFailed;
}

BOOL CArchive::CanLoad() {
    if (!m_bFailed && (!m_pFile || !m_bLoading))
        m_bFailed = TRUE;
    return !m_bFailed;
}

void CArchive::StoreBytes(const BYTE* p, UINT n) {
    if (CanStore() && !m_pFile->Write(p, n))
        m_bFailed = TRUE;
}

// On any failure the destination is zeroed, so a short read never leaves stale bytes behind.
BOOL CArchive::LoadBytes(BYTE* p, UINT n) {
    if (CanLoad() && m_pFile->Read(p, n) == n)
        return TRUE;
    m_bFailed = TRUE;
    memset(p, 0, n);
    return FALSE;
}

// The lowest byte goes first. For example, StoreUInt(0x1234, 2) writes 0x34 then 0x12. nBytes must
// not exceed 8, the size of buf.
void CArchive::StoreUInt(uint64_t n, UINT nBytes) {
    BYTE buf[8];
    for (UINT i = 0; i < nBytes; i++)
        buf[i] = (BYTE)(n >> (8 * i));
    StoreBytes(buf, nBytes);
}

// The bytes are reassembled in the same order StoreUInt wrote them. A failed read returns 0
// without touching buf's contents.
uint64_t CArchive::LoadUInt(UINT nBytes) {
    BYTE buf[8];
    if (!LoadBytes(buf, nBytes))
        return 0;
    uint64_t n = 0;
    for (UINT i = 0; i < nBytes; i++)
        n |= (uint64_t)buf[i] << (8 * i);
    return n;
}

// A zero count returns before CanStore, so writing nothing never marks a loading archive as
// failed.
void CArchive::Write(const void* pBuf, UINT nCount) {
    if (nCount)
        StoreBytes(static_cast<const BYTE*>(pBuf), nCount);
}

// Only the wrong direction or a detached file counts as a failure here. A short count is passed
// back unchanged.
UINT CArchive::Read(void* pBuf, UINT nCount) {
    if (!CanLoad())
        return 0;
    return m_pFile->Read(pBuf, nCount);
}

CArchive& CArchive::operator<<(BYTE by) {
    StoreUInt(by, 1);
    return *this;
}

CArchive& CArchive::operator<<(WORD w) {
    StoreUInt(w, 2);
    return *this;
}

// The cast keeps the two's-complement bits, so -1 is written as FF FF FF FF.
CArchive& CArchive::operator<<(int n) {
    StoreUInt((uint32_t)n, 4);
    return *this;
}

CArchive& CArchive::operator<<(unsigned int n) {
    StoreUInt((uint32_t)n, 4);
    return *this;
}

#if LONG_MAX == 0x7FFFFFFF
CArchive& CArchive::operator<<(long n) {
    StoreUInt((uint32_t)n, 4);
    return *this;
}

CArchive& CArchive::operator<<(unsigned long n) {
    StoreUInt((uint32_t)n, 4);
    return *this;
}
#endif

// The float's bit pattern is copied unchanged, so NaNs and signed zeros round-trip exactly.
CArchive& CArchive::operator<<(float f) {
    uint32_t n;
    memcpy(&n, &f, sizeof(n));
    StoreUInt(n, 4);
    return *this;
}

CArchive& CArchive::operator<<(double d) {
    uint64_t n;
    memcpy(&n, &d, sizeof(n));
    StoreUInt(n, 8);
    return *this;
}

// For example, a length of 300 goes out as FF, then 2C 01, then the bytes. A length of 0xFFFE goes
// out as FF, FF FF, FE FF 00 00, then the bytes.
CArchive& CArchive::operator<<(const CString& str) {
    uint32_t nLength = (uint32_t)str.GetLength();
    if (nLength < 0xFF) {
        StoreUInt(nLength, 1);
    } else if (nLength < kWideStringMarker) {
        StoreUInt(0xFF, 1);
        StoreUInt(nLength, 2);
    } else {
        StoreUInt(0xFF, 1);
        StoreUInt(0xFFFF, 2);
        StoreUInt(nLength, 4);
    }
    // For an empty string, Write writes nothing, so the whole record is the single byte 00.
    Write((const char*)str, nLength);
    return *this;
}

CArchive& CArchive::operator>>(BYTE& by) {
    by = (BYTE)LoadUInt(1);
    return *this;
}

CArchive& CArchive::operator>>(WORD& w) {
    w = (WORD)LoadUInt(2);
    return *this;
}

CArchive& CArchive::operator>>(int& n) {
    // Going through int32_t restores the sign, so FF FF FF FF loads as -1.
    n = (int)(int32_t)(uint32_t)LoadUInt(4);
    return *this;
}

CArchive& CArchive::operator>>(unsigned int& n) {
    n = (unsigned int)LoadUInt(4);
    return *this;
}

#if LONG_MAX == 0x7FFFFFFF
CArchive& CArchive::operator>>(long& n) {
    n = (long)(int32_t)(uint32_t)LoadUInt(4);
    return *this;
}

CArchive& CArchive::operator>>(unsigned long& n) {
    n = (unsigned long)LoadUInt(4);
    return *this;
}
#endif

CArchive& CArchive::operator>>(float& f) {
    uint32_t n = (uint32_t)LoadUInt(4);
    memcpy(&f, &n, sizeof(f));
    return *this;
}

CArchive& CArchive::operator>>(double& d) {
    uint64_t n = LoadUInt(8);
    memcpy(&d, &n, sizeof(d));
    return *this;
}

CArchive& CArchive::operator>>(CString& str) {
    // Emptying first means every early return leaves str empty.
    str.Empty();
    uint32_t nLength = (uint32_t)LoadUInt(1);
    if (nLength == 0xFF) {
        nLength = (uint32_t)LoadUInt(2);
        if (nLength == kWideStringMarker)
            m_bFailed = TRUE;
        else if (nLength == 0xFFFF)
            nLength = (uint32_t)LoadUInt(4);
    }
    if (nLength > kMaxStringLength)
        m_bFailed = TRUE;
    // This also catches a prefix that could not be read, because LoadUInt has already set the
    // flag. Reaching the loop therefore implies CanLoad passed, so m_pFile is non-null here.
    if (m_bFailed)
        return *this;

    uint32_t nHave = 0;
    while (nHave < nLength) {
        // For example, a 10000-byte body arrives as chunks of 4096, 4096 and 1808.
        UINT nChunk = nLength - nHave < kStringChunk ? nLength - nHave : kStringChunk;
        // GetBuffer keeps the bytes already read and grows the capacity by at least half each
        // time, so appending chunk by chunk stays linear.
        char* p = str.GetBuffer((int)(nHave + nChunk));
        // The file is read directly rather than through LoadBytes, so that a short count is
        // measured instead of zero-filled.
        UINT nGot = m_pFile->Read(p + nHave, nChunk);
        nHave += nGot;
        // The length is set to the bytes that really arrived before any check, so the string never
        // claims unread bytes.
        str.ReleaseBuffer((int)nHave);
        if (nGot < nChunk) {
            m_bFailed = TRUE;
            str.Empty();
            return *this;
        }
    }
    return *this;
}
