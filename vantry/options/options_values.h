// The values the pages of the options sheet edit, and how they are taken
// from and given back to what the sheet edits: a graph display's model and
// colours, or a pane's window state and its two settings records. Free of
// the window system; the sheet makes the window calls around these.
#pragma once

#include "afx/cstring.h"
#include "afx/wintypes.h"

#include "vantry/vantry_api.h"
#include "vantry/display/display_colors.h"
#include "vantry/display/graph_model.h"

class CPaneOptions;
class CPaneColors;

struct VANTRY_API AutoHideValues {
    BOOL m_bAutoHide = 0;
    int m_nTimeout = 0; // milliseconds
};

struct VANTRY_API DisplaySizeValues {
    int m_cxDisplay = 0;
    int m_cyDisplay = 0;
};

struct VANTRY_API DisplayColorValues {
    COLORREF m_crBackground;
    COLORREF m_crAxis;
    COLORREF m_crGraph;
    COLORREF m_crLabel;
    COLORREF m_crLabelBackground;
    COLORREF m_crHighlight;
    COLORREF m_crHighlightBackground;

    // The colours are always loaded before they are shown; starting from the
    // built-in set only keeps them defined.
    DisplayColorValues();
    void SetColors(const DisplayColorSet& colors);
    DisplayColorSet GetColors() const;
};

// The scaling page keeps every mode's values and shows one mode's at a time
// in the m_b.../m_str... fields without the a-prefix.
struct VANTRY_API ScalingValues {
    BOOL m_abKeepHighest[DISPLAY_MODE_COUNT] = {};
    BOOL m_abKeepLowest[DISPLAY_MODE_COUNT] = {};
    BOOL m_abAutoScale[DISPLAY_MODE_COUNT] = {};
    CString m_astrHighest[DISPLAY_MODE_COUNT];
    CString m_astrLowest[DISPLAY_MODE_COUNT];
    // The Auto/Manual choice is shown but cannot be changed.
    BOOL m_bLockScaling = 0;
    BOOL m_bKeepHighest = 0;
    BOOL m_bKeepLowest = 0;
    int m_nXScale = 0;   // N of 1/N, common to all modes
    int m_nScaling = -1; // 0: Auto Y-scaling, 1: Manual, -1: none chosen
    CString m_strHighest;
    CString m_strLowest;
    int m_nMode = -1;

    // Shows the values of mode m_nMode.
    void LoadShown();
    // Keeps the shown values as those of nMode: the mode they were shown
    // for, which may differ from m_nMode once the list has changed.
    // A radio index other than 0 counts as manual. Nothing for a bad mode.
    void StoreShown(int nMode);
};

struct VANTRY_API AlarmValues {
    BOOL m_abHighAlarm[DISPLAY_MODE_COUNT] = {};
    BOOL m_abLowAlarm[DISPLAY_MODE_COUNT] = {};
    CString m_astrHighAlarm[DISPLAY_MODE_COUNT];
    CString m_astrLowAlarm[DISPLAY_MODE_COUNT];
    CString m_strHighAlarm;
    BOOL m_bHighAlarm = 0;
    CString m_strLowAlarm;
    BOOL m_bLowAlarm = 0;
    int m_nMode = -1;

    void LoadShown();
    void StoreShown(int nMode);
};

// The values of all five pages, whichever of them the sheet shows.
struct OptionsPageValues {
    AutoHideValues& autoHide;
    DisplaySizeValues& displays;
    DisplayColorValues& colors;
    ScalingValues& scaling;
    AlarmValues& alarms;
};

// What the sheet reads from and writes to a pane's window besides its
// records: the auto-hide flag and timeout and the size of its displays.
struct PaneWindowValues {
    BOOL bAutoHide;
    int nTimeout;
    int cxDisplay;
    int cyDisplay;
};

// A graph display: its colours and its model into the pages, the marks as
// text with the display's digit count.
VANTRY_API void LoadDisplayValues(const CGraphModel& model, const DisplayColorSet& colors,
                                  const OptionsPageValues& values);
// The scaling and alarm values back into the model in this order, each step
// over all modes: X scale, keep marks, Y scaling with its manual range, low
// alarms, high alarms, alarm flags. The colours are the window's to apply,
// before these.
VANTRY_API void ApplyDisplayValues(const OptionsPageValues& values, CGraphModel& model);

// A pane: every mode scales automatically and the choice is locked, since
// pane defaults have no manual marks.
VANTRY_API void LoadPaneValues(const PaneWindowValues& window, const CPaneOptions& options,
                               const CPaneColors& colors, const OptionsPageValues& values);
// The window values the pane is to take; the sheet sets them on the window
// before it applies the records.
VANTRY_API PaneWindowValues GetPaneWindowValues(const OptionsPageValues& values);
// Both records take the values and are saved, colours first, whether
// anything changed or not.
VANTRY_API void ApplyPaneValues(const OptionsPageValues& values, CPaneOptions& options,
                                CPaneColors& colors);
