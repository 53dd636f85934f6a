/*
 * Keeps a graph's samples and turns them into plotted numbers. Each fed value becomes a Sample
 * holding the value, its change from the previous sample and that change per second, appended to
 * m_samples. Every change to the series or to the scaling marks the current mode's range dirty and
 * asks the owning window to repaint through RequestRepaint. The next drawing pass calls LayOut,
 * then UpdateScale, which recomputes the range only when it is dirty, then PlotPoint and
 * ValueToPixel for each step. Ranges, alarms and keep marks are held per mode, and only the
 * current mode's entries are recomputed.
 */
#include "vantry/display/graph_model.h"

#include "common/number_text.h"

#include <cfloat>
#include <cmath>
#include <ctime>

namespace {

bool HasEntries(const SampleBatch* pBatch) {
    return pBatch && pBatch->m_nSize > 0 && pBatch->m_pData;
}

} // namespace

SegmentStats GetSegmentStats(const Sample& older, const Sample& newer) {
    // Delta and speed come from the newer sample, whose Append measured them against the older
    // one.
    return {older.time, newer.time, older.value, newer.value, newer.delta, newer.speed};
}

// Before the first LayOut 100 steps count as visible; the range starts dirty so the first drawing
// pass computes it.
CGraphModel::CGraphModel()
    : m_nMode(VALUE), m_nXScale(2), m_nVisible(100), m_bRangeDirty(TRUE), m_nDecimals(0),
      m_strUnit("Unit"), m_cxLabel(0), m_rcTopLabel(), m_rcBottomLabel(), m_rcGraph(),
      m_rcValueButton(), m_rcDeltaButton(), m_rcSpeedButton(), m_dYScale(0.0), m_bBelowMark(FALSE),
      m_bAboveMark(FALSE), m_bHighlightEnabled(TRUE), m_bHighlightActive(FALSE),
      m_pHighlightOlder(nullptr), m_pHighlightNewer(nullptr), m_szTip() {
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m) {
        m_bAutoScale[m] = TRUE;
        m_dRangeLow[m] = 0.0;
        m_dRangeHigh[m] = 0.0;
        m_bKeepLowest[m] = FALSE;
        m_bKeepHighest[m] = FALSE;
        m_bLowAlarm[m] = FALSE;
        m_bHighAlarm[m] = FALSE;
        m_dLowAlarm[m] = 0.0;
        m_dHighAlarm[m] = 100.0;
    }
}

CGraphModel::~CGraphModel() = default;

int32_t CGraphModel::CurrentTime() const {
    return (int32_t)time(nullptr);
}

double CGraphModel::ModeValue(const Sample& sample) const {
    switch (m_nMode) {
    case DELTA:
        return sample.delta;
    case SPEED:
        return sample.speed;
    default:
        return sample.value;
    }
}

bool CGraphModel::Append(double dValue, int32_t nTime, const Sample* pPrevious) {
    // Without a previous sample, delta and speed stay 0.
    Sample sample = {dValue, 0.0, 0.0, nTime};
    if (pPrevious) {
        sample.delta = dValue - pPrevious->value;
        // Unsigned arithmetic: a wrapped difference stays defined, and a
        // clock that went back gives a negative one, hence no speed.
        int32_t nSeconds = (int32_t)((uint32_t)nTime - (uint32_t)pPrevious->time);
        // Example: previous time 100, now 98: nSeconds is -2, so the speed stays 0; a delta of 0
        // also leaves it 0.
        if (sample.delta != 0.0 && nSeconds > 0)
            sample.speed = sample.delta / nSeconds;
    }
    // Its result is what AddValue and AddSamples test for a failed store.
    return m_samples.push_back(sample);
}

void CGraphModel::SeriesChanged() {
    // Each series change dirties the range, so new values can move it on the next pass.
    m_bRangeDirty = TRUE;
    RequestRepaint();
}

void CGraphModel::DeleteSamples() {
    m_samples.clear();
    // SetHighlight(0) drops the pointers into the cleared storage.
    SetHighlight(0);
}

void CGraphModel::AddValue(double dValue) {
    // Out of memory, the value is dropped and the picture stays as it is.
    if (Append(dValue, CurrentTime(), m_samples.empty() ? nullptr : &m_samples.back()))
        SeriesChanged();
}

void CGraphModel::AddSamples(const SampleBatch* pBatch) {
    if (!HasEntries(pBatch))
        return;
    // A batch continues the existing series: its first entry's delta and speed are taken against
    // the last stored sample.
    bool bChained = !m_samples.empty();
    for (int i = 0; i < pBatch->m_nSize; ++i) {
        const BatchEntry* pEntry = static_cast<const BatchEntry*>(pBatch->m_pData[i]);
        if (!pEntry) {
            bChained = false; // the next entry starts a new chain
            continue;
        }
        if (!Append((double)pEntry->value, pEntry->time, bChained ? &m_samples.back() : nullptr))
            break; // out of memory: keep what fitted
        bChained = true;
    }
    // Also reached after a partial batch, so what fitted is shown.
    SeriesChanged();
}

