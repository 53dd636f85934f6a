// The tray icon's picture and tip text, platform-free.
#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "quorlen/tray_icon.h"

namespace {

// Distinct colours for bars, shadow and light, so each fill can be traced in the raster.
const COLORREF kBlack = 0x000000;
const COLORREF kCpu = 0x0000FF;
const COLORREF kMem = 0x00FFFF;
const COLORREF kShadow = 0x808080;
const COLORREF kLight = 0xFFFFFF;

// The picture painted fill by fill, as a device context would.
struct Raster {
    // Indexed [y][x], like the rows and columns of a device context.
    COLORREF px[kTrayIconSize][kTrayIconSize];

    explicit Raster(const TrayIconPicture& picture) {
        for (auto& row : px)
            for (COLORREF& cr : row)
                cr = 0xDEADBEEF; // never a colour: shows what no fill covers
        // Fills are painted in order, so a later fill covers an earlier one where they overlap, as
        // on a device context.
        for (int i = 0; i < picture.nFills; ++i) {
            const RECT& rc = picture.fills[i].rc;
            // Every fill must be non-empty and lie within the icon, or the painting loop below
            // would index outside px.
            EXPECT_TRUE(rc.left >= 0 && rc.top >= 0 && rc.right <= kTrayIconSize &&
                        rc.bottom <= kTrayIconSize && rc.left < rc.right && rc.top < rc.bottom)
                << "fill " << i;
            for (int y = rc.top; y < rc.bottom; ++y)
                for (int x = rc.left; x < rc.right; ++x)
                    px[y][x] = picture.fills[i].crColor;
        }
    }
    // Rows of column x that hold crColor, as "top-bottom" (inclusive), or "none".
    std::string RowsOf(int x, COLORREF crColor) const {
        // The colour's rows must form one unbroken run; a gap fails, and only the outer ends are
        // reported.
        int nTop = -1, nBottom = -1;
        for (int y = 0; y < kTrayIconSize; ++y)
            if (px[y][x] == crColor) {
                if (nTop < 0)
                    nTop = y;
                EXPECT_TRUE(nBottom < 0 || nBottom == y - 1) << "gap in column " << x;
                nBottom = y;
            }
        return nTop < 0 ? "none" : std::to_string(nTop) + "-" + std::to_string(nBottom);
    }
};

// The cases fit nTop = 14 - load * 14 / 100, truncated toward zero and held to 0..14. Load 8 gives
// 112 / 100 = 1 and so 13; load 7 gives 0 and so 14; load -8 gives 15, held at 14. The INT_MAX and
// INT_MIN cases require no overflow.
TEST(TrayIcon, BarsAreLoadTimes14Over100RowsHeldWithinTheIcon) {
    const struct {
        int nLoad;
        int nTop; // the bar is rows nTop..13
    } cases[] = {
        {0, 14},  {6, 14},  {7, 14},      {8, 13},  {50, 7},  {99, 1},    {100, 0},
        {107, 0}, {108, 0}, {INT_MAX, 0}, {-5, 14}, {-8, 14}, {-100, 14}, {INT_MIN, 14},
    };
    for (const auto& c : cases) {
        TrayBarRows rows = TrayBarRowsOfLoad(c.nLoad);
        EXPECT_EQ(c.nTop, rows.nTop) << "load " << c.nLoad;
        EXPECT_EQ(14, rows.nBottom) << "load " << c.nLoad;
    }
}

// The CPU bar fills columns 3..6 and the memory bar columns 9..12. Columns 2, 7, 8 and 13 stay
// black in rows 1..14. Shadow runs down column 0 and along row 0; light runs down column 15 and
// along row 15.
TEST(TrayIcon, PictureIsASunkenFrameWithBothBarsInTheirColours) {
    const struct {
        int nCpu;
        int nMem;
        const char* pszCpuRows; // of columns 3..6
        const char* pszMemRows; // of columns 9..12
    } cases[] = {
        {100, 0, "0-13", "none"}, // a full bar covers the frame's top row
        {50, 50, "7-13", "7-13"},  {0, 100, "none", "0-13"},
        {108, -5, "0-13", "none"}, {107, 8, "0-13", "13-13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "loads " << c.nCpu << ", " << c.nMem);
        Raster r(MakeTrayIconPicture(c.nCpu, kCpu, c.nMem, kMem, kShadow, kLight));
        for (int x = 3; x <= 6; ++x)
            EXPECT_EQ(c.pszCpuRows, r.RowsOf(x, kCpu)) << "column " << x;
        for (int x = 9; x <= 12; ++x)
            EXPECT_EQ(c.pszMemRows, r.RowsOf(x, kMem)) << "column " << x;
        // Black between and beside the bars, in rows 1 through 14.
        for (int x : {2, 7, 8, 13})
            EXPECT_EQ("1-14", r.RowsOf(x, kBlack)) << "column " << x;
        EXPECT_EQ("0-14", r.RowsOf(0, kShadow));
        EXPECT_EQ("0-15", r.RowsOf(15, kLight));
        // The bottom row is light at both ends, while the top row's right end is shadow.
        EXPECT_EQ(kLight, r.px[15][0]);
        EXPECT_EQ(kLight, r.px[15][14]);
        EXPECT_EQ(kShadow, r.px[0][14]);
        EXPECT_EQ(kBlack, r.px[14][5]); // the bars stop above row 14
    }
}

TEST(TrayIcon, TipNamesTheRouterAndBothLoadsCutTo63Characters) {
    char szTip[kTipSize];
    FormatTrayTip("core1", 42, 7, szTip);
    EXPECT_STREQ("core1:\nCPU load: 42%\nMem load: 7%", szTip);

    const std::string strName(40, 'r');
    // Filling with 'x' first shows the cut text still ends with a terminator written into the
    // buffer.
    memset(szTip, 'x', sizeof szTip);
    FormatTrayTip(strName.c_str(), 100, 100, szTip);
    const std::string strFull = strName + ":\nCPU load: 100%\nMem load: 100%";
    // Only the first 63 characters survive, so the 40-character name pushes the memory line past
    // the end.
    EXPECT_EQ(strFull.substr(0, 63), szTip);
    EXPECT_EQ("\nMem lo", std::string(szTip).substr(56)); // the memory line is incomplete

    // A null name gives an empty one before the colon, and negative loads print as they are.
    FormatTrayTip(nullptr, -1, INT_MIN, szTip);
    EXPECT_STREQ(":\nCPU load: -1%\nMem load: -2147483648%", szTip);
}

} // namespace
