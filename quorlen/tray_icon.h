// The tray icon's picture and tip: a 16 x 16 icon that draws both loads as
// two small bars in their state colours inside a sunken frame, and a tip of
// three lines naming the router and its loads.
#pragma once

#include "afx/wintypes.h"

const int kTrayIconSize = 16;
// A bar grows upwards from the row above the frame's bottom row.
const int kTrayBarRows = 14;
const int kTipSize = 64;

// The rows a bar covers, from nTop up to (not including) nBottom; empty when
// nTop equals nBottom. load × 14 / 100, held within the 14 rows, so loads
// outside 0..100 draw a full or an empty bar and never leave the icon.
struct TrayBarRows {
    int nTop;
    int nBottom;
};
TrayBarRows TrayBarRowsOfLoad(int nLoad);

// One solid fill of the picture.
struct TrayIconFill {
    RECT rc;
    COLORREF crColor;
};

// The icon's fills in the order they are painted: black ground, shadow top
// row and left column, highlight bottom row and right column (over the
// shadow at the two corners they share), then the CPU bar (x 3 to 6) and the
// MEM bar (x 9 to 12). An empty bar is no fill.
struct TrayIconPicture {
    TrayIconFill fills[7];
    int nFills;
};
TrayIconPicture MakeTrayIconPicture(int nCpuLoad, COLORREF crCpu, int nMemLoad, COLORREF crMem,
                                    COLORREF crShadow, COLORREF crHighlight);

// "NAME:\nCPU load: N%\nMem load: N%", cut to 63 characters and terminated.
void FormatTrayTip(const char* pszName, int nCpuLoad, int nMemLoad, char (&szTip)[kTipSize]);
