// The data behind a graph display: its samples, the per-mode scaling and
// alarm state, and the geometry of its picture. Free of the window system so
// that every number the display shows can be checked without drawing.
#pragma once

#include "afx/cstring.h"
#include "afx/wintypes.h"
#include <vantry.h>

#include "vantry/vantry_api.h"
#include "vantry/display/sample_series.h"

#include <cstdint>

enum DisplayMode { VALUE = 0, DELTA = 1, SPEED = 2 };
const int DISPLAY_MODE_COUNT = 3;

inline bool IsDisplayMode(int nMode) {
    return nMode >= 0 && nMode < DISPLAY_MODE_COUNT;
}

// What the statistics of one plotted segment report.
struct SegmentStats {
    int32_t nStartTime;
    int32_t nStopTime;
    double dFromValue;
    double dToValue;
    double dDelta;
    double dSpeed;
};

VANTRY_API SegmentStats GetSegmentStats(const Sample& older, const Sample& newer);

class VANTRY_API CGraphModel {
public:
    CGraphModel();
    virtual ~CGraphModel();
    CGraphModel(const CGraphModel&) = delete;
    CGraphModel& operator=(const CGraphModel&) = delete;

    // The series. Each change ends in one repaint request.
    void AddValue(double dValue);
    void AddSamples(const SampleBatch* pBatch);
    void ReplaceSamples(const SampleBatch* pBatch);
    void ClearSamples();
    int GetSampleCount() const { return (int)m_samples.size(); }
    const Sample& GetSample(int nIndex) const { return m_samples[nIndex]; }
    // The sample of step i of the line, counted back from the newest (0).
    const Sample& GetStepSample(int i) const { return m_samples[m_samples.size() - 1 - i]; }

    // Ranges of the current mode.
    void RecomputeRange();
    void WidenFlatRange();

    // Operations on a mode outside 0..2 do nothing, and the accessors answer
    // 0 for it: hosts call these, and the mode indexes the per-mode arrays.
    void SetMode(int nMode);
    int GetMode() const { return m_nMode; }
    // Values below 1 are refused: the layout divides by the scale.
    void SetXScale(int nXScale);
    int GetXScale() const { return m_nXScale; }
    void SetAutoScale(int nMode, BOOL bOn);
    BOOL IsAutoScale(int nMode) const { return OfMode(m_bAutoScale, nMode); }
    void SetManualRange(int nMode, double dLow, double dHigh);
    double GetRangeLow(int nMode) const { return OfMode(m_dRangeLow, nMode); }
    double GetRangeHigh(int nMode) const { return OfMode(m_dRangeHigh, nMode); }
    void SetKeepMarks(int nMode, BOOL bKeepLowest, BOOL bKeepHighest);
    BOOL GetKeepLowest(int nMode) const { return OfMode(m_bKeepLowest, nMode); }
    BOOL GetKeepHighest(int nMode) const { return OfMode(m_bKeepHighest, nMode); }
    void SetLowAlarm(int nMode, double dValue);
    void SetHighAlarm(int nMode, double dValue);
    void SetAlarmFlags(int nMode, BOOL bLowOn, BOOL bHighOn);
    double GetLowAlarm(int nMode) const { return OfMode(m_dLowAlarm, nMode); }
    double GetHighAlarm(int nMode) const { return OfMode(m_dHighAlarm, nMode); }
    BOOL IsLowAlarmOn(int nMode) const { return OfMode(m_bLowAlarm, nMode); }
    BOOL IsHighAlarmOn(int nMode) const { return OfMode(m_bHighAlarm, nMode); }
    int GetDecimals() const { return m_nDecimals; }
    void SetUnit(const char* pszUnit);
    const char* GetUnit() const { return m_strUnit; }

    // Which alarm marks of the current mode the picture shows.
    void GetShownAlarms(BOOL& bLow, BOOL& bHigh) const;

