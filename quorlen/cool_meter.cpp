/*
 * Draws a vertical meter of 3-row segments lit from the bottom. The range and value setters end in
 * Recalc, which takes the clamped value, position and lit count from ComputeMeterLevel; the colour
 * setters only repaint. OnSize recounts segments from the height before recalculating, and OnPaint
 * fills each segment's bar and gap.
 */
#include "quorlen/cool_meter.h"

#include "quorlen/meter_scale.h"

IMPLEMENT_DYNCREATE(CCoolMeter, CWnd)

BEGIN_MESSAGE_MAP(CCoolMeter, CWnd)
ON_WM_PAINT()
ON_WM_SIZE()
END_MESSAGE_MAP()

CCoolMeter::CCoolMeter() = default;

// Recalc skips while the minimum is not below the maximum, so setting the minimum and then the
// maximum computes only once.
void CCoolMeter::SetRangeMin(int nMin) {
    m_nMin = nMin;
    Recalc();
}

void CCoolMeter::SetRangeMax(int nMax) {
    m_nMax = nMax;
    Recalc();
}

void CCoolMeter::SetValue(int nValue) {
    m_nValue = nValue;
    Recalc();
}

void CCoolMeter::SetRangeAndValue(int nMin, int nMax, int nValue) {
    m_nMin = nMin;
    m_nMax = nMax;
    m_nValue = nValue;
    Recalc();
}

void CCoolMeter::SetLitColor(COLORREF crLit) {
    SetColors(m_crBack, m_crUnlit, crLit);
}

void CCoolMeter::SetUnlitColor(COLORREF crUnlit) {
    SetColors(m_crBack, crUnlit, m_crLit);
}

void CCoolMeter::SetBackColor(COLORREF crBack) {
    SetColors(crBack, m_crUnlit, m_crLit);
}

void CCoolMeter::SetColors(COLORREF crBack, COLORREF crUnlit, COLORREF crLit) {
    m_crBack = crBack;
    m_crUnlit = crUnlit;
    m_crLit = crLit;
    Invalidate(TRUE);
}

void CCoolMeter::Recalc() {
    MeterLevel level;
    if (!ComputeMeterLevel(m_nValue, m_nMin, m_nMax, m_nSegments, level))
        return;
    // The clamped value replaces the stored one: SetValue(150) on 0..100 keeps 100, and a later,
    // wider range starts from 100.
    m_nValue = level.nValue;
    m_dPosition = level.dPosition;
    m_nLit = level.nLit;
    Invalidate(FALSE);
}

void CCoolMeter::OnPaint() {
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    for (int i = 0; i < m_nSegments; ++i) {
        // Height 30: segment 0 fills rows 28-29 with gap row 27, and segment 9 fills rows 1-2 with
        // gap row 0.
        MeterSegmentRows rows = SegmentRows(rcClient.bottom, i);
        CRect rcBar(0, rows.nBarTop, rcClient.right, rows.nBarBottom);
        dc.FillSolidRect(&rcBar, i < m_nLit ? m_crLit : m_crUnlit);
        CRect rcGap(0, rows.nGapRow, rcClient.right, rows.nGapRow + 1);
        dc.FillSolidRect(&rcGap, m_crBack);
    }
}

void CCoolMeter::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    m_nSegments = MeterSegmentCount(cy);
    Recalc();
}
