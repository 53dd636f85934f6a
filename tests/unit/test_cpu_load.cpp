// The demo host's CPU load from two readings of the processor times.
#include <gtest/gtest.h>

#include "host/cpu_load.h"

namespace {

struct CpuCase {
    CpuTimes before;
    CpuTimes after;
    int nPercent;
};

TEST(CpuLoad, BusyShareOfTheElapsedTimeTruncated) {
    const CpuCase cases[] = {
        {{0, 0, 0}, {50, 100, 100}, 75},         // kernel time includes the idle time
        {{100, 200, 300}, {100, 300, 400}, 100}, //
        {{100, 200, 300}, {300, 400, 300}, 0},   // all idle
        {{0, 0, 0}, {2, 3, 0}, 33},              // 1 of 3
        {{5, 5, 5}, {5, 5, 5}, 0},               // no time passed
        {{90, 90, 90}, {10, 10, 10}, 0},         // counters went backwards
        {{0, 0, 0}, {9, 5, 0}, 0},               // more idle than time: a bad reading
    };
    for (const CpuCase& c : cases)
        EXPECT_EQ(c.nPercent, CpuLoadPercent(c.before, c.after))
            << c.after.nIdle << " " << c.after.nKernel << " " << c.after.nUser;
}

} // namespace
