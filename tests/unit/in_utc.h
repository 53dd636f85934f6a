// A fixture for tests of local-time texts: each test runs in UTC, and the
// caller's zone is put back afterwards.
#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

class InUtc : public testing::Test {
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
