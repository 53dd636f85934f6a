// Sample time stamps as text.
#pragma once

#include <cstdint>

#include "afx/cstring.h"

// Local time as "%H:%M:%S %d %b %Y" of signed 32-bit seconds since 1970;
// empty when the C library cannot convert the time.
CString TimeText(int32_t nTime);

// TimeText for runs of time stamps, as a history holds them: the C library
// converts a time once per local minute, and the seconds of later times in
// that minute are written into its text. This relies on the local zone's
// offset changing only where a local minute begins, and on a clock without
// leap seconds.
class TimeTextCache {
public:
    // TimeText(nTime), valid until the next call.
    const CString& Text(int32_t nTime);

private:
    CString m_strText;
    bool m_bMinuteKnown = false;
    int64_t m_nMinuteStart = 0; // the time whose seconds are 00 in m_strText
};
