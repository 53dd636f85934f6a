// Sample time stamps as text.
#pragma once

#include <cstdint>

#include "afx/cstring.h"

// Local time as "%H:%M:%S %d %b %Y" of signed 32-bit seconds since 1970;
// empty when the C library cannot convert the time.
CString TimeText(int32_t nTime);

// TimeText for runs of time stamps, as a history holds them: the C library
// converts a time once, and the seconds of later times up to the end of
// that local minute are written into its text. The text of the minute's
// last second is converted too, once, before the first such reuse: where
// the zone's offset changes inside the minute, the two disagree and every
// time is converted.
class TimeTextCache {
public:
    // TimeText(nTime), valid until the next call.
    const CString& Text(int32_t nTime);

private:
    // Whether the text still holds at m_nLast; drops the minute if not.
    bool CheckLastSecond();

    CString m_strText;
    bool m_bMinuteKnown = false;
    bool m_bLastChecked = false;
    // In 64 bits: a minute may begin before the range does.
    int64_t m_nMinuteStart = 0; // the time whose seconds are 00 in m_strText
    // The times whose texts are m_strText with their own seconds.
    int32_t m_nFirst = 0;
    int32_t m_nLast = 0;
};
