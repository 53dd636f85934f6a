// The router display's platform-free rules: load states, layout, and its
// archive record.
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/test_support.h"
#include "afx/archive.h"
#include "quorlen/router_layout.h"
#include "quorlen/router_settings.h"
#include "quorlen/router_state.h"

namespace {

struct StateCase {
    int nLoad;
    int nYellow;
    int nRed;
    LoadState expected;
};

TEST(RouterState, RedIsTestedFirstAndThrottlesCountWhenReached) {
    const StateCase cases[] = {
        {80, 50, 80, LoadState::Red},    // reaches red exactly
        {79, 50, 80, LoadState::Yellow}, //
        {59, 60, 90, LoadState::Normal}, //
        {60, 60, 90, LoadState::Yellow}, // reaches yellow exactly
        {50, 70, 40, LoadState::Red},    // red below yellow: Yellow unreachable
        {69, 70, 40, LoadState::Red},    //
        {30, 70, 40, LoadState::Normal}, //
        {150, 60, 85, LoadState::Red},   // loads outside 0..100 count as they are
        {-5, -10, 0, LoadState::Yellow}, // signed comparisons
        {100, 9999, 9999, LoadState::Normal},
        {INT_MAX, 9999, 9999, LoadState::Red},
        {INT_MIN, INT_MIN + 1, INT_MAX, LoadState::Normal},
    };
    for (const StateCase& c : cases) {
        EXPECT_EQ(c.expected, StateOfLoad(c.nLoad, c.nYellow, c.nRed))
            << c.nLoad << " against " << c.nYellow << "/" << c.nRed;
    }
    const StateColors colors = {1, 2, 3};
    EXPECT_EQ(1u, colors.ColorOf(LoadState::Normal));
    EXPECT_EQ(2u, colors.ColorOf(LoadState::Yellow));
    EXPECT_EQ(3u, colors.ColorOf(LoadState::Red));
}

TEST(RouterLayout, TwoColumnsOf25PixelsWithGapsOfAThird) {
    RouterLayout layout = ComputeRouterLayout(200, 100); // w = 50
    EXPECT_TRUE(SameRect(layout.rcCpuCaption, {50, 0, 75, 11}));
    EXPECT_TRUE(SameRect(layout.rcCpuMeter, {50, 11, 75, 88}));
    EXPECT_TRUE(SameRect(layout.rcCpuValue, {50, 88, 75, 100}));
    EXPECT_TRUE(SameRect(layout.rcMemCaption, {126, 0, 151, 11}));
    EXPECT_TRUE(SameRect(layout.rcMemMeter, {126, 11, 151, 88}));
    EXPECT_TRUE(SameRect(layout.rcMemValue, {126, 88, 151, 100}));
}

TEST(RouterLayout, GapTruncatesTowardZeroAlsoWhenNegative) {
    const int cases[][2] = {{40, -3}, {52, 0}, {53, 1}, {50, 0}, {47, -1}, {0, -16}};
    for (const auto& c : cases) {
        RouterLayout layout = ComputeRouterLayout(c[0], 30);
        const int w = c[1];
        EXPECT_EQ(w, layout.rcCpuMeter.left) << "cx " << c[0];
        EXPECT_EQ(2 * w + 26, layout.rcMemMeter.left) << "cx " << c[0];
        EXPECT_EQ(2 * w + 51, layout.rcMemValue.right) << "cx " << c[0];
    }
    // Short areas turn the meter rectangles upside down; nothing else happens.
    EXPECT_TRUE(SameRect(ComputeRouterLayout(40, 5).rcCpuMeter, {-3, 11, 22, -7}));
}

TEST(RouterLayout, ExtremeSizesStayWithinTheIntRange) {
    // Sizes of creation records are the host's; the sanitizers watch the sums.
    RouterLayout low = ComputeRouterLayout(INT_MIN, INT_MIN);
    EXPECT_EQ(-715827899, low.rcCpuMeter.left);
    EXPECT_EQ(-1431655772, low.rcMemMeter.left);
    EXPECT_EQ(INT_MIN, low.rcCpuValue.top); // cy - 12, held at the end of the range
    RouterLayout high = ComputeRouterLayout(INT_MAX, INT_MAX);
    EXPECT_EQ(INT_MAX - 12, high.rcCpuMeter.bottom);
    EXPECT_EQ(1431655781, high.rcMemValue.right);
}

typedef std::vector<BYTE> Bytes;

Bytes Stored(const RouterSettings& settings, const CalledFrom& = {}) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    settings.Store(ar);
    EXPECT_FALSE(ar.IsFailed());
    return Bytes(file.GetBuffer(), file.GetBuffer() + file.GetLength());
}

const RouterSettings kSample = {0x00102030, 0x00405060, 0x00708090, 50, 80, -60, 9999, TRUE};

const Bytes kSampleBytes = {0x30, 0x20, 0x10, 0x00, 0x60, 0x50, 0x40, 0x00,
                            0x90, 0x80, 0x70, 0x00,                         // colours
                            0x32, 0x00, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00, // CPU 50, 80
                            0xC4, 0xFF, 0xFF, 0xFF, 0x0F, 0x27, 0x00, 0x00, // MEM -60, 9999
                            0x01, 0x00, 0x00, 0x00};                        // in the tray

BOOL Load(const Bytes& bytes, RouterSettings& settings) {
    CMemFile file(bytes.data(), (UINT)bytes.size());
    CArchive ar(&file, CArchive::load);
    return settings.Load(ar);
}

TEST(RouterSettings, StoresExactlyTheEightLittleEndianFields) {
    EXPECT_EQ(kSampleBytes, Stored(kSample));
}

TEST(RouterSettings, LoadsWhatWasStored) {
    RouterSettings loaded = {};
    ASSERT_TRUE(Load(kSampleBytes, loaded));
    EXPECT_EQ(Stored(kSample), Stored(loaded));
}

TEST(RouterSettings, DamagedStreamLeavesTheSettingsAlone) {
    RouterSettings settings = kSample;
    const Bytes shortStream(kSampleBytes.begin(), kSampleBytes.end() - 1);
    EXPECT_FALSE(Load(shortStream, settings));
    EXPECT_FALSE(Load(Bytes(), settings));
    EXPECT_EQ(Stored(kSample), Stored(settings));
}

TEST(RouterSettings, AnyNonZeroTrayFlagLoadsAsOne) {
    Bytes bytes = kSampleBytes;
    bytes[28] = 7;
    bytes[31] = 0x80;
    RouterSettings settings = {};
    ASSERT_TRUE(Load(bytes, settings));
    EXPECT_EQ(TRUE, settings.bInTray);
}

} // namespace
