// The shared test helpers' failure messages: what a failing test shows.
#include "tests/support/test_support.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "afx/geometry.h"

namespace {

// Sample is built as {value, delta, speed, time} but prints as value, time, delta, speed, as the
// first Sample case shows.
TEST(TestSupport, PrintsGeometryAndSamplesByTheirValues) {
    const struct {
        std::string strPrinted;
        std::string strExpected;
    } cases[] = {
        // The wrappers print through their plain types, not as raw bytes.
        {::testing::PrintToString(CRect(1, -2, 30, 40)), "(1, -2, 30, 40)"},
        {::testing::PrintToString(RECT{0, 0, 5, 6}), "(0, 0, 5, 6)"},
        {::testing::PrintToString(CPoint(7, -8)), "(7, -8)"},
        {::testing::PrintToString(CSize(200, 100)), "200 x 100"},
        {::testing::PrintToString(Sample{4294967295.0, 10, 0.5, 150}),
         "value 4294967295, time 150, delta 10, speed 0.5"},
        // Digits enough to tell apart what compares unequal.
        {::testing::PrintToString(Sample{0.1 + 0.2, -1e-300, 1.0 / 3, 0}),
         "value 0.30000000000000004, time 0, delta -1e-300, speed 0.33333333333333331"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.strPrinted, c.strExpected);
}

TEST(TestSupport, RectsAndSamplesShowBothSidesOfADifference) {
    EXPECT_TRUE(SameRect(CRect(1, 2, 3, 4), RECT{1, 2, 3, 4}));
    // The second argument is the expected side: its bottom of 5 appears after "expected".
    EXPECT_EQ(SameRect(CRect(1, 2, 3, 4), RECT{1, 2, 3, 5}).message(),
              std::string("expected (1, 2, 3, 5), got (1, 2, 3, 4)"));

    const Sample sample = {10, 2, 0.25, 100};
    EXPECT_TRUE(SameSample(sample, Sample{10, 2, 0.25, 100}));
    for (const Sample& other : {Sample{11, 2, 0.25, 100}, Sample{10, 3, 0.25, 100},
                                Sample{10, 2, 0.5, 100}, Sample{10, 2, 0.25, 101}})
        EXPECT_FALSE(SameSample(sample, other)) << other;
    // The two lines line up "expected" and "got" so that differing fields sit one above the other.
    EXPECT_EQ(SameSample(sample, Sample{10, 2, 0.5, 100}).message(),
              std::string("expected value 10, time 100, delta 2, speed 0.5\n"
                          "     got value 10, time 100, delta 2, speed 0.25"));
}

// 4 x 3 of one colour.
Image Plain(COLORREF cr) {
    // Twelve pixels in rows of four, all the same colour.
    return Image{4, 3, std::vector<COLORREF>(12, cr)};
}

TEST(TestSupport, ImagesEqualTellsSizeCountAndFirstDifference) {
    const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);
    Image got = Plain(kRed);
    EXPECT_TRUE(ImagesEqual(Plain(kRed), got));

    // Pixels are stored row by row, so (x, y) is at y * 4 + x.
    got.pixels[2 * 4 + 1] = kBlue; // (1, 2)
    got.pixels[2 * 4 + 3] = kBlue; // (3, 2)
    // Written last, but it comes first in reading order because it lies in row 1.
    got.pixels[1 * 4 + 3] = kBlue; // (3, 1): the first in reading order
    // The rectangles are half-open. An area running past the image, like right = 5 on a width of
    // 4, fails without comparing. So do an inverted one with left > right and a negative left on
    // an empty image.
    const struct {
        ::testing::AssertionResult result;
        bool bEqual;
        std::string strMessage;
    } cases[] = {
        {ImagesEqual(Plain(kRed), got), false,
         "area (0, 0, 4, 3) of 4 x 3: 3 of 12 pixels differ, the first at (3, 1): "
         "expected RGB(255, 0, 0), got RGB(0, 0, 255)"},
        {ImagesEqual(Plain(kRed), got, RECT{0, 0, 3, 2}), true,
         "area (0, 0, 3, 2) of 4 x 3: all 6 pixels equal"},
        {ImagesEqual(Plain(kRed), got, RECT{1, 2, 2, 3}), false,
         "area (1, 2, 2, 3) of 4 x 3: 1 of 1 pixels differ, the first at (1, 2): "
         "expected RGB(255, 0, 0), got RGB(0, 0, 255)"},
        {ImagesEqual(Image{4, 2, std::vector<COLORREF>(8, kRed)}, got), false,
         "expected an image of 4 x 2, got one of 4 x 3"},
        // An area outside either image compares nothing and says so.
        {ImagesEqual(Plain(kRed), got, RECT{0, 0, 5, 3}), false,
         "area (0, 0, 5, 3) is not inside an image of 4 x 3"},
        {ImagesEqual(Image(), Image(), RECT{-1, 0, 0, 0}), false,
         "area (-1, 0, 0, 0) is not inside an image of 0 x 0"},
        {ImagesEqual(Plain(kRed), got, RECT{2, 0, 1, 3}), false,
         "area (2, 0, 1, 3) is not inside an image of 4 x 3"},
    };
    // The pass or fail result and the full message are both checked, so a right verdict with a
    // wrong text still fails.
    for (const auto& c : cases) {
        EXPECT_EQ(bool(c.result), c.bEqual) << c.strMessage;
        EXPECT_EQ(c.result.message(), c.strMessage);
    }
}

// A helper that checks inside, as the tests write them.
void ExpectPositive(int n, const CalledFrom& = {}) {
    // A failure here must also name the calling line, through the defaulted CalledFrom argument.
    EXPECT_GT(n, 0);
}

// What a failure inside a helper adds about the line that called it.
std::string CalledAt(int nLine) {
    // __FILE__ is this file because the calls under test are made here.
    return std::string(__FILE__) + ":" + std::to_string(nLine) + ": called from here";
}

TEST(TestSupport, AFailingHelperNamesTheLineThatCalledIt) {
    // __LINE__ sits on the same line as the call, so the expected text names exactly the line that
    // called the helper.
    EXPECT_NONFATAL_FAILURE(ExpectPositive(-1), CalledAt(__LINE__));
    EXPECT_NONFATAL_FAILURE(ExpectPositive(0), CalledAt(__LINE__));
    // A passing call must add no failure, or the test itself would fail.
    ExpectPositive(1);
}

} // namespace
