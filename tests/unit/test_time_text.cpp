#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/time_text.h"
#include "tests/unit/in_utc.h"

namespace {

using TimeTextInUtc = InUtc;

TEST_F(TimeTextInUtc, KnownTimes) {
    struct Case {
        int32_t nTime;
        const char* expected;
    } cases[] = {
        {0, "00:00:00 01 Jan 1970"},         {1000000000, "01:46:40 09 Sep 2001"},
        {951782400, "00:00:00 29 Feb 2000"}, {INT32_MAX, "03:14:07 19 Jan 2038"},
        {-1, "23:59:59 31 Dec 1969"},        {INT32_MIN, "20:45:52 13 Dec 1901"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeText(c.nTime), c.expected) << c.nTime;
}

TEST_F(TimeTextInUtc, FollowsTheLocalZone) {
    setenv("TZ", "EST5", 1); // fixed five hours west, no daylight saving
    tzset();
    EXPECT_EQ(TimeText(0), "19:00:00 31 Dec 1969");
}

// The cache answers exactly what TimeText does, whatever order the times
// come in: runs a second apart over daylight-saving changes, also one in
// the middle of a local minute, zones whose minutes do not start with
// UTC's, steps back, jumps and the range's ends.
TEST_F(TimeTextInUtc, CacheGivesTheTextsOfTimeText) {
    const char* zones[] = {"UTC", "CET-1CEST,M3.5.0,M10.5.0/3", "LHST-10:30LHDT-11,M10.1.0,M4.1.0",
                           "XMT+0:44:30", "NPT-5:45", "XMT+0:44:30XDT+0:44,M3.5.0,M10.5.0/3",
                           // Moves on at ten seconds past its local minute.
                           "XMT+0:44:30XDT+0:44,M3.5.0/2:00:10,M10.5.0/3"};
    // 2001-03-25 00:58:00 UTC, two minutes before Europe springs forward.
    const int32_t nSpring = 985481880;
    // 2001-10-06 15:29:00 UTC, a minute before Lord Howe springs forward.
    const int32_t nLordHowe = 1002382140;
    // 2001-03-25 02:43:00 UTC, 90 seconds before a zone whose offset
    // changes by 30 seconds moves on, and 100 before the last zone does in
    // the middle of its local minute.
    const int32_t nHalfMinute = 985488180;
    for (const char* pszZone : zones) {
        setenv("TZ", pszZone, 1);
        tzset();
        TimeTextCache cache;
        std::vector<int32_t> times;
        for (int32_t nStart : {nSpring, nLordHowe, nHalfMinute, 0, INT32_MAX - 200, INT32_MIN})
            for (int i = 0; i < 200; ++i)
                times.push_back(nStart + (nStart == INT32_MIN ? i : i - (i % 3 == 2 ? 5 : 0)));
        for (int32_t nTime : {100, 159, 160, 99, 40, -1, 0, -60, 59, 60})
            times.push_back(nTime);
        for (int32_t nTime : times)
            ASSERT_EQ(std::string(cache.Text(nTime)), std::string(TimeText(nTime)))
                << pszZone << " at " << nTime;
    }
}

} // namespace
