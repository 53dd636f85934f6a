// One drawing pass of a graph display, into the off-screen image that the
// base class copies to the screen.
#include "vantry/display/graph_display_wnd.h"

#include <vector>

namespace {

// The glyph's opaque pixels painted in one colour, the rest left alone.
void DrawGlyph(CDC* pDC, HICON hIcon, int x, int y, COLORREF crColor) {
    // The brush need only live through the DrawStateA call; the glyph is always drawn 8 by 8
    // pixels, the size LayOut gives each mode button.
    CBrush brush;
    brush.CreateSolidBrush(crColor);
    ::DrawStateA(pDC->m_hDC, static_cast<HBRUSH>(brush.GetSafeHandle()), nullptr,
                 reinterpret_cast<LPARAM>(hIcon), 0, x, y, 8, 8, DST_ICON | DSS_MONO);
}

// LineTo leaves out the end pixel, so a line to R.right - 2 stops at column R.right - 3.
void HorizontalLine(CDC* pDC, int xFrom, int xTo, int y) {
    pDC->MoveTo(xFrom, y);
    pDC->LineTo(xTo, y);
}

void DrawSingleLine(CDC* pDC, const CString& strText, RECT rc, UINT nAlign) {
    pDC->DrawText(strText, strText.GetLength(), &rc, nAlign | DT_VCENTER | DT_SINGLELINE);
}

// The lines between nPoints points in the selected pen; each line leaves out
// its end point, as a run of LineTo calls would.
void DrawRun(CDC* pDC, const POINT* pPoints, int nPoints) {
    // A single point draws nothing here; DrawSeries sets the newest sample's pixel itself, so a
    // lone sample still shows.
    if (nPoints > 1)
        pDC->Polyline(pPoints, nPoints);
}

} // namespace

// The order matters: DrawFrame calls LayOut, whose geometry and m_nVisible every later step reads,
// so UpdateScale must follow it; the marker flags are cleared just before DrawAlarmMarks and
// PlotPoint raise them, and DrawRangeMarkers reads them last.
void CGraphDisplayWnd::Draw(CDC* pDC) {
    DrawCaption(pDC);
    DrawFrame(pDC);
    DrawModeButtons(pDC);
    UpdateScale();
    m_bBelowMark = FALSE;
    m_bAboveMark = FALSE;
    DrawAlarmMarks(pDC);
    DrawRangeLabels(pDC);
    DrawSeries(pDC);
    DrawRangeMarkers(pDC);
    // Refreshed after DrawSeries has set this picture's highlight, which TipText reads.
    CToolTipCtrl(m_hToolTip).Update();
}

void CGraphDisplayWnd::DrawFrame(CDC* pDC) {
    const RECT& R = m_rcContent;
    SelectLabelText(pDC);
    const int hd = pDC->GetTextExtent("098", 3).cy;
    LayOut(R, pDC->GetTextExtent(m_strUnit, m_strUnit.GetLength()).cx, hd);
    const int w = m_cxLabel;

    DrawSingleLine(pDC, m_strUnit, {R.left + 1, R.top, R.left + 1 + w, R.bottom}, DT_CENTER);

    CPen axisPen(PS_SOLID, 0, m_crAxis);
    {
        CSelectedObject pen(pDC, &axisPen);
        // The axis sits one column left of the graph area, which LayOut starts at R.left + w + 3.
        pDC->MoveTo(R.left + w + 2, R.top + 1);
        pDC->LineTo(R.left + w + 2, R.bottom - 2);
    }
    CPen dottedPen(PS_DOT, 0, m_crAxis);
    CSelectedObject pen(pDC, &dottedPen);
    HorizontalLine(pDC, R.left + w + 3, R.right - 2, R.top + hd + 2);
    HorizontalLine(pDC, R.left + w + 3, R.right - 2, R.bottom - hd - 3);
}

