// The numbers behind a segmented level meter: how many segments fit, which
// rows each one covers, and how many are lit for a value in a range.
#pragma once

#include "afx/wintypes.h"

// Every segment is 3 rows: 2 rows of segment colour under 1 row of gap.
const int kMeterSegmentHeight = 3;

// Segments that fit a client height; the top height mod 3 rows stay unused.
int MeterSegmentCount(int nHeight);

// Rows of segment nIndex (0 at the bottom) in a client nHeight high: the
// segment colour fills nBarTop up to nBarBottom, the gap is the one row
// at nGapRow.
struct MeterSegmentRows {
    int nBarTop;
    int nBarBottom;
    int nGapRow;
};
MeterSegmentRows SegmentRows(int nHeight, int nIndex);

struct MeterLevel {
    int nValue;       // clamped into the range
    double dPosition; // 0.0 to 1.0 within the range
    int nLit;         // segments lit from the bottom
};

// FALSE, with level untouched, until nMin is below nMax. The position and
// the lit count are computed in double precision and truncated toward zero.
BOOL ComputeMeterLevel(int nValue, int nMin, int nMax, int nSegments, MeterLevel& level);
