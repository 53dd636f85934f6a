// What the mouse finds on a graph, free of the window system: the segment
// under it, the mode buttons and the texts of the tooltip.
#include "vantry/display/graph_model.h"

#include "afx/geometry.h"
#include "common/time_text.h"

#include <cstring>

// Example: m_rcGraph.right 200, m_nXScale 2, step 3: x is 193, the older sample's column, and the
// band covers columns 194 to 195, where the newer sample (step 2) sits; the bottom is one past
// m_rcGraph.bottom so the fill includes that row.
RECT CGraphModel::SegmentBand(int nStep) const {
    const int x = m_rcGraph.right - 1 - nStep * m_nXScale;
    return {x + 1, m_rcGraph.top, x + 1 + m_nXScale, m_rcGraph.bottom + 1};
}

// Both the top and bottom edges count, as in SegmentBand.
int CGraphModel::SegmentAt(POINT pt) const {
    if (pt.y < m_rcGraph.top || pt.y > m_rcGraph.bottom)
        return 0;
    // Columns counted leftwards from the newest sample's; each band is
    // m_nXScale columns wide and the first one ends with that column.
    const int nColumns = m_rcGraph.right - 1 - pt.x;
    // Points right of the newest sample's column hit nothing.
    if (nColumns < 0)
        return 0;
    // Example: right 200, scale 2, x 195: 4 columns, so step 3, whose band is 194 to 195; x 196
    // gives 3 columns and step 2.
    const int nStep = nColumns / m_nXScale + 1;
    // A step at or beyond the plotted count has no older plotted sample to join.
    return nStep < GetPlottedCount() ? nStep : 0;
}

void CGraphModel::SetHighlight(int nStep) {
    m_bHighlightActive = nStep > 0;
    m_pHighlightOlder = nullptr;
    m_pHighlightNewer = nullptr;
    if (nStep > 0) {
        // These point into m_samples; DeleteSamples clears them through SetHighlight(0).
        m_pHighlightOlder = &GetStepSample(nStep);
        m_pHighlightNewer = &GetStepSample(nStep - 1);
    }
}

int CGraphModel::ModeButtonAt(POINT pt) const {
    const RECT* buttons[DISPLAY_MODE_COUNT] = {&m_rcValueButton, &m_rcDeltaButton,
                                               &m_rcSpeedButton};
    for (int nMode = 0; nMode < DISPLAY_MODE_COUNT; ++nMode)
        if (CRect(*buttons[nMode]).PtInRect(pt))
            return nMode;
    return -1;
}

CString CGraphModel::StatisticsText(const Sample& older, const Sample& newer) const {
    const SegmentStats stats = GetSegmentStats(older, newer);
    const CString strStart = TimeText(stats.nStartTime);
    const CString strStop = TimeText(stats.nStopTime);
    const CString strFrom = NumberText(stats.dFromValue);
    const CString strTo = NumberText(stats.dToValue);
    const CString strDelta = NumberText(stats.dDelta);
    const CString strSpeed = NumberText(stats.dSpeed);
    const char* pszUnit = m_strUnit;
    CString strText;
    // Without a unit the parenthesised unit texts are left out.
    if (m_strUnit.IsEmpty())
        strText.Format("Start time: %s\r\nStop time: %s\r\nValue: %s..%s\r\nDelta: %s\r\n"
                       "Delta speed: %s (per second)",
                       (const char*)strStart, (const char*)strStop, (const char*)strFrom,
                       (const char*)strTo, (const char*)strDelta, (const char*)strSpeed);
    else
        strText.Format("Start time: %s\r\nStop time: %s\r\nValue: %s..%s (%s)\r\nDelta: %s (%s)\r\n"
                       "Delta speed: %s (%s per second)",
                       (const char*)strStart, (const char*)strStop, (const char*)strFrom,
                       (const char*)strTo, pszUnit, (const char*)strDelta, pszUnit,
                       (const char*)strSpeed, pszUnit);
    return strText;
}

const char* CGraphModel::TipText(const POINT* pptCursor) {
    static const char* const s_pszModeTips[DISPLAY_MODE_COUNT] = {
        "Switch to VALUE mode", "Switch to DELTA mode", "Switch to SPEED mode"};
    // A mode button's tip wins over the statistics of a highlighted segment.
    const int nMode = pptCursor ? ModeButtonAt(*pptCursor) : -1;
    if (nMode >= 0)
        return KeepTip(s_pszModeTips[nMode]);
    // All four are needed: hovering allowed, a segment highlighted and both of its samples known.
    if (m_bHighlightEnabled && m_bHighlightActive && m_pHighlightOlder && m_pHighlightNewer)
        return KeepTip(StatisticsText(*m_pHighlightOlder, *m_pHighlightNewer));
    return nullptr;
}

const char* CGraphModel::KeepTip(const char* pszText) {
    // Texts longer than 511 characters are cut so the terminator fits; the returned pointer stays
    // valid until the next KeepTip.
    size_t nLength = strlen(pszText);
    if (nLength > sizeof(m_szTip) - 1)
        nLength = sizeof(m_szTip) - 1;
    memcpy(m_szTip, pszText, nLength);
    m_szTip[nLength] = '\0';
    return m_szTip;
}
