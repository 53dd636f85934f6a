/*
 * Plain arithmetic behind CCoolMeter: how many segments fit a height, which rows each segment
 * covers, and the clamped level.
 */
#include "quorlen/meter_scale.h"

int MeterSegmentCount(int nHeight) {
    // A height of 31 gives 10 segments; zero and negative heights give none.
    return nHeight > 0 ? nHeight / kMeterSegmentHeight : 0;
}

MeterSegmentRows SegmentRows(int nHeight, int nIndex) {
    int y = nHeight - kMeterSegmentHeight * nIndex;
    return MeterSegmentRows{y - 2, y, y - 3};
}

BOOL ComputeMeterLevel(int nValue, int nMin, int nMax, int nSegments, MeterLevel& level) {
    if (nMin >= nMax)
        return FALSE;
    int nClamped = nValue < nMin ? nMin : nValue > nMax ? nMax : nValue;
    // In double, so that ranges spanning the whole int range do not overflow.
    double dPosition = ((double)nClamped - nMin) / ((double)nMax - nMin);
    level.nValue = nClamped;
    level.dPosition = dPosition;
    // Value 99 in 0..100 with 10 segments gives position 0.99, and 9.9 truncates to 9 lit.
    level.nLit = (int)(nSegments * dPosition);
    return TRUE;
}
