/*
 * Each string owns one malloc'ed block laid out as a Header, then the characters, then a NUL.
 * m_pchData points at the first character, so the header sits just before it. A string that owns
 * no block points at s_emptyString.chNul, and OwnsBuffer tells the two cases apart by that address
 * alone. Reserve grows the block, Assign and Append fill it, and SetLength keeps nLength and the
 * terminating NUL in step. Length or capacity past kMaxLength aborts through OutOfMemory rather
 * than returning.
 */
#include "afx/cstring.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Keeps header + text + NUL comfortably inside an int and a 32-bit size_t.
const int kMaxLength = INT_MAX - 64;

// Without exceptions there is no way to report a failed allocation to the
// caller of an operator; treat it like the default new handler would.
[[noreturn]] void OutOfMemory() {
    // Printing to stderr and aborting also covers lengths past kMaxLength, not only a failed
    // allocation.
    fputs("CString: out of memory\n", stderr);
    abort();
}

// memcmp decides over the common prefix; if that ties, the shorter string sorts first. For
// example, "ab" against "abc" gives -1. The result is clamped to -1, 0 or 1.
int CompareBytes(const char* a, int na, const char* b, int nb) {
    int n = na < nb ? na : nb;
    int r = n ? memcmp(a, b, (size_t)n) : 0;
    if (r)
        return r < 0 ? -1 : 1;
    return na < nb ? -1 : (na > nb ? 1 : 0);
}

// Only A to Z change. Bytes above 127 pass through unchanged, so non-ASCII letters still compare
// with case.
unsigned char LowerAscii(char c) {
    unsigned char u = (unsigned char)c;
    return (u >= 'A' && u <= 'Z') ? (unsigned char)(u + ('a' - 'A')) : u;
}

