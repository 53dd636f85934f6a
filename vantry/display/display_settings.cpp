/*
 * Writes and reads the two archive blocks, each starting with a version number. The display block
 * stores its colours in the kStoredColors order, which differs from the order of DisplayColorSet,
 * and then the two names. The graph block's per-mode arrays pass through EachGraphField for both
 * storing and loading, so the two orders cannot drift apart. The version tells a load whether the
 * ranges are present. ApplyGraphSettings is the only step that writes into a graph, and it keeps
 * any value the graph cannot use.
 */
#include "vantry/display/display_settings.h"

#include <cmath>

namespace {

// Written into every display block; a load reads it and ignores it.
const int kDisplayVersion = 1;
// Written when the record holds ranges; otherwise the block is written as version 1 with the
// ranges left out.
const int kGraphVersion = 2;

// The display block's colours in their stored order.
COLORREF DisplayColorSet::*const kStoredColors[] = {
    &DisplayColorSet::crAxis,  &DisplayColorSet::crBackground, &DisplayColorSet::crLabelBk,
    &DisplayColorSet::crGraph, &DisplayColorSet::crHighlight,  &DisplayColorSet::crHighlightBk,
    &DisplayColorSet::crLabel,
};

// Writes one value per display mode, in index order; LoadArray reads them back in the same order.
template <class T> void StoreArray(CArchive& ar, const T (&values)[DISPLAY_MODE_COUNT]) {
    for (const T& value : values)
        ar << value;
}

template <class T> void LoadArray(CArchive& ar, T (&values)[DISPLAY_MODE_COUNT]) {
    for (T& value : values)
        ar >> value;
}

// The block's fields in their stored order, for storing and loading alike;
// the ranges only where the block has them.
template <class Settings, class Transfer> void EachGraphField(Settings& s, Transfer transfer) {
    // bHasRanges must already be set when this is called. A load sets it from the version, so
    // version 2 reads nine arrays and version 1 reads seven.
    transfer(s.bAutoScale);
    transfer(s.bHighAlarm);
    transfer(s.bLowAlarm);
    transfer(s.bKeepHighest);
    transfer(s.bKeepLowest);
    transfer(s.dHighAlarm);
    transfer(s.dLowAlarm);
    if (s.bHasRanges) {
        transfer(s.dRangeLow);
        transfer(s.dRangeHigh);
    }
}

template <class T> void Copy(T (&to)[DISPLAY_MODE_COUNT], const T (&from)[DISPLAY_MODE_COUNT]) {
    for (int i = 0; i < DISPLAY_MODE_COUNT; ++i)
        to[i] = from[i];
}

} // namespace

void StoreDisplaySettings(CArchive& ar, const DisplaySettings& settings) {
    ar << kDisplayVersion;
    for (COLORREF DisplayColorSet::*pColor : kStoredColors)
        ar << settings.colors.*pColor;
    ar << settings.strBottomName << settings.strTopName;
}

BOOL LoadDisplaySettings(CArchive& ar, DisplaySettings& settings) {
    // The value is read only to move past it.
    int nVersion = 0; // any version reads alike
    ar >> nVersion;
    for (COLORREF DisplayColorSet::*pColor : kStoredColors)
        ar >> settings.colors.*pColor;
    ar >> settings.strBottomName >> settings.strTopName;
    return !ar.IsFailed();
}

GraphSettings GetGraphSettings(const CGraphModel& graph) {
    GraphSettings s;
    Copy(s.bAutoScale, graph.m_bAutoScale);
    Copy(s.bHighAlarm, graph.m_bHighAlarm);
    Copy(s.bLowAlarm, graph.m_bLowAlarm);
    Copy(s.bKeepHighest, graph.m_bKeepHighest);
    Copy(s.bKeepLowest, graph.m_bKeepLowest);
    Copy(s.dHighAlarm, graph.m_dHighAlarm);
    Copy(s.dLowAlarm, graph.m_dLowAlarm);
    // A record taken from a graph always holds ranges, so storing it writes a version 2 block.
    s.bHasRanges = TRUE;
    Copy(s.dRangeLow, graph.m_dRangeLow);
    Copy(s.dRangeHigh, graph.m_dRangeHigh);
    s.nMode = graph.m_nMode;
    s.nXScale = graph.m_nXScale;
    s.strUnit = graph.m_strUnit;
    return s;
}

void StoreGraphSettings(CArchive& ar, const GraphSettings& settings) {
    ar << (settings.bHasRanges ? kGraphVersion : 1);
    EachGraphField(settings, [&](const auto& values) { StoreArray(ar, values); });
    ar << settings.nMode << settings.nXScale << settings.strUnit;
}

BOOL LoadGraphSettings(CArchive& ar, GraphSettings& settings) {
    int nVersion = 0;
    ar >> nVersion;
    // Any version of 1 or below, including a zero left by a failed read, means no ranges, and the
    // range arrays stay unread.
    settings.bHasRanges = nVersion > 1;
    EachGraphField(settings, [&](auto& values) { LoadArray(ar, values); });
    ar >> settings.nMode >> settings.nXScale >> settings.strUnit;
    return !ar.IsFailed();
}

void ApplyGraphSettings(CGraphModel& graph, const GraphSettings& s) {
    Copy(graph.m_bAutoScale, s.bAutoScale);
    Copy(graph.m_bHighAlarm, s.bHighAlarm);
    Copy(graph.m_bLowAlarm, s.bLowAlarm);
    Copy(graph.m_bKeepHighest, s.bKeepHighest);
    Copy(graph.m_bKeepLowest, s.bKeepLowest);
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m) {
        if (std::isfinite(s.dHighAlarm[m]))
            graph.m_dHighAlarm[m] = s.dHighAlarm[m];
        if (std::isfinite(s.dLowAlarm[m]))
            graph.m_dLowAlarm[m] = s.dLowAlarm[m];
        // Both ends are replaced together or not at all, so a range never pairs a loaded end with
        // an old one; a version 1 block leaves every range as it was.
        if (s.bHasRanges && std::isfinite(s.dRangeLow[m]) && std::isfinite(s.dRangeHigh[m])) {
            graph.m_dRangeLow[m] = s.dRangeLow[m];
            graph.m_dRangeHigh[m] = s.dRangeHigh[m];
        }
    }
    if (IsDisplayMode(s.nMode))
        graph.m_nMode = s.nMode;
    if (s.nXScale >= 1)
        graph.m_nXScale = s.nXScale;
    // The unit is taken as read, even when it is empty.
    graph.m_strUnit = s.strUnit;
}

BOOL LoadGraphDisplaySettings(CArchive& ar, CGraphModel& graph, DisplaySettings& display) {
    DisplaySettings loaded;
    GraphSettings settings;
    // Short-circuit: when the display block fails, the graph block is not read at all.
    if (!LoadDisplaySettings(ar, loaded) || !LoadGraphSettings(ar, settings))
        return FALSE;
    ApplyGraphSettings(graph, settings);
    // The caller's record is written only on success, so after a failure it still holds what it
    // held before.
    display = loaded;
    return TRUE;
}