void CGraphDisplayWnd::DrawModeButtons(CDC* pDC) {
    const struct {
        const RECT& rc;
        HICON hIcon;
        int nMode;
    } buttons[] = {{m_rcValueButton, m_hIconValue, VALUE},
                   {m_rcDeltaButton, m_hIconDelta, DELTA},
                   {m_rcSpeedButton, m_hIconSpeed, SPEED}};
    for (const auto& button : buttons) {
        COLORREF crLetter = m_crAxis;
        // The current mode's button is inverted: filled with the axis colour, its glyph drawn in
        // the background colour.
        if (button.nMode == m_nMode) {
            pDC->FillSolidRect(&button.rc, m_crAxis);
            crLetter = m_crBackground;
        }
        DrawGlyph(pDC, button.hIcon, button.rc.left, button.rc.top, crLetter);
    }
}

void CGraphDisplayWnd::DrawAlarmMarks(CDC* pDC) {
    BOOL bLow, bHigh;
    GetShownAlarms(bLow, bHigh);
    // GetShownAlarms passes only marks strictly inside the range, so a mark never lies on a frame
    // line.
    if (!bLow && !bHigh)
        return;
    CPen alarmPen(PS_DOT, 0, m_crHighlight);
    CSelectedObject pen(pDC, &alarmPen);
    pDC->SetBkColor(m_crBackground);
    const int xFrom = m_rcContent.left + m_cxLabel + 3;
    const int xTo = m_rcContent.right - 2;
    if (bLow) {
        HorizontalLine(pDC, xFrom, xTo, ValueToPixel(m_dLowAlarm[m_nMode]));
        m_bBelowMark = TRUE;
    }
    if (bHigh) {
        HorizontalLine(pDC, xFrom, xTo, ValueToPixel(m_dHighAlarm[m_nMode]));
        m_bAboveMark = TRUE;
    }
}

void CGraphDisplayWnd::DrawRangeLabels(CDC* pDC) {
    SelectLabelText(pDC);
    DrawSingleLine(pDC, NumberText(m_dRangeHigh[m_nMode]), m_rcTopLabel, DT_LEFT);
    DrawSingleLine(pDC, NumberText(m_dRangeLow[m_nMode]), m_rcBottomLabel, DT_LEFT);
}

void CGraphDisplayWnd::DrawSeries(CDC* pDC) {
    const int nPoints = GetPlottedCount();
    POINT ptHover;
    // Highlighting needs a segment, so fewer than two points skip the cursor; SegmentAt answers
    // only steps below nPoints, which keeps nHighlight between 0 and nPoints - 1.
    const int nHighlight = nPoints > 1 && ReadHoverPoint(ptHover) ? SegmentAt(ptHover) : 0;
    // Called even when nothing is plotted, so an earlier highlight is always dropped.
    SetHighlight(nHighlight);
    if (nPoints == 0)
        return;
    std::vector<POINT> points(nPoints);
    for (int i = 0; i < nPoints; ++i)
        points[i] = PlotPoint(i);

    pDC->SetPixel(points[0].x, points[0].y, m_crGraph);
    CPen graphPen(PS_SOLID, 0, m_crGraph);
    CSelectedObject pen(pDC, &graphPen);
    if (nHighlight == 0) {
        DrawRun(pDC, points.data(), nPoints);
        return;
    }
    // Newer segments, then the band over them and the highlighted segment,
    // then the older ones: the order in which one walk from the newest
    // sample would draw them.
    DrawRun(pDC, points.data(), nHighlight);
    const RECT rcBand = SegmentBand(nHighlight);
    pDC->FillSolidRect(&rcBand, m_crHighlightBk);
    {
        CPen highlightPen(PS_SOLID, 0, m_crHighlight);
        CSelectedObject highlight(pDC, &highlightPen);
        // From the newer sample to the older; the older sample's pixel is left to the run below,
        // which starts there.
        pDC->MoveTo(points[nHighlight - 1].x, points[nHighlight - 1].y);
        pDC->LineTo(points[nHighlight].x, points[nHighlight].y);
    }
    DrawRun(pDC, points.data() + nHighlight, nPoints - nHighlight);
}

void CGraphDisplayWnd::DrawRangeMarkers(CDC* pDC) {
    if (m_bBelowMark)
        DrawGlyph(pDC, m_hIconBelow, m_cxLabel - 8, m_rcBottomLabel.top + 1, m_crHighlight);
    if (m_bAboveMark)
        DrawGlyph(pDC, m_hIconAbove, m_cxLabel - 8, m_rcTopLabel.top + 1, m_crHighlight);
}
