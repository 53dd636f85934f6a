#include "quorlen/router_display.h"

#include <quorlen.h>

#include "quorlen/quorlen_dll.h"
#include "quorlen/router_layout.h"
#include "quorlen/router_state.h"

IMPLEMENT_DYNCREATE(CRouterDisplay, CWnd)

BEGIN_MESSAGE_MAP(CRouterDisplay, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_PAINT()
ON_REGISTERED_MESSAGE(KXWM_SET_VALUES, OnSetValues)
ON_REGISTERED_MESSAGE(KXWM_SET_COLORS, OnSetColors)
ON_REGISTERED_MESSAGE(KXWM_SET_THROTTLES, OnSetThrottles)
ON_MESSAGE(RDWM_TRAY_NOTIFY, OnTrayNotify)
ON_MESSAGE(RDWM_HIDE_TO_TRAY, OnHideToTray)
END_MESSAGE_MAP()

CRouterDisplay::CRouterDisplay() {
    m_font.CreateFont(-10, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS,
                      CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Tahoma");
}

BOOL CRouterDisplay::PreCreateWindow(CREATESTRUCT& cs) {
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return CWnd::PreCreateWindow(cs);
}

int CRouterDisplay::OnCreate(LPCREATESTRUCT lpcs) {
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    m_ppSelf = static_cast<CRouterDisplay**>(lpcs->lpCreateParams);
    RecalcLayout(lpcs->cx, lpcs->cy);
    m_meterCpu.Create(nullptr, "", WS_VISIBLE, m_rcCpuMeter, this, 0);
    m_meterMem.Create(nullptr, "", WS_VISIBLE, m_rcMemMeter, this, 0);
    m_meterCpu.SetRangeMin(0);
    m_meterCpu.SetRangeMax(100);
    m_meterCpu.SetValue(m_nCpuLoad);
    m_meterMem.SetRangeMin(0);
    m_meterMem.SetRangeMax(100);
    m_meterMem.SetValue(m_nMemLoad);
    UpdateStates();
    return 0;
}

void CRouterDisplay::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout(cx, cy);
    m_meterCpu.MoveWindow(&m_rcCpuMeter, TRUE);
    m_meterMem.MoveWindow(&m_rcMemMeter, TRUE);
    Invalidate(TRUE);
}

void CRouterDisplay::OnPaint() {
    CPaintDC dc(this);
    // Without a class brush the erase is left to us, in our own colour.
    if (dc.m_ps.fErase) {
        CRect rcClient;
        GetClientRect(&rcClient);
        dc.FillSolidRect(&rcClient, m_crBackground);
    }
    OnDraw(&dc);
}

void CRouterDisplay::OnDraw(CDC* pDC) {
    pDC->SelectObject(&m_font);
    pDC->SetBkColor(m_crBackground);
    DrawColumn(pDC, "CPU", m_nCpuLoad, m_crCpuState, m_rcCpuCaption, m_rcCpuValue);
    DrawColumn(pDC, "MEM", m_nMemLoad, m_crMemState, m_rcMemCaption, m_rcMemValue);
}

void CRouterDisplay::DrawColumn(CDC* pDC, LPCSTR lpszCaption, int nLoad, COLORREF crState,
                                RECT rcCaption, RECT rcValue) {
    CString strLoad;
    strLoad.Format("%i%%", nLoad);
    pDC->SetTextColor(crState);
    pDC->DrawText(lpszCaption, -1, &rcCaption, DT_CENTER);
    pDC->DrawText(strLoad, -1, &rcValue, DT_CENTER);
}

LRESULT CRouterDisplay::OnSetValues(WPARAM, LPARAM lParam) {
    const RouterLoadValues* pValues = reinterpret_cast<const RouterLoadValues*>(lParam);
    if (!pValues)
        return 0;
    SetLoads(pValues->nCpuLoad, pValues->nMemLoad);
    return 1;
}

LRESULT CRouterDisplay::OnSetColors(WPARAM, LPARAM lParam) {
    const RouterStateColors* pColors = reinterpret_cast<const RouterStateColors*>(lParam);
    if (!pColors)
        return 0;
    SetStateColors(pColors->crNormal, pColors->crYellow, pColors->crRed);
    SetBackgroundColor(pColors->crBackground);
    return 1;
}

LRESULT CRouterDisplay::OnSetThrottles(WPARAM, LPARAM lParam) {
    const RouterThrottles* pThrottles = reinterpret_cast<const RouterThrottles*>(lParam);
    if (!pThrottles)
        return 0;
    UpdateCpuThrottles(pThrottles->nCpuYellow, pThrottles->nCpuRed);
    UpdateMemThrottles(pThrottles->nMemYellow, pThrottles->nMemRed);
    return 1;
}

// The tray is not built yet: both requests are acknowledged and change nothing.
LRESULT CRouterDisplay::OnTrayNotify(WPARAM, LPARAM) {
    return 1;
}

LRESULT CRouterDisplay::OnHideToTray(WPARAM, LPARAM) {
    return 1;
}

void CRouterDisplay::SetLoads(int nCpuLoad, int nMemLoad) {
    m_nCpuLoad = nCpuLoad;
    m_meterCpu.SetValue(nCpuLoad);
    m_nMemLoad = nMemLoad;
    m_meterMem.SetValue(nMemLoad);
    UpdateStates();
}

void CRouterDisplay::SetStateColors(COLORREF crNormal, COLORREF crYellow, COLORREF crRed) {
    m_crNormal = crNormal;
    m_crYellow = crYellow;
    m_crRed = crRed;
    Invalidate(TRUE);
}

void CRouterDisplay::SetBackgroundColor(COLORREF crBackground) {
    m_crBackground = crBackground;
    Invalidate(TRUE);
}

void CRouterDisplay::UpdateCpuThrottles(int nYellow, int nRed) {
    m_nCpuYellow = nYellow;
    m_nCpuRed = nRed;
    UpdateStates();
}

void CRouterDisplay::UpdateMemThrottles(int nYellow, int nRed) {
    m_nMemYellow = nYellow;
    m_nMemRed = nRed;
    UpdateStates();
}

void CRouterDisplay::UpdateStates() {
    const StateColors colors = {m_crNormal, m_crYellow, m_crRed};
    m_crCpuState = colors.ColorOf(StateOfLoad(m_nCpuLoad, m_nCpuYellow, m_nCpuRed));
    m_meterCpu.SetLitColor(m_crCpuState);
    m_crMemState = colors.ColorOf(StateOfLoad(m_nMemLoad, m_nMemYellow, m_nMemRed));
    m_meterMem.SetLitColor(m_crMemState);
    Invalidate(TRUE);
}

void CRouterDisplay::RecalcLayout(int cx, int cy) {
    RouterLayout layout = ComputeRouterLayout(cx, cy);
    m_rcCpuCaption = layout.rcCpuCaption;
    m_rcCpuMeter = layout.rcCpuMeter;
    m_rcCpuValue = layout.rcCpuValue;
    m_rcMemCaption = layout.rcMemCaption;
    m_rcMemMeter = layout.rcMemMeter;
    m_rcMemValue = layout.rcMemValue;
}

RouterSettings CRouterDisplay::GetSettings() const {
    return RouterSettings{m_crNormal, m_crYellow,   m_crRed,   m_nCpuYellow,
                          m_nCpuRed,  m_nMemYellow, m_nMemRed, m_bInTray};
}

void CRouterDisplay::ApplySettings(const RouterSettings& settings) {
    m_crNormal = settings.crNormal;
    m_crYellow = settings.crYellow;
    m_crRed = settings.crRed;
    m_nCpuYellow = settings.nCpuYellow;
    m_nCpuRed = settings.nCpuRed;
    m_nMemYellow = settings.nMemYellow;
    m_nMemRed = settings.nMemRed;
    m_bInTray = settings.bInTray;
}

void CRouterDisplay::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        GetSettings().Store(ar);
        return;
    }
    // A damaged stream leaves the display as it was.
    RouterSettings settings = {};
    if (!settings.Load(ar))
        return;
    ApplySettings(settings);
    UpdateStates();
}

void CRouterDisplay::PostNcDestroy() {
    AfxClearBackReference(m_ppSelf, this);
    CWnd::PostNcDestroy();
    delete this;
}