int CompareBytesNoCase(const char* a, int na, const char* b, int nb) {
    int n = na < nb ? na : nb;
    for (int i = 0; i < n; i++) {
        unsigned char ca = LowerAscii(a[i]), cb = LowerAscii(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return na < nb ? -1 : (na > nb ? 1 : 0);
}

// A null pointer counts as length 0, so every const char* entry point accepts null.
int SafeLength(const char* psz) {
    if (!psz)
        return 0;
    size_t n = strlen(psz);
    if (n > (size_t)kMaxLength)
        OutOfMemory();
    return (int)n;
}

CString Concat(const char* pa, int na, const char* pb, int nb) {
    CString r;
    // The check is written as na > kMaxLength - nb so that the test itself cannot overflow int.
    if (na > kMaxLength - nb)
        OutOfMemory();
    int n = na + nb;
    // Two empty operands return the shared empty string without allocating.
    if (n == 0)
        return r;
    char* p = r.GetBuffer(n);
    if (na)
        memcpy(p, pa, (size_t)na);
    if (nb)
        memcpy(p + na, pb, (size_t)nb);
    r.ReleaseBuffer(n);
    return r;
}

} // namespace

// One shared, never written buffer for all strings that own none. Its header
// reads as length 0, capacity 0.
static struct {
    int nLength;
    int nCapacity;
    char chNul;
} s_emptyString = {0, 0, '\0'};

CString::CString() : m_pchData(&s_emptyString.chNul) {}

CString::CString(const char* psz) : m_pchData(&s_emptyString.chNul) {
    Assign(psz, SafeLength(psz));
}

// A null pointer or a non-positive length gives an empty string. Otherwise exactly nLength bytes
// are copied, embedded NULs included.
CString::CString(const char* pch, int nLength) : m_pchData(&s_emptyString.chNul) {
    if (pch && nLength > 0)
        Assign(pch, nLength);
}

CString::CString(const CString& src) : m_pchData(&s_emptyString.chNul) {
    Assign(src.m_pchData, src.GetLength());
}

// The buffer is taken over without copying. The source is left pointing at the shared empty
// buffer, so its destructor frees nothing.
CString::CString(CString&& src) noexcept : m_pchData(src.m_pchData) {
    src.m_pchData = &s_emptyString.chNul;
}

CString::~CString() {
    Release();
}

CString& CString::operator=(const CString& src) {
    if (this != &src)
        Assign(src.m_pchData, src.GetLength());
    return *this;
}

// The old buffer is freed before taking over, because the source's block replaces it outright.
CString& CString::operator=(CString&& src) noexcept {
    if (this != &src) {
        Release();
        m_pchData = src.m_pchData;
        src.m_pchData = &s_emptyString.chNul;
    }
    return *this;
}

CString& CString::operator=(const char* psz) {
    Assign(psz, SafeLength(psz));
    return *this;
}

// For the shared buffer, this lands on the nLength and nCapacity fields of s_emptyString, which
// read as 0.
CString::Header* CString::GetHeader() const {
    return reinterpret_cast<Header*>(m_pchData) - 1;
}

BOOL CString::OwnsBuffer() const {
    return m_pchData != &s_emptyString.chNul;
}

// Only an owned block is freed; the shared static buffer is never passed to free.
void CString::Release() {
    if (OwnsBuffer())
        free(GetHeader());
    m_pchData = &s_emptyString.chNul;
}

// For example, a capacity of 100 asked for 101 becomes 150. A capacity already at two thirds of
// kMaxLength or more jumps straight to kMaxLength.
void CString::Reserve(int nCapacity) {
    if (nCapacity > kMaxLength)
        OutOfMemory();
    Header* pOld = OwnsBuffer() ? GetHeader() : nullptr;
    if (pOld) {
        if (pOld->nCapacity >= nCapacity)
            return;
        // Grow by half again so that repeated appends stay linear.
        int nGrown = pOld->nCapacity < kMaxLength / 3 * 2 ? pOld->nCapacity + pOld->nCapacity / 2
                                                          : kMaxLength;
        if (nCapacity < nGrown)
            nCapacity = nGrown;
    }
    // From no buffer, realloc allocates afresh.
    Header* pNew = static_cast<Header*>(realloc(pOld, sizeof(Header) + (size_t)nCapacity + 1));
    if (!pNew)
        OutOfMemory();
    pNew->nCapacity = nCapacity;
    m_pchData = reinterpret_cast<char*>(pNew + 1);
    // A freshly allocated block has undefined contents, so it is set to length 0 and terminated. A
    // grown block keeps its header and text.
    if (!pOld) {
        pNew->nLength = 0;
        m_pchData[0] = '\0';
    }
    // The last slot is always NUL, so a buffer that GetBuffer's caller fills completely is still
    // terminated.
    m_pchData[nCapacity] = '\0';
}

// The caller must keep nLength within the current capacity, because the NUL is written at that
// index.
void CString::SetLength(int nLength) {
    if (!OwnsBuffer())
        return; // the shared buffer already reads as empty
    GetHeader()->nLength = nLength;
    m_pchData[nLength] = '\0';
}

// An empty source only sets the length to 0 and keeps any owned block for reuse, unlike Empty,
// which frees it.
void CString::Assign(const char* pch, int nLength) {
    if (!pch || nLength <= 0) {
        SetLength(0);
        return;
    }
    // When the block is big enough it is reused, and memmove tolerates pch overlapping the current
    // text.
    if (OwnsBuffer() && GetHeader()->nCapacity >= nLength) {
        // pch may point into our own text.
        memmove(m_pchData, pch, (size_t)nLength);
    } else {
        // Too small to contain pch, so pch is not ours: start afresh.
        Release();
        Reserve(nLength);
        memcpy(m_pchData, pch, (size_t)nLength);
    }
    SetLength(nLength);
}

void CString::Append(const char* pch, int nLength) {
    if (!pch || nLength <= 0)
        return;
    int nOld = GetLength();
    if (nOld > kMaxLength - nLength)
        OutOfMemory();
    // pch may point into our own text, which Reserve may move.
    ptrdiff_t nOffset = -1;
    // This detects a source inside our own block. The offset survives the realloc in Reserve. For
    // example, with s = "ab", s += s gives an offset of 0, a capacity of 4 and the result "abab".
    if (OwnsBuffer() && pch >= m_pchData && pch <= m_pchData + GetHeader()->nCapacity)
        nOffset = pch - m_pchData;
    Reserve(nOld + nLength);
    if (nOffset >= 0)
        pch = m_pchData + nOffset;
    memmove(m_pchData + nOld, pch, (size_t)nLength);
    SetLength(nOld + nLength);
}

int CString::GetLength() const {
    return GetHeader()->nLength;
}

BOOL CString::IsEmpty() const {
    return GetLength() == 0;
}

void CString::Empty() {
    Release();
}

// Indices past the length give '\0' even when an embedded NUL or spare capacity lies there.
char CString::GetAt(int nIndex) const {
    return (nIndex >= 0 && nIndex < GetLength()) ? m_pchData[nIndex] : '\0';
}

// A null psz compares as the empty string.
int CString::Compare(const char* psz) const {
    return CompareBytes(m_pchData, GetLength(), psz ? psz : "", SafeLength(psz));
}

int CString::Compare(const CString& str) const {
    return CompareBytes(m_pchData, GetLength(), str.m_pchData, str.GetLength());
}

int CString::CompareNoCase(const char* psz) const {
    return CompareBytesNoCase(m_pchData, GetLength(), psz ? psz : "", SafeLength(psz));
}

int CString::CompareNoCase(const CString& str) const {
    return CompareBytesNoCase(m_pchData, GetLength(), str.m_pchData, str.GetLength());
}

CString& CString::operator+=(const CString& str) {
    Append(str.m_pchData, str.GetLength());
    return *this;
}

CString& CString::operator+=(const char* psz) {
    Append(psz, SafeLength(psz));
    return *this;
}

CString& CString::operator+=(char ch) {
    Append(&ch, 1);
    return *this;
}

void CString::Format(const char* pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

// va_copy is needed because the first vsnprintf consumes its list while the second pass still
// needs the original. For example, a 300-character result gives n = 300, which is too big for
// szShort, so it is formatted again into a 301-byte buffer.
void CString::FormatV(const char* pszFormat, va_list args) {
    if (!pszFormat) {
        Empty();
        return;
    }
    // Most results fit on the stack, which saves a second formatting pass.
    // Formatting never goes straight into our own buffer: an argument may
    // point into it.
    char szShort[256];
    va_list argsCopy;
    va_copy(argsCopy, args);
    int n = vsnprintf(szShort, sizeof(szShort), pszFormat, argsCopy);
    va_end(argsCopy);
    // A negative result means vsnprintf failed, for example on an encoding error, and leaves the
    // string empty.
    if (n < 0) {
        Empty();
        return;
    }
    if ((size_t)n < sizeof(szShort)) {
        Assign(szShort, n);
        return;
    }
    CString strLong;
    char* p = strLong.GetBuffer(n);
    vsnprintf(p, (size_t)n + 1, pszFormat, args);
    strLong.ReleaseBuffer(n);
    *this = std::move(strLong);
}

// The request is never taken below the current length, so the existing text always fits and
// survives in the returned buffer.
char* CString::GetBuffer(int nMinBufLength) {
    int nLength = GetLength();
    if (nMinBufLength < nLength)
        nMinBufLength = nLength;
    // Even a zero-length request needs an own buffer: the caller may write
    // its NUL.
    if (!OwnsBuffer() || GetHeader()->nCapacity < nMinBufLength)
        Reserve(nMinBufLength);
    return m_pchData;
}

// Any negative length makes it scan for the first NUL within the capacity, so a buffer filled as
// "hi" followed by a NUL gets length 2. A length larger than the capacity is cut to the capacity.
void CString::ReleaseBuffer(int nNewLength) {
    if (!OwnsBuffer())
        return;
    int nCapacity = GetHeader()->nCapacity;
    if (nNewLength < 0) {
        const void* pNul = memchr(m_pchData, '\0', (size_t)nCapacity);
        nNewLength = pNul ? (int)(static_cast<const char*>(pNul) - m_pchData) : nCapacity;
    }
    if (nNewLength > nCapacity)
        nNewLength = nCapacity;
    SetLength(nNewLength);
}

CString CString::Left(int nCount) const {
    return Mid(0, nCount);
}

CString CString::Mid(int nFirst) const {
    return Mid(nFirst, GetLength());
}

// For example, "hello".Mid(3, 10) clamps the count to 2 and gives "lo", and Mid(-2, 2) starts at 0
// and gives "he". A non-positive count after clamping gives an empty string.
CString CString::Mid(int nFirst, int nCount) const {
    int nLength = GetLength();
    if (nFirst < 0)
        nFirst = 0;
    if (nFirst > nLength)
        nFirst = nLength;
    if (nCount > nLength - nFirst)
        nCount = nLength - nFirst;
    if (nCount <= 0)
        return CString();
    return CString(m_pchData + nFirst, nCount);
}

// The search covers only the stored length, so an embedded '\0' can be found, but the terminator
// cannot.
int CString::Find(char ch, int nStart) const {
    int nLength = GetLength();
    if (nStart < 0)
        nStart = 0;
    if (nStart >= nLength)
        return -1;
    const void* p = memchr(m_pchData + nStart, ch, (size_t)(nLength - nStart));
    return p ? (int)(static_cast<const char*>(p) - m_pchData) : -1;
}

int CString::Find(const char* pszSub, int nStart) const {
    if (!pszSub)
        return -1;
    int nLength = GetLength();
    int nSub = SafeLength(pszSub);
    if (nStart < 0)
        nStart = 0;
    if (nStart > nLength || nSub > nLength - nStart)
        return -1;
    // An empty pattern matches at nStart itself, once nStart has been clamped and checked against
    // the length.
    if (nSub == 0)
        return nStart;
    // memchr jumps to the next occurrence of the first character, limited to positions where the
    // whole pattern still fits, and memcmp then confirms the match. For example, searching
    // "abcabd" for "abd" rejects position 0 and returns 3.
    for (int i = nStart; i <= nLength - nSub;) {
        const void* p = memchr(m_pchData + i, pszSub[0], (size_t)(nLength - nSub - i + 1));
        if (!p)
            return -1;
        i = (int)(static_cast<const char*>(p) - m_pchData);
        if (memcmp(m_pchData + i, pszSub, (size_t)nSub) == 0)
            return i;
        i++;
    }
    return -1;
}

// The CString operands convert to const char* but are passed with their own lengths, so embedded
// NULs are kept.
CString operator+(const CString& a, const CString& b) {
    return Concat(a, a.GetLength(), b, b.GetLength());
}

CString operator+(const CString& a, const char* b) {
    return Concat(a, a.GetLength(), b, SafeLength(b));
}

CString operator+(const char* a, const CString& b) {
    return Concat(a, SafeLength(a), b, b.GetLength());
}

CString operator+(const CString& a, char b) {
    return Concat(a, a.GetLength(), &b, 1);
}

CString operator+(char a, const CString& b) {
    return Concat(&a, 1, b, b.GetLength());
}

// Unequal lengths decide at once. The const char* overloads below measure b with strlen, so a
// CString holding an embedded NUL never equals one.
bool operator==(const CString& a, const CString& b) {
    return a.GetLength() == b.GetLength() && a.Compare(b) == 0;
}
bool operator==(const CString& a, const char* b) {
    return a.Compare(b) == 0;
}
bool operator==(const char* a, const CString& b) {
    return b.Compare(a) == 0;
}
bool operator!=(const CString& a, const CString& b) {
    return !(a == b);
}
bool operator!=(const CString& a, const char* b) {
    return !(a == b);
}
bool operator!=(const char* a, const CString& b) {
    return !(a == b);
}
bool operator<(const CString& a, const CString& b) {
    return a.Compare(b) < 0;
}
bool operator<(const CString& a, const char* b) {
    return a.Compare(b) < 0;
}
// The comparison is taken from b's side and reversed, so that a can stay a plain pointer.
bool operator<(const char* a, const CString& b) {
    return b.Compare(a) > 0;
}
