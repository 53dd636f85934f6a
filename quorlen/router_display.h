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

    // The menus, at a point in client coordinates or at the cursor.
    void ShowDisplayMenu(CPoint point);
    void ShowTrayMenu();
    // Into the tray as an icon drawing both loads, and back.
    void HideToTray();
    void RestoreFromTray();
    void RemoveTrayIcon();
    void RefreshTrayIcon();
    void UpdateTrayTip();
    // A 16 x 16 icon of both loads in their state colours; null on failure.
    HICON CreateTrayIcon();
    // Runs the preferences dialog and applies what the user accepts.
    void EditPreferences();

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
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnParentNotify(UINT message, LPARAM lParam);
    afx_msg void OnCloseDisplay();
    DECLARE_MESSAGE_MAP()

    BOOL m_bInTray = FALSE;
    AFX_NOTIFYICONDATA m_nid = {};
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
    // Everything of the tray record but its icon and tip, which alone
    // change afterwards.
    void FillTrayRecord();
    // Hands the shell the current icon and tip; FALSE when it has no entry.
    BOOL ModifyTrayEntry();
    RouterSettings GetSettings() const;
    void ApplySettings(const RouterSettings& settings);
    void DrawColumn(CDC* pDC, LPCSTR lpszCaption, int nLoad, COLORREF crState, RECT rcCaption,
                    RECT rcValue);
};
