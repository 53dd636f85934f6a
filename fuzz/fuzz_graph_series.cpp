// Values and sample batches through a graph's series and scaling into the
// numbers of a drawing pass, against a plain list of the samples kept here.
// Every series operation must leave the samples the list predicts, with one
// repaint request when anything changed. Every pass must give labels as
// "%.0f" of the range, the plotted columns one X scale apart from the right
// edge (the oldest may sit on the axis just left of the graph area), and a
// hovered segment whose band alone holds the cursor; the tip never outlives
// the samples it names. While the values are finite and within kMaxValue,
// the range must also be finite and ordered and hold the plotted values
// (exactly their extremes when no mark is kept), and the points and alarm
// marks must lie in the graph area's rows; once a run has fed any double at
// all (NaNs, infinities), these last checks are waived.
//
// Input: a frame (display size, unit width, digit height), the first batch
// time stamp, then operations.
#include "fuzz/fuzz_support.h"

#include "vantry/display/graph_model.h"
#include "vantry/display/payloads.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

class FuzzGraph : public CGraphModel {
public:
    int m_nRepaints = 0;
    int32_t m_nNow = 1000;

protected:
    void RequestRepaint() override { ++m_nRepaints; }
    int32_t CurrentTime() const override { return m_nNow; }
};

// Values as a host measures them: finite, and small enough that the
// difference of two stays finite too.
const double kMaxValue = 1e300;

// Now and then any double at all, after which bAnyValues stays set.
double Value(FuzzInput& in, bool& bAnyValues) {
    const uint8_t nKind = in.Byte();
    if (nKind == 0xFF) {
        bAnyValues = true;
        return in.AnyDouble();
    }
    switch (nKind % 4) {
    case 0:
        return (int8_t)in.Byte(); // small steps and flat runs
    case 1:
        return in.U32();
    case 2:
        return in.I32() / 1024.0;
    default: {
        const double d = in.AnyDouble(); // any scale, denormals included
        return std::isfinite(d) && std::fabs(d) <= kMaxValue ? d : 0.0;
    }
    }
}

int32_t NextTime(FuzzInput& in, int32_t nPrevious) {
    const uint8_t b = in.Byte();
    if (b == 0xFF)
        return in.I32();
    // Mostly a few seconds on, sometimes back; wrapping at the ends.
    return (int32_t)((uint32_t)nPrevious + (uint32_t)(int32_t)((b % 8) - 2));
}

bool SameSample(const Sample& a, const Sample& b) {
    return SameBits(a.value, b.value) && SameBits(a.delta, b.delta) && SameBits(a.speed, b.speed) &&
           a.time == b.time;
}

// The series by the rules the display documents, kept as a plain list.
class ReferenceSeries {
public:
    std::vector<Sample> m_samples;

    void Append(double dValue, int32_t nTime, bool bChained) {
        Sample s = {dValue, 0.0, 0.0, nTime};
        if (bChained && !m_samples.empty()) {
            const Sample& p = m_samples.back();
            s.delta = dValue - p.value;
            // The difference of two 32-bit stamps, as a signed 32-bit number.
            int64_t nSeconds = (int64_t)nTime - p.time;
            if (nSeconds > INT32_MAX)
                nSeconds -= (int64_t)1 << 32;
            else if (nSeconds < INT32_MIN)
                nSeconds += (int64_t)1 << 32;
            if (s.delta != 0.0 && nSeconds > 0)
                s.speed = s.delta / (double)nSeconds;
        }
        m_samples.push_back(s);
    }

    void AddBatch(const SampleBatch& batch) {
        bool bChained = true;
        for (int i = 0; i < batch.GetSize(); ++i) {
            const BatchEntry* pEntry = static_cast<const BatchEntry*>(batch.GetAt(i));
            if (pEntry)
                Append((double)pEntry->value, pEntry->time, bChained);
            bChained = pEntry != nullptr;
        }
    }
};

