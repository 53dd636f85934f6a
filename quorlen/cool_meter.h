// A vertical level meter: a stack of thin segments lit from the bottom up in
// proportion to a value within a range.
#pragma once

#include "afx/afx.h"

class CCoolMeter : public CWnd {
    DECLARE_DYNCREATE(CCoolMeter)

public:
    CCoolMeter();

    void SetRangeMin(int nMin);
    void SetRangeMax(int nMax);
    void SetValue(int nValue);
    void SetRangeAndValue(int nMin, int nMax, int nValue);
    void SetLitColor(COLORREF crLit);
    void SetUnlitColor(COLORREF crUnlit);
    void SetBackColor(COLORREF crBack);
    void SetColors(COLORREF crBack, COLORREF crUnlit, COLORREF crLit);
    double GetPosition() const { return m_dPosition; }

protected:
    // Brings position and lit count up to date; nothing until the range is
    // valid (minimum below maximum).
    void Recalc();

    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    int m_nLit = 0;
    double m_dPosition = 0.0;
    int m_nValue = 0;
    int m_nMax = 0;
    int m_nMin = 0;
    int m_nSegments = 0;
    COLORREF m_crUnlit = RGB(50, 50, 50);
    COLORREF m_crLit = RGB(0, 255, 0);
    COLORREF m_crBack = RGB(0, 0, 0);
};
