#include "common/time_text.h"

#include <cstdint>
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

// The seconds of a text "HH:MM:SS ..." stand at 6 and 7.
void PutSeconds(CString& strText, int nSecond) {
    char* p = strText.GetBuffer(strText.GetLength());
    p[6] = (char)('0' + nSecond / 10);
    p[7] = (char)('0' + nSecond % 10);
    strText.ReleaseBuffer(strText.GetLength());
}

} // namespace

const CString& TimeTextCache::Text(int32_t nTime) {
    if (m_bMinuteKnown && nTime >= m_nFirst && nTime <= m_nLast &&
        (m_bLastChecked || CheckLastSecond())) {
        PutSeconds(m_strText, (int)(nTime - m_nMinuteStart));
        return m_strText;
    }
    m_strText = TimeText(nTime);
    // A leap second (60) or anything unexpected is not reused.
    const char* p = m_strText;
    m_bMinuteKnown = m_strText.GetLength() >= 8 && p[2] == ':' && p[5] == ':' && IsDigit(p[6]) &&
                     IsDigit(p[7]) && p[6] < '6';
    if (m_bMinuteKnown) {
        m_nMinuteStart = (int64_t)nTime - ((p[6] - '0') * 10 + (p[7] - '0'));
        // Only forward from a converted time: histories run oldest first,
        // and one check at the minute's end then covers every reuse.
        m_nFirst = nTime;
        m_nLast = (int32_t)(m_nMinuteStart + 59 < INT32_MAX ? m_nMinuteStart + 59 : INT32_MAX);
        m_bLastChecked = false;
    }
    return m_strText;
}

bool TimeTextCache::CheckLastSecond() {
    CString strExpected = m_strText;
    PutSeconds(strExpected, (int)(m_nLast - m_nMinuteStart));
    m_bLastChecked = TimeText(m_nLast) == strExpected;
    m_bMinuteKnown = m_bLastChecked;
    return m_bLastChecked;
}