// A batch as a host posts it: entries from the input, some null; or none.
SampleBatch* ReadBatch(FuzzInput& in, int32_t& nTime) {
    const uint8_t nShape = in.Byte();
    if (nShape == 0)
        return nullptr;
    SampleBatch* pBatch = new SampleBatch;
    if (nShape % 4 == 0) {
        // A long run, longer than a graph is wide: values of a simple
        // generator over a chosen spread (1: a flat run), one per second.
        const int nCount = in.U16() % 3000;
        const uint32_t nSpread = 1u << (in.Byte() % 32);
        uint32_t nState = in.U32();
        for (int i = 0; i < nCount; ++i) {
            nState = nState * 1664525u + 1013904223u;
            nTime = (int32_t)((uint32_t)nTime + 1);
            pBatch->Add(new BatchEntry{(nState >> 1) % nSpread, nTime});
        }
        return pBatch;
    }
    const int nCount = nShape % 16;
    for (int i = 0; i < nCount; ++i) {
        const uint8_t b = in.Byte();
        if (b % 8 == 0) {
            pBatch->Add(nullptr);
            continue;
        }
        nTime = NextTime(in, nTime);
        const uint32_t nValue = b % 8 == 1 ? in.U32() : b;
        pBatch->Add(new BatchEntry{nValue, nTime});
    }
    return pBatch;
}

struct Frame {
    RECT rcContent;
    int cxUnit;
    int cyDigits;
};

Frame ReadFrame(FuzzInput& in) {
    const int nTop = in.Between(0, 40);
    return {{0, nTop, in.Between(0, 600), nTop + in.Between(0, 200)},
            in.Between(0, 80),
            in.Between(0, 20)};
}

double ModeValue(const Sample& s, int nMode) {
    return nMode == DELTA ? s.delta : nMode == SPEED ? s.speed : s.value;
}

std::string Text(const char* psz) {
    return psz ? psz : "(null)";
}

std::string WholeNumber(double d) {
    char sz[400];
    snprintf(sz, sizeof sz, "%.0f", d);
    return sz;
}

// A flat range moves 1.0 outwards, or to the next double where adding 1.0
// is lost in rounding.
double WidenedDown(double v) {
    return v - 1.0 < v ? v - 1.0 : std::nextafter(v, -INFINITY);
}

double WidenedUp(double v) {
    return v + 1.0 > v ? v + 1.0 : std::nextafter(v, INFINITY);
}

