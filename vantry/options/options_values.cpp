/*
 * Moves values between the option pages and what the sheet edits, with no window calls. Marks and
 * alarms travel as text: loading formats each number with the display's decimal count and applying
 * parses it back. The scaling and alarm structs keep every mode's values in arrays and copy one
 * mode at a time to and from the shown fields. For a pane, only the auto-hide, size, colour, X
 * scale and keep-mark values pass through; Y scaling is forced to Auto and locked.
 */
#include "vantry/options/options_values.h"

#include "common/number_text.h"
#include "vantry/pane/pane_colors.h"
#include "vantry/pane/pane_options.h"

namespace {

CString NumberText(double dValue, int nDecimals) {
    CString strText;
    FormatNumber(dValue, nDecimals, strText);
    return strText;
}

// Starts from 0.0, which is what is returned if ParseNumber leaves the value untouched.
double TextNumber(const CString& strText) {
    double dValue = 0.0;
    ParseNumber(strText, dValue);
    return dValue;
}

// Aggregate initialisation is positional, so each pointer fills the DisplayColorFields slot in its
// own position. This order differs from the member order of DisplayColorValues: axis is fourth
// here and second there.
const DisplayColorFields<DisplayColorValues> kColorFields = {
    &DisplayColorValues::m_crBackground,
    &DisplayColorValues::m_crLabel,
    &DisplayColorValues::m_crLabelBackground,
    &DisplayColorValues::m_crAxis,
    &DisplayColorValues::m_crGraph,
    &DisplayColorValues::m_crHighlight,
    &DisplayColorValues::m_crHighlightBackground};

} // namespace

DisplayColorValues::DisplayColorValues() {
    SetColors(kDefaultDisplayColors);
}

void DisplayColorValues::SetColors(const DisplayColorSet& colors) {
    SetColorFields(*this, kColorFields, colors);
}

DisplayColorSet DisplayColorValues::GetColors() const {
    return GetColorFields(*this, kColorFields);
}

void ScalingValues::LoadShown() {
    // A mode of -1, or any other mode IsDisplayMode rejects, leaves the shown fields as they were,
    // so no array is indexed out of range.
    if (!IsDisplayMode(m_nMode))
        return;
    // Auto becomes radio index 0 and manual becomes 1.
    m_nScaling = m_abAutoScale[m_nMode] ? 0 : 1;
    m_bKeepHighest = m_abKeepHighest[m_nMode];
    m_bKeepLowest = m_abKeepLowest[m_nMode];
    m_strHighest = m_astrHighest[m_nMode];
    m_strLowest = m_astrLowest[m_nMode];
}

void ScalingValues::StoreShown(int nMode) {
    if (!IsDisplayMode(nMode))
        return;
    m_abAutoScale[nMode] = m_nScaling == 0 ? 1 : 0;
    m_abKeepHighest[nMode] = m_bKeepHighest;
    m_abKeepLowest[nMode] = m_bKeepLowest;
    m_astrHighest[nMode] = m_strHighest;
    m_astrLowest[nMode] = m_strLowest;
}

void AlarmValues::LoadShown() {
    if (!IsDisplayMode(m_nMode))
        return;
    m_bHighAlarm = m_abHighAlarm[m_nMode];
    m_bLowAlarm = m_abLowAlarm[m_nMode];
    m_strHighAlarm = m_astrHighAlarm[m_nMode];
    m_strLowAlarm = m_astrLowAlarm[m_nMode];
}

void AlarmValues::StoreShown(int nMode) {
    if (!IsDisplayMode(nMode))
        return;
    m_abHighAlarm[nMode] = m_bHighAlarm;
    m_abLowAlarm[nMode] = m_bLowAlarm;
    m_astrHighAlarm[nMode] = m_strHighAlarm;
    m_astrLowAlarm[nMode] = m_strLowAlarm;
}

