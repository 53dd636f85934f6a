#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "common/time_text.h"

namespace {

// Runs each test in UTC and puts the caller's zone back afterwards.
class TimeTextInUtc : public testing::Test {
protected:
    void SetUp() override {
        const char* pOld = getenv("TZ");
        m_bHadTz = pOld != nullptr;
        if (m_bHadTz)
            m_strOldTz = pOld;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (m_bHadTz)
            setenv("TZ", m_strOldTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_bHadTz = false;
    std::string m_strOldTz;
};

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

} // namespace