bool Contains(const RECT& rc, POINT pt) {
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

// The numbers of one drawing pass, in the order the display draws.
void CheckPass(FuzzGraph& graph, const Frame& frame, POINT ptCursor, const ReferenceSeries& ref,
               bool bAnyValues) {
    graph.LayOut(frame.rcContent, frame.cxUnit, frame.cyDigits);
    graph.UpdateScale();
    graph.m_bBelowMark = FALSE;
    graph.m_bAboveMark = FALSE;

    const int m = graph.GetMode();
    const double dLow = graph.GetRangeLow(m);
    const double dHigh = graph.GetRangeHigh(m);
    const bool bBounded = !bAnyValues;
    FUZZ_CHECK(!bBounded || (std::isfinite(dLow) && std::isfinite(dHigh) && dLow < dHigh));
    FUZZ_CHECK(!bBounded || std::isfinite(graph.m_dYScale));
    const RECT& rcGraph = graph.m_rcGraph;
    const int yTop = rcGraph.top < rcGraph.bottom ? rcGraph.top : rcGraph.bottom;
    const int yBottom = rcGraph.top < rcGraph.bottom ? rcGraph.bottom : rcGraph.top;
    auto inGraphRows = [&](int y) { return !bBounded || (y >= yTop && y <= yBottom); };

    BOOL bLowAlarm, bHighAlarm;
    graph.GetShownAlarms(bLowAlarm, bHighAlarm);
    if (bLowAlarm)
        FUZZ_CHECK(inGraphRows(graph.ValueToPixel(graph.GetLowAlarm(m))));
    if (bHighAlarm)
        FUZZ_CHECK(inGraphRows(graph.ValueToPixel(graph.GetHighAlarm(m))));
    FUZZ_CHECK(Text(graph.NumberText(dHigh)) == WholeNumber(dHigh));
    FUZZ_CHECK(Text(graph.NumberText(dLow)) == WholeNumber(dLow));

    // The newest m_nVisible + 1 samples, one every m_nXScale pixels from
    // the right edge; none when the graph area's width is negative.
    const int nCount = (int)ref.m_samples.size();
    const int nWidth = rcGraph.right - rcGraph.left;
    const int nSteps = nWidth / graph.GetXScale() + 1;
    const int nPlotted = nWidth < 0 ? 0 : nSteps < nCount ? nSteps : nCount;
    FUZZ_CHECK(graph.GetPlottedCount() == nPlotted);
    std::vector<POINT> points(nPlotted);
    double dMin = INFINITY, dMax = -INFINITY;
    for (int i = 0; i < nPlotted; ++i) {
        points[i] = graph.PlotPoint(i);
        FUZZ_CHECK(points[i].x == rcGraph.right - 1 - i * graph.GetXScale());
        FUZZ_CHECK(points[i].x >= rcGraph.left - 1);
        FUZZ_CHECK(inGraphRows(points[i].y));
        const double v = ModeValue(ref.m_samples[nCount - 1 - i], m);
        dMin = v < dMin ? v : dMin;
        dMax = v > dMax ? v : dMax;
    }
    if (graph.IsAutoScale(m)) {
        FUZZ_CHECK(!graph.m_bBelowMark && !graph.m_bAboveMark);
        if (bBounded && nPlotted > 0) {
            // A mark not kept is the plotted extreme, or the walk found one
            // value only and the range was widened around it.
            FUZZ_CHECK(dLow <= dMin && dHigh >= dMax);
            auto widenedAround = [&](double v) {
                return dLow == WidenedDown(v) && dHigh == WidenedUp(v);
            };
            if (!graph.GetKeepLowest(m))
                FUZZ_CHECK(dLow == dMin || widenedAround(dMin));
            if (!graph.GetKeepHighest(m))
                FUZZ_CHECK(dHigh == dMax || widenedAround(dMax));
        }
    } else if (bBounded) {
        FUZZ_CHECK(!!graph.m_bBelowMark == (dMin < dLow));
        FUZZ_CHECK(!!graph.m_bAboveMark == (dMax > dHigh));
    }

    // Each segment's band runs from just right of its older point up to
    // and including its newer one's column; only the cursor's holds it.
    const int nStep = graph.SegmentAt(ptCursor);
    FUZZ_CHECK(nStep >= 0 && (nStep == 0 || nStep < nPlotted));
    for (int i = 1; i < nPlotted; ++i) {
        const RECT rcBand = graph.SegmentBand(i);
        FUZZ_CHECK(rcBand.left == points[i].x + 1 && rcBand.right == points[i - 1].x + 1);
        FUZZ_CHECK(rcBand.top == rcGraph.top && rcBand.bottom == rcGraph.bottom + 1);
        FUZZ_CHECK(Contains(rcBand, ptCursor) == (i == nStep));
    }
    graph.SetHighlight(nStep);
    const char* pszTip = graph.TipText(&ptCursor);
    if (graph.ModeButtonAt(ptCursor) >= 0) {
        FUZZ_CHECK(pszTip && strncmp(pszTip, "Switch to ", 10) == 0);
    } else if (nStep > 0 && graph.m_bHighlightEnabled) {
        const CString strFull =
            graph.StatisticsText(ref.m_samples[nCount - 1 - nStep], ref.m_samples[nCount - nStep]);
        FUZZ_CHECK(pszTip && Text(pszTip) == Text(strFull.Left(511)));
    } else {
        FUZZ_CHECK(pszTip == nullptr);
    }
}

void CheckSeries(const FuzzGraph& graph, const ReferenceSeries& ref) {
    FUZZ_CHECK(graph.GetSampleCount() == (int)ref.m_samples.size());
    for (int i = 0; i < graph.GetSampleCount(); ++i)
        FUZZ_CHECK(SameSample(graph.GetSample(i), ref.m_samples[i]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    FuzzInput in(pData, nSize);
    Frame frame = ReadFrame(in);
    FuzzGraph graph;
    ReferenceSeries ref;
    int32_t nBatchTime = in.I32();
    bool bAnyValues = false;

    while (in.Left() > 0) {
        const int nRepaints = graph.m_nRepaints;
        int nExpectedRepaints = -1; // -1: not checked
        const int nMode = in.Byte() % DISPLAY_MODE_COUNT;
        switch (in.Byte() % 15) {
        case 0: {
            graph.m_nNow = NextTime(in, graph.m_nNow);
            const double v = Value(in, bAnyValues);
            graph.AddValue(v);
            ref.Append(v, graph.m_nNow, true);
            nExpectedRepaints = 1;
            break;
        }
        case 1:
        case 2: {
            const bool bReplace = in.Byte() % 2 != 0;
            SampleBatch* pBatch = ReadBatch(in, nBatchTime);
            const bool bEntries = pBatch && pBatch->GetSize() > 0;
            if (bReplace) {
                graph.ReplaceSamples(pBatch);
                if (bEntries)
                    ref.m_samples.clear();
            } else {
                graph.AddSamples(pBatch);
            }
            if (bEntries)
                ref.AddBatch(*pBatch);
            DeleteSampleBatch(pBatch); // as the display does after either
            nExpectedRepaints = bEntries ? 1 : 0;
            break;
        }
        case 3:
            graph.ClearSamples();
            ref.m_samples.clear();
            nExpectedRepaints = 1;
            break;
        case 4:
            // Only the three modes: callers check a mode's range.
            graph.SetMode(nMode);
            break;
        case 5:
            graph.SetXScale(in.Between(-2, 40));
            break;
        case 6:
            graph.SetAutoScale(nMode, in.Byte() % 3);
            break;
        case 7: {
            const double dLow = Value(in, bAnyValues);
            graph.SetManualRange(nMode, dLow, Value(in, bAnyValues));
            break;
        }
        case 8: {
            const uint8_t b = in.Byte();
            graph.SetKeepMarks(nMode, b & 1, (b >> 1) & 1);
            break;
        }
        case 9: {
            const uint8_t b = in.Byte();
            graph.SetAlarmFlags(nMode, b & 1, (b >> 1) & 1);
            break;
        }
        case 10:
            graph.SetLowAlarm(nMode, Value(in, bAnyValues));
            break;
        case 11:
            graph.SetHighAlarm(nMode, Value(in, bAnyValues));
            break;
        case 12:
            // A new display size marks the range, as the display does.
            frame = ReadFrame(in);
            graph.m_bRangeDirty = TRUE;
            break;
        case 13:
            graph.m_bHighlightEnabled = in.Byte() % 2;
            break;
        case 14: {
            const int x = in.Between(-20, frame.rcContent.right + 20);
            const int y = in.Between(-20, frame.rcContent.bottom + 20);
            CheckPass(graph, frame, POINT{x, y}, ref, bAnyValues);
            break;
        }
        }
        FUZZ_CHECK(graph.GetSampleCount() == (int)ref.m_samples.size());
        if (nExpectedRepaints >= 0)
            FUZZ_CHECK(graph.m_nRepaints - nRepaints == nExpectedRepaints);
        // The tooltip may ask for its text at any time.
        graph.TipText(nullptr);
    }
    CheckSeries(graph, ref);
    CheckPass(graph, frame, POINT{-1, -1}, ref, bAnyValues);
    return 0;
}
