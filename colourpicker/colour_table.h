// The palette's 40 named colours, in grid order (8 to a row); the names are
// also the cells' tooltip texts.
#pragma once

#include "afx/wintypes.h"

// The colour of the automatic cell: no colour of its own, the system default.
const COLORREF kColourDefault = 0xFF000000;

const int kPaletteColours = 40;
const int kPaletteColumns = 8;

struct NamedColour {
    COLORREF crColour;
    const char* pszName;
};

extern const NamedColour s_colourTable[kPaletteColours];

// The first cell showing crColour, or -1.
int ColourTableIndex(COLORREF crColour);
