// Counted ANSI string of the class library.
#pragma once

#include <cstdarg>
#include <cstddef>

#include "afx/afx_api.h"
#include "afx/wintypes.h"

// Lets the compiler check Format arguments; mingw's C++ mode uses its own
// C99 printf, whose checker is gnu_printf.
#if defined(__MINGW_PRINTF_FORMAT)
#define AFX_PRINTF_FORMAT(fmt, args) __attribute__((format(__MINGW_PRINTF_FORMAT, fmt, args)))
#elif defined(__GNUC__)
#define AFX_PRINTF_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define AFX_PRINTF_FORMAT(fmt, args)
#endif

// The characters are preceded by a small header (length, capacity), so the
// length is O(1) and embedded NULs survive. Every empty string that owns no
// buffer points at one shared static buffer, so empty strings never allocate.
class AFX_API CString {
public:
    CString();
    CString(const char* psz); // null gives an empty string
    CString(const char* pch, int nLength);
    CString(const CString& src);
    CString(CString&& src) noexcept;
    ~CString();

    CString& operator=(const CString& src);
    CString& operator=(CString&& src) noexcept;
    CString& operator=(const char* psz);

    int GetLength() const;
    BOOL IsEmpty() const;
    void Empty(); // also frees the buffer

    operator const char*() const { return m_pchData; } // never null
    // Out-of-range indices give '\0'.
    char GetAt(int nIndex) const;
    char operator[](int nIndex) const { return GetAt(nIndex); }

    // Byte-wise, embedded NULs included; <0, 0 or >0.
    int Compare(const char* psz) const;
    int Compare(const CString& str) const;
    // Compares ASCII letters without regard to case.
    int CompareNoCase(const char* psz) const;
    int CompareNoCase(const CString& str) const;

    CString& operator+=(const CString& str);
    CString& operator+=(const char* psz);
    CString& operator+=(char ch);

    void Format(const char* pszFormat, ...) AFX_PRINTF_FORMAT(2, 3);
    void FormatV(const char* pszFormat, va_list args);

    // Writable buffer of at least nMinBufLength characters plus a NUL, holding
    // the current text. ReleaseBuffer sets the new length (-1: up to the
    // first NUL).
    char* GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength = -1);

    // Counts and positions are clamped to the string.
    CString Left(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;

    // Position of the first match at or after nStart, or -1.
    int Find(char ch, int nStart = 0) const;
    int Find(const char* pszSub, int nStart = 0) const;

private:
    struct Header {
        int nLength;
        int nCapacity; // characters, not counting the NUL
    };

    Header* GetHeader() const;
    BOOL OwnsBuffer() const;
    void Release();
    // Ensures an own buffer of at least nCapacity characters; keeps the text.
    void Reserve(int nCapacity);
    void Assign(const char* pch, int nLength);
    void Append(const char* pch, int nLength);
    void SetLength(int nLength);

    char* m_pchData;
};

AFX_API CString operator+(const CString& a, const CString& b);
AFX_API CString operator+(const CString& a, const char* b);
AFX_API CString operator+(const char* a, const CString& b);
AFX_API CString operator+(const CString& a, char b);
AFX_API CString operator+(char a, const CString& b);

AFX_API bool operator==(const CString& a, const CString& b);
AFX_API bool operator==(const CString& a, const char* b);
AFX_API bool operator==(const char* a, const CString& b);
AFX_API bool operator!=(const CString& a, const CString& b);
AFX_API bool operator!=(const CString& a, const char* b);
AFX_API bool operator!=(const char* a, const CString& b);
AFX_API bool operator<(const CString& a, const CString& b);
AFX_API bool operator<(const CString& a, const char* b);
AFX_API bool operator<(const char* a, const CString& b);
