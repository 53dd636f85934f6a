/*
 * Builds the tray icon as an ordered list of coloured rectangles and formats its tip text. Each
 * bar's height is its load scaled onto the 14 bar rows.
 */
#include "quorlen/tray_icon.h"

#include <cstdio>

namespace {

const COLORREF kBlack = 0x000000;

// Clamping the load first keeps load × 14 within int for any load.
int BarHeight(int nLoad) {
    const int nClamped = nLoad < 0 ? 0 : nLoad > 100 ? 100 : nLoad;
    // Integer division rounds down: a load of 50 gives 50 × 14 / 100 = 7 rows, and 99 gives 1386 /
    // 100 = 13.
    return nClamped * kTrayBarRows / 100;
}

void AddFill(TrayIconPicture& picture, int nLeft, int nTop, int nRight, int nBottom,
             COLORREF crColor) {
    // An empty rectangle is skipped, so a zero load adds no fill, and the five frame fills plus
    // two bars never pass the seven slots.
    if (nTop >= nBottom)
        return;
    picture.fills[picture.nFills++] = {{nLeft, nTop, nRight, nBottom}, crColor};
}

} // namespace

TrayBarRows TrayBarRowsOfLoad(int nLoad) {
    // The bottom is always row 14, so a load of 50 covers rows 7 up to 14.
    return {kTrayBarRows - BarHeight(nLoad), kTrayBarRows};
}

TrayIconPicture MakeTrayIconPicture(int nCpuLoad, COLORREF crCpu, int nMemLoad, COLORREF crMem,
                                    COLORREF crShadow, COLORREF crHighlight) {
    const int n = kTrayIconSize;
    TrayIconPicture picture = {};
    AddFill(picture, 0, 0, n, n, kBlack);
    AddFill(picture, 0, 0, n, 1, crShadow);
    AddFill(picture, 0, 0, 1, n, crShadow);
    AddFill(picture, 0, n - 1, n, n, crHighlight);
    AddFill(picture, n - 1, 0, n, n, crHighlight);
    const TrayBarRows cpu = TrayBarRowsOfLoad(nCpuLoad);
    AddFill(picture, 3, cpu.nTop, 7, cpu.nBottom, crCpu);
    const TrayBarRows mem = TrayBarRowsOfLoad(nMemLoad);
    AddFill(picture, 9, mem.nTop, 13, mem.nBottom, crMem);
    return picture;
}

void FormatTrayTip(const char* pszName, int nCpuLoad, int nMemLoad, char (&szTip)[kTipSize]) {
    // snprintf cuts a long name so that the tip fits kTipSize with its terminator. A null name
    // prints as an empty one.
    snprintf(szTip, kTipSize, "%s:\nCPU load: %i%%\nMem load: %i%%", pszName ? pszName : "",
             nCpuLoad, nMemLoad);
}