void CGraphModel::ReplaceSamples(const SampleBatch* pBatch) {
    // An empty or missing batch leaves the old series in place instead of clearing it.
    if (!HasEntries(pBatch))
        return;
    DeleteSamples();
    AddSamples(pBatch);
}

void CGraphModel::ClearSamples() {
    DeleteSamples();
    SeriesChanged();
}

void CGraphModel::RecomputeRange() {
    const int m = m_nMode;
    m_bRangeDirty = FALSE;
    // A manual range is kept as set, only widened when flat.
    if (!m_bAutoScale[m]) {
        WidenFlatRange();
        return;
    }
    // No sample plotted, in an empty series or a picture narrower than its
    // frame: nothing decides the range, and the walk below would leave it
    // upside down at its starting values.
    const int nCount = GetPlottedCount();
    if (nCount == 0) {
        m_dRangeLow[m] = 0.0;
        m_dRangeHigh[m] = 1.0;
        return;
    }
    // With a keep mark the walk starts from the last range instead of the extreme, so that end
    // only ever widens: low -5 kept, samples 0 to 10, range -5 to 10.
    if (!m_bKeepLowest[m])
        m_dRangeLow[m] = DBL_MAX;
    if (!m_bKeepHighest[m])
        m_dRangeHigh[m] = -DBL_MAX;
    for (int i = 0; i < nCount; ++i) {
        double x = ModeValue(GetStepSample(i));
        if (x > m_dRangeHigh[m])
            m_dRangeHigh[m] = x;
        if (x < m_dRangeLow[m])
            m_dRangeLow[m] = x;
    }
    WidenFlatRange();
}

void CGraphModel::WidenFlatRange() {
    const int m = m_nMode;
    // Example: all values 3 give the range 2 to 4, so UpdateScale never divides by zero.
    if (m_dRangeLow[m] == m_dRangeHigh[m]) {
        // Beyond 2^53 a step of 1.0 is lost in rounding: there the range
        // takes the next doubles outwards, so that it never stays flat.
        const double v = m_dRangeLow[m];
        m_dRangeLow[m] = v - 1.0 < v ? v - 1.0 : std::nextafter(v, -DBL_MAX);
        m_dRangeHigh[m] = v + 1.0 > v ? v + 1.0 : std::nextafter(v, DBL_MAX);
    }
}

void CGraphModel::SetMode(int nMode) {
    if (!IsDisplayMode(nMode) || nMode == m_nMode)
        return;
    m_nMode = nMode;
    m_bRangeDirty = TRUE;
    RequestRepaint();
}

void CGraphModel::SetXScale(int nXScale) {
    if (nXScale < 1 || nXScale == m_nXScale)
        return;
    m_nXScale = nXScale;
    m_bRangeDirty = TRUE;
    RequestRepaint();
}

void CGraphModel::SetAutoScale(int nMode, BOOL bOn) {
    if (!IsDisplayMode(nMode) || bOn == m_bAutoScale[nMode])
        return;
    m_bAutoScale[nMode] = bOn;
    // Turning auto scaling off keeps the last computed range as the manual one, so the picture
    // does not change.
    if (bOn) {
        m_bRangeDirty = TRUE;
        RequestRepaint();
    }
}

void CGraphModel::SetManualRange(int nMode, double dLow, double dHigh) {
    // Only a manual range can be set; low above high is refused, while equal ends pass and are
    // widened by WidenFlatRange.
    if (!IsDisplayMode(nMode) || m_bAutoScale[nMode])
        return;
    if (dLow == m_dRangeLow[nMode] && dHigh == m_dRangeHigh[nMode])
        return;
    if (dLow > dHigh)
        return;
    m_dRangeLow[nMode] = dLow;
    m_dRangeHigh[nMode] = dHigh;
    m_bRangeDirty = TRUE;
    RequestRepaint();
}

void CGraphModel::SetKeepMarks(int nMode, BOOL bKeepLowest, BOOL bKeepHighest) {
    if (!IsDisplayMode(nMode))
        return;
    if (bKeepLowest == m_bKeepLowest[nMode] && bKeepHighest == m_bKeepHighest[nMode])
        return;
    m_bKeepLowest[nMode] = bKeepLowest;
    m_bKeepHighest[nMode] = bKeepHighest;
    m_bRangeDirty = TRUE;
    RequestRepaint();
}

void CGraphModel::SetLowAlarm(int nMode, double dValue) {
    if (!IsDisplayMode(nMode))
        return;
    m_dLowAlarm[nMode] = dValue;
    // A repaint is asked for only when this alarm's mark is on.
    if (m_bLowAlarm[nMode])
        RequestRepaint();
}

void CGraphModel::SetHighAlarm(int nMode, double dValue) {
    if (!IsDisplayMode(nMode))
        return;
    m_dHighAlarm[nMode] = dValue;
    if (m_bHighAlarm[nMode])
        RequestRepaint();
}