    // Text form of the display's numbers.
    CString NumberText(double dValue) const;

    // Geometry of one drawing pass. rcContent is the client area below and
    // above the captions, cxUnit the unit text's width, cyDigits the height
    // of a line of digits.
    void LayOut(const RECT& rcContent, int cxUnit, int cyDigits);
    // Recomputes the range and the Y scale when the range is dirty.
    void UpdateScale();
    int ValueToPixel(double dValue) const;
    // The plotted point of step i (0: the newest sample), clamped to a manual
    // range, which raises the marker at the clamped end.
    POINT PlotPoint(int i);
    // Number of samples the line shows: the newest m_nVisible + 1.
    int GetPlottedCount() const;

    // The segment of step i (i > 0) joins the samples of steps i and i - 1.
    // Its band takes the columns from just right of the older sample up to
    // and including the newer one's, over the graph area and its bottom edge.
    RECT SegmentBand(int nStep) const;
    // The plotted step whose band holds the client point, or 0 for none.
    int SegmentAt(POINT pt) const;
    // Makes step nStep (0: none) the highlighted segment of this picture.
    void SetHighlight(int nStep);
    // The mode whose button holds the client point, or -1.
    int ModeButtonAt(POINT pt) const;
    // The statistics of two adjacent samples, with the unit if there is one.
    CString StatisticsText(const Sample& older, const Sample& newer) const;
    // The tip at the cursor's client position (null when it is unknown),
    // copied into m_szTip as far as it fits; null when there is none.
    const char* TipText(const POINT* pptCursor);

    // Series and scaling state, per mode where an array.
    SampleSeries m_samples;
    BOOL m_bAutoScale[DISPLAY_MODE_COUNT];
    double m_dRangeLow[DISPLAY_MODE_COUNT];
    double m_dRangeHigh[DISPLAY_MODE_COUNT];
    BOOL m_bKeepLowest[DISPLAY_MODE_COUNT];
    BOOL m_bKeepHighest[DISPLAY_MODE_COUNT];
    BOOL m_bLowAlarm[DISPLAY_MODE_COUNT];
    BOOL m_bHighAlarm[DISPLAY_MODE_COUNT];
    double m_dLowAlarm[DISPLAY_MODE_COUNT];
    double m_dHighAlarm[DISPLAY_MODE_COUNT];
    int m_nMode;
    int m_nXScale;
    int m_nVisible;
    BOOL m_bRangeDirty;
    int m_nDecimals;
    CString m_strUnit;

    // Geometry, recomputed by every drawing pass.
    int m_cxLabel;
    RECT m_rcTopLabel;
    RECT m_rcBottomLabel;
    RECT m_rcGraph;
    RECT m_rcValueButton;
    RECT m_rcDeltaButton;
    RECT m_rcSpeedButton;
    double m_dYScale;
    BOOL m_bBelowMark;
    BOOL m_bAboveMark;

    // Whether hovering may highlight a segment and show its statistics.
    BOOL m_bHighlightEnabled;
    // The segment under the mouse in the current picture. Deleting samples
    // forgets it, so nothing keeps pointing into released storage.
    BOOL m_bHighlightActive;
    const Sample* m_pHighlightOlder;
    const Sample* m_pHighlightNewer;
    // The text last handed to the tooltip control, which reads it later.
    char m_szTip[512];

protected:
    // The owning window repaints itself, erasing the background.
    virtual void RequestRepaint() = 0;
    // Time stamp of a value fed now.
    virtual int32_t CurrentTime() const;

private:
    template <class T> static T OfMode(const T (&values)[DISPLAY_MODE_COUNT], int nMode) {
        return IsDisplayMode(nMode) ? values[nMode] : T();
    }
    double ModeValue(const Sample& sample) const;
    bool Append(double dValue, int32_t nTime, const Sample* pPrevious);
    void DeleteSamples();
    void SeriesChanged();
    const char* KeepTip(const char* pszText);
};