void LoadDisplayValues(const CGraphModel& model, const DisplayColorSet& colors,
                       const OptionsPageValues& values) {
    values.colors.SetColors(colors);
    // One decimal count, read once, formats the marks and alarms of every mode.
    const int nDecimals = model.GetDecimals();

    ScalingValues& scaling = values.scaling;
    scaling.m_nXScale = model.GetXScale();
    // Both pages start on the display's current mode.
    scaling.m_nMode = model.GetMode();
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m) {
        scaling.m_abAutoScale[m] = model.IsAutoScale(m);
        scaling.m_abKeepLowest[m] = model.GetKeepLowest(m);
        scaling.m_abKeepHighest[m] = model.GetKeepHighest(m);
        scaling.m_astrLowest[m] = NumberText(model.GetRangeLow(m), nDecimals);
        scaling.m_astrHighest[m] = NumberText(model.GetRangeHigh(m), nDecimals);
    }

    AlarmValues& alarms = values.alarms;
    alarms.m_nMode = model.GetMode();
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m) {
        alarms.m_astrLowAlarm[m] = NumberText(model.GetLowAlarm(m), nDecimals);
        alarms.m_astrHighAlarm[m] = NumberText(model.GetHighAlarm(m), nDecimals);
        alarms.m_abHighAlarm[m] = model.IsHighAlarmOn(m);
        alarms.m_abLowAlarm[m] = model.IsLowAlarmOn(m);
    }
}

void ApplyDisplayValues(const OptionsPageValues& values, CGraphModel& model) {
    const ScalingValues& scaling = values.scaling;
    const AlarmValues& alarms = values.alarms;
    model.SetXScale(scaling.m_nXScale);
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m)
        model.SetKeepMarks(m, scaling.m_abKeepLowest[m], scaling.m_abKeepHighest[m]);
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m) {
        model.SetAutoScale(m, scaling.m_abAutoScale[m]);
        // Manual marks are parsed and set only for modes left manual; an auto mode's range is not
        // changed, whatever its mark texts hold.
        if (!scaling.m_abAutoScale[m])
            model.SetManualRange(m, TextNumber(scaling.m_astrLowest[m]),
                                 TextNumber(scaling.m_astrHighest[m]));
    }
    // Alarm texts are parsed for every mode, shown or not; a mode never edited writes back the
    // text it was loaded with.
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m)
        model.SetLowAlarm(m, TextNumber(alarms.m_astrLowAlarm[m]));
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m)
        model.SetHighAlarm(m, TextNumber(alarms.m_astrHighAlarm[m]));
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m)
        model.SetAlarmFlags(m, alarms.m_abLowAlarm[m], alarms.m_abHighAlarm[m]);
}

void LoadPaneValues(const PaneWindowValues& window, const CPaneOptions& options,
                    const CPaneColors& colors, const OptionsPageValues& values) {
    // The pane's window state goes straight into the auto-hide and size pages.
    values.autoHide.m_bAutoHide = window.bAutoHide;
    values.autoHide.m_nTimeout = window.nTimeout;
    values.displays.m_cxDisplay = window.cxDisplay;
    values.displays.m_cyDisplay = window.cyDisplay;
    values.colors.SetColors(colors.m_colors);

    ScalingValues& scaling = values.scaling;
    scaling.m_nXScale = options.m_nXScale;
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m) {
        scaling.m_abKeepLowest[m] = options.m_bKeepLowest[m];
        scaling.m_abKeepHighest[m] = options.m_bKeepHighest[m];
        // No record supplies auto-scale, marks or alarms for a pane: every mode is set to auto,
        // and the mark texts and alarm values are not touched.
        scaling.m_abAutoScale[m] = 1;
    }
    // Auto is shown, the radios are locked, and the list starts on VALUE.
    scaling.m_nScaling = 0;
    scaling.m_bLockScaling = 1;
    scaling.m_nMode = VALUE;
}

PaneWindowValues GetPaneWindowValues(const OptionsPageValues& values) {
    return {values.autoHide.m_bAutoHide, values.autoHide.m_nTimeout, values.displays.m_cxDisplay,
            values.displays.m_cyDisplay};
}

void ApplyPaneValues(const OptionsPageValues& values, CPaneOptions& options, CPaneColors& colors) {
    const PaneWindowValues window = GetPaneWindowValues(values);
    // The window values are written into the options record too, so the saved record matches what
    // the sheet set on the window.
    options.m_bAutoHide = window.bAutoHide;
    options.m_nAutoHideTimeout = window.nTimeout;
    options.m_cxDisplay = window.cxDisplay;
    options.m_cyDisplay = window.cyDisplay;

    colors.m_colors = values.colors.GetColors();
    // Colours are stored in their record and exchanged before the options record is.
    colors.Exchange(true);

    const ScalingValues& scaling = values.scaling;
    // Only the X scale and keep marks go back to the pane; auto-scale, marks and alarms are not
    // written.
    options.m_nXScale = scaling.m_nXScale;
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m) {
        options.m_bKeepLowest[m] = scaling.m_abKeepLowest[m];
        options.m_bKeepHighest[m] = scaling.m_abKeepHighest[m];
    }
    options.Exchange(true);
}