void CGraphModel::SetAlarmFlags(int nMode, BOOL bLowOn, BOOL bHighOn) {
    if (!IsDisplayMode(nMode))
        return;
    bool bChanged = false;
    if (bLowOn != m_bLowAlarm[nMode]) {
        m_bLowAlarm[nMode] = bLowOn;
        bChanged = true;
    }
    if (bHighOn != m_bHighAlarm[nMode]) {
        m_bHighAlarm[nMode] = bHighOn;
        bChanged = true;
    }
    if (bChanged)
        RequestRepaint();
}

void CGraphModel::SetUnit(const char* pszUnit) {
    m_strUnit = pszUnit;
    RequestRepaint();
}

void CGraphModel::GetShownAlarms(BOOL& bLow, BOOL& bHigh) const {
    const int m = m_nMode;
    const double lo = m_dLowAlarm[m];
    const double hi = m_dHighAlarm[m];
    const double L = m_dRangeLow[m];
    const double H = m_dRangeHigh[m];
    bLow = bHigh = FALSE;
    // With both alarms on but low not below high, neither mark shows.
    if (m_bLowAlarm[m] && m_bHighAlarm[m] && !(lo < hi))
        return;
    // Strictly inside: with the range 0 to 100, a low alarm at 0 shows no mark.
    bLow = m_bLowAlarm[m] && L < lo && lo < H;
    bHigh = m_bHighAlarm[m] && L < hi && hi < H;
}

CString CGraphModel::NumberText(double dValue) const {
    CString strText;
    FormatNumber(dValue, m_nDecimals, strText);
    return strText;
}

void CGraphModel::LayOut(const RECT& R, int cxUnit, int cyDigits) {
    const int w = cxUnit < 12 ? 12 : cxUnit;
    const int hd = cyDigits;
    m_cxLabel = w;
    m_rcTopLabel = {R.left + w + 4, R.top + 1, R.right - 2, R.top + 1 + hd};
    m_rcBottomLabel = {R.left + w + 4, R.bottom - 1 - hd, R.right - 2, R.bottom - 1};
    // The mode buttons are 8 by 8 pixels along the bottom right, 2 pixels apart: speed rightmost,
    // then delta, then value.
    m_rcSpeedButton = {R.right - 10, R.bottom - 10, R.right - 2, R.bottom - 2};
    m_rcDeltaButton = {R.right - 20, R.bottom - 10, R.right - 12, R.bottom - 2};
    m_rcValueButton = {R.right - 30, R.bottom - 10, R.right - 22, R.bottom - 2};
    m_rcGraph = {R.left + w + 3, R.top + hd + 2, R.right - 2, R.bottom - hd - 3};
    // Example: graph width 197 and scale 2 give 98 steps, so 99 samples can be plotted.
    m_nVisible = (m_rcGraph.right - m_rcGraph.left) / m_nXScale;
}

void CGraphModel::UpdateScale() {
    if (!m_bRangeDirty)
        return;
    RecomputeRange();
    // Example: graph height 100 and range 0 to 50 give 2 pixels per unit; ValueToPixel(25) is then
    // m_rcGraph.bottom - 50.
    m_dYScale = (m_rcGraph.bottom - m_rcGraph.top) / (m_dRangeHigh[m_nMode] - m_dRangeLow[m_nMode]);
    // A range narrower than the graph's pixels can divide (denormal values)
    // would scale by infinity, and its lowest value by 0 times that: NaN.
    if (std::isinf(m_dYScale))
        m_dYScale = std::copysign(DBL_MAX, m_dYScale);
}

int CGraphModel::ValueToPixel(double dValue) const {
    // The cast truncates toward zero; values far outside the range are kept
    // to what the int can hold, so GDI gets a far-off but defined point.
    double dPixels = (dValue - m_dRangeLow[m_nMode]) * m_dYScale;
    // The negated test also catches NaN, which goes to -1e9.
    if (!(dPixels > -1e9))
        dPixels = -1e9;
    else if (dPixels > 1e9)
        dPixels = 1e9;
    return m_rcGraph.bottom - (int)dPixels;
}

int CGraphModel::GetPlottedCount() const {
    const int nCount = GetSampleCount();
    // An area of negative width has no column for even the newest sample,
    // though the truncating division may leave m_nVisible at 0.
    if (m_nVisible < 0 || m_rcGraph.right < m_rcGraph.left)
        return 0;
    // Example: m_nVisible 98 shows 99 of 500 samples, or all of 50.
    return m_nVisible < nCount ? m_nVisible + 1 : nCount;
}

POINT CGraphModel::PlotPoint(int i) {
    const int m = m_nMode;
    double v = ModeValue(GetStepSample(i));
    // Only a manual range clamps; an automatic one is computed from these very values.
    if (!m_bAutoScale[m]) {
        if (v < m_dRangeLow[m]) {
            v = m_dRangeLow[m];
            m_bBelowMark = TRUE;
        }
        if (v > m_dRangeHigh[m]) {
            v = m_dRangeHigh[m];
            m_bAboveMark = TRUE;
        }
    }
    // Each step moves m_nXScale columns left of the newest sample's column.
    return {m_rcGraph.right - 1 - i * m_nXScale, ValueToPixel(v)};
}
