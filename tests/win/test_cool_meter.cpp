// The level meter on its own: its colours, its range and value, and a value
// that waits for a range to mean something.
#include "tests/win/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "quorlen/cool_meter.h"
#include "quorlen/meter_scale.h"

namespace {

const COLORREF BACK = RGB(1, 2, 3);
const COLORREF UNLIT = RGB(40, 50, 60);
const COLORREF LIT = RGB(200, 100, 0);
const int kWidth = 10;
const int kHeight = 31; // 10 segments and one spare row at the top

class MeterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP | WS_VISIBLE, 0, 0,
                                    60, 60, nullptr, nullptr));
        ASSERT_TRUE(m_meter.Create(nullptr, "", WS_CHILD | WS_VISIBLE,
                                   CRect(5, 5, 5 + kWidth, 5 + kHeight), &m_host, 1));
        m_meter.SetColors(BACK, UNLIT, LIT);
    }
    void TearDown() override { m_host.DestroyWindow(); }

    // The colour of each segment's bar from the bottom, checking that its
    // gap row shows the background.
    std::vector<COLORREF> Segments(const CalledFrom& = {}) {
        m_meter.UpdateWindow();
        const Image shown = CaptureClient(m_meter.m_hWnd);
        std::vector<COLORREF> colours;
        for (int i = 0; i < MeterSegmentCount(kHeight); ++i) {
            const MeterSegmentRows rows = SegmentRows(kHeight, i);
            EXPECT_EQ(shown.At(kWidth / 2, rows.nGapRow), BACK) << i;
            colours.push_back(shown.At(kWidth / 2, rows.nBarTop));
        }
        return colours;
    }
    static std::vector<COLORREF> LitFromBottom(int nLit) {
        std::vector<COLORREF> colours(10, UNLIT);
        std::fill(colours.begin(), colours.begin() + nLit, LIT);
        return colours;
    }

    CWnd m_host;
    CCoolMeter m_meter;
};

TEST_F(MeterTest, RangeAndValueLightTheirShareFromTheBottomInTheirColours) {
    m_meter.SetRangeAndValue(0, 100, 50);
    EXPECT_DOUBLE_EQ(m_meter.GetPosition(), 0.5);
    EXPECT_EQ(Segments(), LitFromBottom(5));
    m_meter.SetRangeAndValue(-10, 10, 20); // clamped to the top
    EXPECT_EQ(Segments(), LitFromBottom(10));
}

TEST_F(MeterTest, AValueSetBeforeItsRangeCountsOnceTheRangeIsValid) {
    m_meter.SetValue(30);
    EXPECT_EQ(Segments(), LitFromBottom(0));
    m_meter.SetRangeMax(100);
    EXPECT_DOUBLE_EQ(m_meter.GetPosition(), 0.3);
    EXPECT_EQ(Segments(), LitFromBottom(3));
}

TEST_F(MeterTest, TheClampedValueIsKeptWhileARangeWithoutRoomChangesNothing) {
    m_meter.SetRangeAndValue(-10, 10, 20); // held as 10
    m_meter.SetRangeMax(40);
    EXPECT_DOUBLE_EQ(m_meter.GetPosition(), 0.4);
    EXPECT_EQ(Segments(), LitFromBottom(4));
    m_meter.SetRangeMin(40); // no room: the value is not clamped to 40
    EXPECT_DOUBLE_EQ(m_meter.GetPosition(), 0.4);
    EXPECT_EQ(Segments(), LitFromBottom(4));
    m_meter.SetRangeMin(0);
    EXPECT_DOUBLE_EQ(m_meter.GetPosition(), 0.25);
    EXPECT_EQ(Segments(), LitFromBottom(2));

    m_meter.SetValue(-5); // held as 0, the minimum: an empty meter
    EXPECT_DOUBLE_EQ(m_meter.GetPosition(), 0.0);
    EXPECT_EQ(Segments(), LitFromBottom(0));
    m_meter.SetRangeMin(-10);
    EXPECT_DOUBLE_EQ(m_meter.GetPosition(), 0.2);
    EXPECT_EQ(Segments(), LitFromBottom(2));
}

} // namespace
