// The text of any 32-bit time stamp in a handful of zones, against a
// calendar computed here from the zone's offsets: "%H:%M:%S %d %b %Y" of
// the local time, or empty only where the C library cannot convert it. A
// cache of these texts gives TimeText's for every time of a run from there.
//
// Input: a zone selector byte, the time stamp, then the steps of the run.
#include "fuzz/fuzz_support.h"

#include "common/time_text.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

struct Zone {
    const char* pszTz;
    // The offsets from UTC the zone's local time may have, in seconds.
    int nOffsets[2];
    int nOffsetCount;
};

const Zone kZones[] = {
    {"UTC0", {0}, 1},
    {"EST5", {-5 * 3600}, 1},
    {"XYZ-14", {14 * 3600}, 1},
    {"NPT-5:45", {5 * 3600 + 45 * 60}, 1},
    {"CET-1CEST,M3.5.0,M10.5.0/3", {3600, 7200}, 2},
    {"NST3:30NDT,M3.2.0,M11.1.0", {-3 * 3600 - 1800, -2 * 3600 - 1800}, 2},
    // Its offset changes by 30 seconds, in spring in the middle of a local
    // minute.
    {"XMT+0:44:30XDT+0:44,M3.5.0/2:00:10,M10.5.0/3", {-(44 * 60 + 30), -44 * 60}, 2},
};
const int kZoneCount = sizeof kZones / sizeof kZones[0];

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

// Proleptic Gregorian date of a day count since 1970-01-01.
void CivilDate(int64_t nDays, int64_t& nYear, int& nMonth, int& nDay) {
    const int64_t z = nDays + 719468; // days since 0000-03-01
    const int64_t nEra = FloorDiv(z, 146097);
    const int64_t nDayOfEra = z - nEra * 146097;
    const int64_t nYearOfEra =
        (nDayOfEra - nDayOfEra / 1460 + nDayOfEra / 36524 - nDayOfEra / 146096) / 365;
    const int64_t nDayOfYear = nDayOfEra - (365 * nYearOfEra + nYearOfEra / 4 - nYearOfEra / 100);
    const int64_t nShiftedMonth = (5 * nDayOfYear + 2) / 153; // March is 0
    nDay = (int)(nDayOfYear - (153 * nShiftedMonth + 2) / 5 + 1);
    nMonth = (int)(nShiftedMonth < 10 ? nShiftedMonth + 3 : nShiftedMonth - 9);
    nYear = nYearOfEra + nEra * 400 + (nMonth <= 2 ? 1 : 0);
}

std::string ExpectedText(int32_t nTime, int nOffset) {
    static const char* const s_pszMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int64_t t = (int64_t)nTime + nOffset;
    const int64_t nDays = FloorDiv(t, 86400);
    const int64_t nSeconds = t - nDays * 86400;
    int64_t nYear;
    int nMonth, nDay;
    CivilDate(nDays, nYear, nMonth, nDay);
    char sz[64];
    snprintf(sz, sizeof sz, "%02d:%02d:%02d %02d %s %lld", (int)(nSeconds / 3600),
             (int)(nSeconds / 60 % 60), (int)(nSeconds % 60), nDay, s_pszMonths[nMonth - 1],
             (long long)nYear);
    return sz;
}

void UseZone(int nZone) {
    static int s_nZone = -1;
    if (nZone == s_nZone)
        return;
    setenv("TZ", kZones[nZone].pszTz, 1);
    tzset();
    s_nZone = nZone;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    FuzzInput in(pData, nSize);
    const int nZone = in.Byte() % kZoneCount;
    const int32_t nTime = in.I32();
    UseZone(nZone);

    const CString strText = TimeText(nTime);
    if (strText.IsEmpty()) {
        const time_t t = nTime;
        struct tm tmLocal;
        FUZZ_CHECK(localtime_r(&t, &tmLocal) == nullptr);
        return 0;
    }
    const std::string text((const char*)strText, (size_t)strText.GetLength());
    bool bMatches = false;
    for (int i = 0; i < kZones[nZone].nOffsetCount; ++i)
        bMatches = bMatches || text == ExpectedText(nTime, kZones[nZone].nOffsets[i]);
    FUZZ_CHECK(bMatches);

    // A run of times on from there, a step of up to two minutes either way
    // each, through one cache: the texts of TimeText every time.
    TimeTextCache cache;
    int32_t nRunTime = nTime;
    FUZZ_CHECK(cache.Text(nRunTime) == strText);
    while (in.Left() > 0) {
        nRunTime = (int32_t)((uint32_t)nRunTime + (uint32_t)(int32_t)in.Between(-120, 120));
        FUZZ_CHECK(cache.Text(nRunTime) == TimeText(nRunTime));
    }
    return 0;
}
