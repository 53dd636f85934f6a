/*
 * Prints the plain geometry types and samples for gtest, and builds assertion results that show
 * both values on failure. Doubles print with the fewest digits that read back exactly, so two
 * different samples never look alike in a message. ImagesEqual checks sizes first and then
 * compares the whole image, or an area of it, pixel by pixel. It counts the differences and keeps
 * the first one.
 */
#include "tests/support/test_support.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The shortest of 15 or 17 significant digits that reads back as d.
std::string NumberText(double d) {
    char sz[32];
    // 0.1 prints as 0.1 at 15 digits and reads back equal. A value that needs more digits falls
    // back to 17, which is enough for any double to read back unchanged.
    snprintf(sz, sizeof sz, "%.15g", d);
    if (strtod(sz, nullptr) != d)
        snprintf(sz, sizeof sz, "%.17g", d);
    return sz;
}

std::string ColourText(COLORREF cr) {
    char sz[32];
    // GetRValue, GetGValue and GetBValue take the low, middle and high byte of the 0x00BBGGRR
    // value.
    snprintf(sz, sizeof sz, "RGB(%d, %d, %d)", GetRValue(cr), GetGValue(cr), GetBValue(cr));
    return sz;
}

} // namespace

std::ostream& operator<<(std::ostream& os, const RECT& rc) {
    return os << "(" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ")";
}

std::ostream& operator<<(std::ostream& os, const POINT& pt) {
    return os << "(" << pt.x << ", " << pt.y << ")";
}

std::ostream& operator<<(std::ostream& os, const SIZE& size) {
    return os << size.cx << " x " << size.cy;
}

std::ostream& operator<<(std::ostream& os, const Sample& sample) {
    return os << "value " << NumberText(sample.value) << ", time " << sample.time << ", delta "
              << NumberText(sample.delta) << ", speed " << NumberText(sample.speed);
}

::testing::AssertionResult SameRect(const RECT& got, const RECT& expected) {
    if (got.left == expected.left && got.top == expected.top && got.right == expected.right &&
        got.bottom == expected.bottom)
        return ::testing::AssertionSuccess() << got;
    return ::testing::AssertionFailure() << "expected " << expected << ", got " << got;
}

::testing::AssertionResult SameSample(const Sample& got, const Sample& expected) {
    // The fields compare with ==, so a sample that holds NaN does not match even itself.
    if (got.value == expected.value && got.time == expected.time && got.delta == expected.delta &&
        got.speed == expected.speed)
        return ::testing::AssertionSuccess() << got;
    return ::testing::AssertionFailure() << "expected " << expected << "\n     got " << got;
}

int Image::Count(COLORREF cr) const {
    int n = 0;
    // The comparison adds 1 for each matching pixel and 0 otherwise.
    for (COLORREF p : pixels)
        n += p == cr;
    return n;
}

::testing::AssertionResult ImagesEqual(const Image& expected, const Image& got) {
    // The sizes are checked first, so the area overload is only reached with the full rectangle of
    // two images of one size.
    if (expected.cx != got.cx || expected.cy != got.cy)
        return ::testing::AssertionFailure()
               << "expected an image of " << SIZE{expected.cx, expected.cy} << ", got one of "
               << SIZE{got.cx, got.cy};
    return ImagesEqual(expected, got, RECT{0, 0, got.cx, got.cy});
}

::testing::AssertionResult ImagesEqual(const Image& expected, const Image& got,
                                       const RECT& rcArea) {
    // The area is checked against both images before any call to At, which indexes pixels without
    // bounds checks. A reversed area or one outside the images fails with a message instead.
    for (const Image* pImage : {&expected, &got}) {
        if (rcArea.left < 0 || rcArea.top < 0 || rcArea.right > pImage->cx ||
            rcArea.bottom > pImage->cy || rcArea.left > rcArea.right || rcArea.top > rcArea.bottom)
            return ::testing::AssertionFailure()
                   << "area " << rcArea << " is not inside an image of "
                   << SIZE{pImage->cx, pImage->cy};
    }
    int nDiffering = 0;
    POINT ptFirst = {0, 0};
    for (int y = rcArea.top; y < rcArea.bottom; ++y)
        for (int x = rcArea.left; x < rcArea.right; ++x) {
            // The post-increment tests the old count against zero, so ptFirst keeps only the first
            // differing pixel in row order.
            if (got.At(x, y) != expected.At(x, y) && nDiffering++ == 0)
                ptFirst = {x, y};
        }
    // One side is cast to long before the multiplication, so the product is computed in long.
    const long nPixels = (long)(rcArea.right - rcArea.left) * (rcArea.bottom - rcArea.top);
    ::testing::AssertionResult result =
        nDiffering ? ::testing::AssertionFailure() : ::testing::AssertionSuccess();
    // Success and failure both carry the area and the size, so a passing result still tells what
    // it covered.
    result << "area " << rcArea << " of " << SIZE{got.cx, got.cy} << ": ";
    if (nDiffering == 0)
        return result << "all " << nPixels << " pixels equal";
    return result << nDiffering << " of " << nPixels << " pixels differ, the first at " << ptFirst
                  << ": expected " << ColourText(expected.At(ptFirst.x, ptFirst.y)) << ", got "
                  << ColourText(got.At(ptFirst.x, ptFirst.y));
}
