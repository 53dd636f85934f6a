// The seven colours of a display, in the order every list of them uses.
#pragma once

#include "afx/wintypes.h"

struct DisplayColorSet {
    COLORREF crBackground;
    COLORREF crLabel;
    COLORREF crLabelBk;
    COLORREF crAxis;
    COLORREF crGraph;
    COLORREF crHighlight;
    COLORREF crHighlightBk;
};

// What a display starts with when nobody gives it colours.
constexpr DisplayColorSet kDefaultDisplayColors = {0x000000, 0x00FF00, 0x000000, 0x00FF00,
                                                   0x00FF00, 0x0000FF, 0x808080};
