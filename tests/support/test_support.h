// What the tests of both trees share: failure messages that show rectangles,
// points, sizes, samples and pictures by their values, and helpers whose
// failures name the test line that called them.
#pragma once

#include "afx/wintypes.h"
#include "vantry/display/sample_series.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Printed by gtest and usable in failure messages; CRect, CPoint and CSize
// print through their plain types.
std::ostream& operator<<(std::ostream& os, const RECT& rc);   // (left, top, right, bottom)
std::ostream& operator<<(std::ostream& os, const POINT& pt);  // (x, y)
std::ostream& operator<<(std::ostream& os, const SIZE& size); // cx x cy
std::ostream& operator<<(std::ostream& os, const Sample& sample);

// Rectangles as numbers: both sides of a failure are shown.
::testing::AssertionResult SameRect(const RECT& got, const RECT& expected);
// Every field exactly: samples are computed, never measured.
::testing::AssertionResult SameSample(const Sample& got, const Sample& expected);

// Pixels as COLORREF values (0x00BBGGRR), row by row from the top.
struct Image {
    int cx = 0;
    int cy = 0;
    std::vector<COLORREF> pixels;

    COLORREF At(int x, int y) const { return pixels[(size_t)y * cx + x]; }
    int Count(COLORREF cr) const;
};

// Equal in size and in every pixel; otherwise the failure tells the sizes,
// or how many pixels differ and the first of them.
::testing::AssertionResult ImagesEqual(const Image& expected, const Image& got);
// The same within rcArea only, which must lie inside both images.
::testing::AssertionResult ImagesEqual(const Image& expected, const Image& got, const RECT& rcArea);

// The last parameter of a helper that checks inside, defaulted:
//     void ExpectShown(CWnd* pWnd, const CalledFrom& = {});
// While the helper runs, its failures also name the test line that called
// it (the compiler fills in the caller's file and line).
class CalledFrom {
public:
    CalledFrom(const char* pszFile = __builtin_FILE(), int nLine = __builtin_LINE())
        : m_trace(pszFile, nLine, "called from here") {}

private:
    ::testing::ScopedTrace m_trace;
};
