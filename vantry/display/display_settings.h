// The settings a display writes into a host's archive and reads back: the
// display block every display has and the graph block after it. A load
// reads into these records, and a window takes one up only when the
// archive delivered it whole, so a short or damaged archive changes nothing.
#pragma once

#include "afx/archive.h"
#include "afx/cstring.h"

#include "vantry/vantry_api.h"
#include "vantry/display/display_colors.h"
#include "vantry/display/graph_model.h"

struct DisplaySettings {
    DisplayColorSet colors;
    CString strTopName;
    CString strBottomName;
};

struct GraphSettings {
    BOOL bAutoScale[DISPLAY_MODE_COUNT];
    BOOL bHighAlarm[DISPLAY_MODE_COUNT];
    BOOL bLowAlarm[DISPLAY_MODE_COUNT];
    BOOL bKeepHighest[DISPLAY_MODE_COUNT];
    BOOL bKeepLowest[DISPLAY_MODE_COUNT];
    double dHighAlarm[DISPLAY_MODE_COUNT];
    double dLowAlarm[DISPLAY_MODE_COUNT];
    // Only blocks of version 2 and later hold the ranges.
    BOOL bHasRanges;
    double dRangeLow[DISPLAY_MODE_COUNT];
    double dRangeHigh[DISPLAY_MODE_COUNT];
    int nMode;
    int nXScale;
    CString strUnit;
};

// Version 1 display blocks; the colours in the block's own order, the
// bottom name before the top name.
VANTRY_API void StoreDisplaySettings(CArchive& ar, const DisplaySettings& settings);
// FALSE when the archive failed while reading, or had failed before.
VANTRY_API BOOL LoadDisplaySettings(CArchive& ar, DisplaySettings& settings);

VANTRY_API GraphSettings GetGraphSettings(const CGraphModel& graph);
// Version 2 graph blocks, ranges included.
VANTRY_API void StoreGraphSettings(CArchive& ar, const GraphSettings& settings);
VANTRY_API BOOL LoadGraphSettings(CArchive& ar, GraphSettings& settings);
// Sets the graph's fields without marking its range for recomputation, so
// the loaded marks show until the series or the scaling changes. What the
// graph cannot use keeps its current value: a mode outside 0..2, an X scale
// below 1, a range of a mode with either end not finite, an alarm value
// that is not finite.
VANTRY_API void ApplyGraphSettings(CGraphModel& graph, const GraphSettings& settings);

// A graph display's load: both blocks into records; when the archive
// delivered both whole, the graph block is applied and display filled for
// the window to take up. Otherwise nothing changes and the answer is FALSE.
VANTRY_API BOOL LoadGraphDisplaySettings(CArchive& ar, CGraphModel& graph,
                                         DisplaySettings& display);
