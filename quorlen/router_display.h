// The window a host gets for one monitored router: CPU and MEM load meters
// side by side, each with caption and value, all in the colour of the state
// its load falls into. Driven by the host through registered messages; the
// router's name is the window text.
#pragma once

#include "afx/afx.h"

#include "quorlen/cool_meter.h"
#include "quorlen/router_settings.h"

class CRouterDisplay : public CWnd {
    DECLARE_DYNCREATE(CRouterDisplay)

public:
    CRouterDisplay();

    // Stores or loads the state colours, the throttles and the tray flag.
    void Serialize(CArchive& ar) override;
    virtual void OnDraw(CDC* pDC);

    void SetLoads(int nCpuLoad, int nMemLoad);
    // The meters keep the colour of the state they show until the states are
    // evaluated again.
    void SetStateColors(COLORREF crNormal, COLORREF crYellow, COLORREF crRed);
    void SetBackgroundColor(COLORREF crBackground);
    void UpdateCpuThrottles(int nYellow, int nRed);
    void UpdateMemThrottles(int nYellow, int nRed);
    void UpdateStates();
    void RecalcLayout(int cx, int cy);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg LRESULT OnSetValues(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetColors(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetThrottles(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTrayNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnHideToTray(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL m_bInTray = FALSE;
    NOTIFYICONDATAA m_nid = {};
    COLORREF m_crBackground = RGB(0, 0, 0);
    // The host's variable holding this display, cleared when the display dies.
    CRouterDisplay** m_ppSelf = nullptr;
    COLORREF m_crMemState = RGB(0, 255, 0);
    COLORREF m_crCpuState = RGB(0, 255, 0);
    int m_nMemRed = 9999;
    int m_nMemYellow = 9999;
    int m_nCpuRed = 9999;
    int m_nCpuYellow = 9999;
    int m_nMemLoad = 0;
    int m_nCpuLoad = 0;
    COLORREF m_crRed = RGB(255, 0, 0);
    COLORREF m_crYellow = RGB(255, 255, 0);
    COLORREF m_crNormal = RGB(0, 255, 0);
    CRect m_rcCpuMeter;
    CRect m_rcMemMeter;
    CRect m_rcMemValue;
    CRect m_rcCpuValue;
    CRect m_rcMemCaption;
    CRect m_rcCpuCaption;
    CFont m_font;
    CCoolMeter m_meterMem;
    CCoolMeter m_meterCpu;

private:
    RouterSettings GetSettings() const;
    void ApplySettings(const RouterSettings& settings);
    void DrawColumn(CDC* pDC, LPCSTR lpszCaption, int nLoad, COLORREF crState, RECT rcCaption,
                    RECT rcValue);
};
