#include "common/time_text.h"

#include <ctime>

CString TimeText(int32_t nTime) {
    time_t t = (time_t)nTime;
    struct tm tmLocal;
    // The reentrant forms: windows may be painted from more than one thread.
#ifdef _WIN32
    if (localtime_s(&tmLocal, &t) != 0)
        return CString();
#else
    if (!localtime_r(&t, &tmLocal))
        return CString();
#endif
    char sz[64];
    size_t n = strftime(sz, sizeof(sz), "%H:%M:%S %d %b %Y", &tmLocal);
    return CString(sz, (int)n);
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

const CString& TimeTextCache::Text(int32_t nTime) {
    // In 64 bits: a minute may begin before the range does.
    const int64_t nSecond = (int64_t)nTime - m_nMinuteStart;
    if (m_bMinuteKnown && nSecond >= 0 && nSecond < 60) {
        char* p = m_strText.GetBuffer(m_strText.GetLength());
        p[6] = (char)('0' + nSecond / 10);
        p[7] = (char)('0' + nSecond % 10);
        m_strText.ReleaseBuffer(m_strText.GetLength());
        return m_strText;
    }
    m_strText = TimeText(nTime);
    // "HH:MM:SS ...": the seconds stand at 6 and 7. A leap second (60) or
    // anything unexpected is not cached.
    const char* p = m_strText;
    m_bMinuteKnown = m_strText.GetLength() >= 8 && p[2] == ':' && p[5] == ':' && IsDigit(p[6]) &&
                     IsDigit(p[7]) && p[6] < '6';
    if (m_bMinuteKnown)
        m_nMinuteStart = (int64_t)nTime - ((p[6] - '0') * 10 + (p[7] - '0'));
    return m_strText;
}
