// Where the router display puts its two columns: caption, meter and value
// of the CPU load left, the same for the MEM load right, each 25 pixels wide.
#pragma once

#include "afx/wintypes.h"

struct RouterLayout {
    RECT rcCpuCaption;
    RECT rcCpuMeter;
    RECT rcCpuValue;
    RECT rcMemCaption;
    RECT rcMemMeter;
    RECT rcMemValue;
};

// For a cx by cy area. The gap left of the CPU column is (cx - 50) / 3,
// truncated toward zero, so narrow areas push the columns off the left edge.
RouterLayout ComputeRouterLayout(int cx, int cy);
