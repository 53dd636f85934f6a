/*
 * Implements the router display window. The host passes the address of its own pointer as the
 * create parameter and drives the display with registered messages, whose handlers feed SetLoads,
 * SetStateColors, SetBackgroundColor and the throttle setters. Changes to loads or throttles
 * re-evaluate the state colours through UpdateStates and refresh the tray entry while the display
 * is hidden there. HideToTray, RestoreFromTray and RemoveTrayIcon keep m_bInTray and the record's
 * icon handle in step, and PostNcDestroy removes the entry, clears the host's pointer and deletes
 * the object.
 */
#include "quorlen/router_display.h"

#include <quorlen.h>

#include "quorlen/quorlen_dll.h"
#include "quorlen/res/resource.h"
#include "quorlen/router_layout.h"
#include "quorlen/router_prefs_dlg.h"
#include "quorlen/router_state.h"
#include "quorlen/tray_icon.h"

namespace {

// Identifies the single tray entry; OnTrayNotify acts only on callbacks that carry this id in
// wParam.
const UINT kTrayIconId = 1;

} // namespace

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
ON_WM_LBUTTONUP()
ON_WM_RBUTTONUP()
ON_WM_PARENTNOTIFY()
ON_COMMAND(ID_RD_PREFERENCES, EditPreferences)
ON_COMMAND(ID_RD_HIDE_TO_TRAY, HideToTray)
ON_COMMAND(ID_RD_RESTORE, RestoreFromTray)
ON_COMMAND(ID_RD_CLOSE, OnCloseDisplay)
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
    // This is the last argument of CreateEx, the address of the host's pointer, which is cleared
    // in PostNcDestroy.
    m_ppSelf = static_cast<CRouterDisplay**>(lpcs->lpCreateParams);
    // Once, and already now: a tray flag loaded from an archive makes
    // changes ask the shell about an entry before any hide.
    FillTrayRecord();
    RecalcLayout(lpcs->cx, lpcs->cy);
    m_meterCpu.Create(nullptr, "", WS_VISIBLE, m_rcCpuMeter, this, 0);
    m_meterMem.Create(nullptr, "", WS_VISIBLE, m_rcMemMeter, this, 0);
    // Minimum before maximum: the first call leaves the meter unchanged because 0 is not below 0,
    // and the second computes the level.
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
    // MoveWindow sends the meters their own WM_SIZE when their size changes, so they recount their
    // segments.
    RecalcLayout(cx, cy);
    m_meterCpu.MoveWindow(&m_rcCpuMeter, TRUE);
    m_meterMem.MoveWindow(&m_rcMemMeter, TRUE);
    // Erasing matters here, because OnPaint fills the background only when the erase flag is set
    // and old text would otherwise stay.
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
    // Loads are printed as given: 42 shows "42%", and 150 shows "150%" while its meter clamps at
    // 100.
    strLoad.Format("%i%%", nLoad);
    pDC->SetTextColor(crState);
    pDC->DrawText(lpszCaption, -1, &rcCaption, DT_CENTER);
    pDC->DrawText(strLoad, -1, &rcValue, DT_CENTER);
}

// Returns 1 once the values are applied and 0 for a null record; the record is read only during
// the call.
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
    // Each throttle setter re-evaluates both states and refreshes the tray icon, so both happen
    // twice per message.
    UpdateCpuThrottles(pThrottles->nCpuYellow, pThrottles->nCpuRed);
    UpdateMemThrottles(pThrottles->nMemYellow, pThrottles->nMemRed);
    return 1;
}

LRESULT CRouterDisplay::OnTrayNotify(WPARAM wParam, LPARAM lParam) {
    // wParam carries the icon id and lParam the mouse message: a double click restores the
    // display, and a right button release opens the tray menu.
    if (wParam == kTrayIconId) {
        if (lParam == WM_LBUTTONDBLCLK)
            RestoreFromTray();
        else if (lParam == WM_RBUTTONUP)
            ShowTrayMenu();
    }
    return 1;
}

LRESULT CRouterDisplay::OnHideToTray(WPARAM, LPARAM) {
    HideToTray();
    return 1;
}

void CRouterDisplay::OnLButtonUp(UINT nFlags, CPoint point) {
    CWnd::OnLButtonUp(nFlags, point);
    // Both buttons open the same menu at the release point, given in client coordinates.
    ShowDisplayMenu(point);
}

void CRouterDisplay::OnRButtonUp(UINT nFlags, CPoint point) {
    CWnd::OnRButtonUp(nFlags, point);
    ShowDisplayMenu(point);
}

// A press on a meter: the meters take no input, so the menu opens on the
// press that the system reports to their parent.
void CRouterDisplay::OnParentNotify(UINT message, LPARAM lParam) {
    CWnd::OnParentNotify(message, lParam);
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN)
        ShowDisplayMenu(CPoint(LOWORD(lParam), HIWORD(lParam)));
}

void CRouterDisplay::OnCloseDisplay() {
    // Destroying ends in PostNcDestroy, which removes any tray entry and deletes the object, so
    // nothing may touch members after this call.
    DestroyWindow();
}

void CRouterDisplay::ShowDisplayMenu(CPoint point) {
    CMenu menu;
    CMenu popup = menu.LoadPopupMenu(IDR_RD_CONTEXT_MENU);
    if (!popup.GetSafeHmenu())
        return;
    ClientToScreen(&point);
    popup.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CRouterDisplay::ShowTrayMenu() {
    CMenu menu;
    CMenu popup = menu.LoadPopupMenu(IDR_RD_TRAY_MENU);
    if (!popup.GetSafeHmenu())
        return;
    CPoint point;
    ::GetCursorPos(&point);
    // Without it the menu would not close when the user clicks elsewhere.
    SetForegroundWindow();
    // Restore is shown in bold as the default item, the same action as a double click on the icon.
    popup.SetDefaultItem(ID_RD_RESTORE);
    popup.TrackPopupMenu(0, point.x, point.y, this);
}

void CRouterDisplay::HideToTray() {
    // The icon is drawn in the state colours, so these are brought up to date first.
    UpdateStates();
    // Asked again while in the tray: the entry stays and shows the present
    // state and name. A flag that came from an archive has no entry yet, so
    // the shell refuses the change and the entry is added below.
    if (m_bInTray) {
        UpdateTrayTip();
        if (ModifyTrayEntry()) {
            ShowWindow(SW_HIDE);
            return;
        }
    }
    HICON hIcon = CreateTrayIcon();
    if (!hIcon)
        return;
    // The new icon goes into the record before the old one is destroyed, so the record never holds
    // a destroyed handle.
    HICON hOldIcon = m_nid.hIcon;
    m_nid.hIcon = hIcon;
    UpdateTrayTip();
    if (hOldIcon)
        ::DestroyIcon(hOldIcon);
    // Only a successful add hides the window and sets the flag.
    if (AfxNotifyIcon(NIM_ADD, &m_nid)) {
        ShowWindow(SW_HIDE);
        m_bInTray = TRUE;
        return;
    }
    // On failure the window stays visible and the record keeps no icon, so a later call starts
    // afresh.
    m_bInTray = FALSE;
    ::DestroyIcon(hIcon);
    m_nid.hIcon = nullptr;
}

void CRouterDisplay::RestoreFromTray() {
    if (!m_bInTray)
        return;
    // The entry is removed while the flag is still set, because RemoveTrayIcon does nothing once
    // the flag is cleared.
    RemoveTrayIcon();
    m_bInTray = FALSE;
    ShowWindow(SW_SHOW);
}

void CRouterDisplay::RemoveTrayIcon() {
    if (!m_bInTray)
        return;
    AfxNotifyIcon(NIM_DELETE, &m_nid);
    if (m_nid.hIcon)
        ::DestroyIcon(m_nid.hIcon);
    m_nid.hIcon = nullptr;
}

void CRouterDisplay::RefreshTrayIcon() {
    if (m_bInTray)
        ModifyTrayEntry();
}

void CRouterDisplay::FillTrayRecord() {
    // This needs m_hWnd, which is why it runs from OnCreate; the shell sends the tray callbacks to
    // this window as RDWM_TRAY_NOTIFY.
    m_nid.cbSize = sizeof m_nid;
    m_nid.hWnd = m_hWnd;
    m_nid.uID = kTrayIconId;
    m_nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    m_nid.uCallbackMessage = RDWM_TRAY_NOTIFY;
}

BOOL CRouterDisplay::ModifyTrayEntry() {
    HICON hOldIcon = m_nid.hIcon;
    // A failed icon leaves the entry without one.
    m_nid.hIcon = CreateTrayIcon();
    BOOL bModified = AfxNotifyIcon(NIM_MODIFY, &m_nid);
    if (hOldIcon)
        ::DestroyIcon(hOldIcon);
    return bModified;
}

void CRouterDisplay::UpdateTrayTip() {
    // Only the record changes here; the shell sees the tip at the next add or modify.
    FormatTrayTip(GetWindowText(), m_nCpuLoad, m_nMemLoad, m_nid.szTip);
}

HICON CRouterDisplay::CreateTrayIcon() {
    CBitmap bmColor;
    {
        CClientDC dcWindow(this);
        CDC dcMemory;
        if (!dcWindow.GetSafeHdc() || !dcMemory.CreateCompatibleDC(&dcWindow) ||
            !bmColor.CreateCompatibleBitmap(&dcWindow, kTrayIconSize, kTrayIconSize))
            return nullptr;
        CSelectedObject selected(&dcMemory, &bmColor);
        const TrayIconPicture picture =
            MakeTrayIconPicture(m_nCpuLoad, m_crCpuState, m_nMemLoad, m_crMemState,
                                ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        for (int i = 0; i < picture.nFills; ++i)
            dcMemory.FillSolidRect(&picture.fills[i].rc, picture.fills[i].crColor);
    }
    // All black: every pixel of the colour bitmap shows.
    const WORD maskBits[kTrayIconSize] = {};
    CBitmap bmMask;
    // One bit per pixel, with each row one WORD of zeros, as the rows of a monochrome bitmap are
    // word aligned.
    if (!bmMask.CreateBitmap(kTrayIconSize, kTrayIconSize, 1, 1, maskBits))
        return nullptr;
    return AfxCreateIcon(&bmColor, &bmMask);
}

void CRouterDisplay::EditPreferences() {
    CRouterPrefsDlg dlg(this);
    dlg.m_strTitle = "Router display preferences";
    dlg.m_crNormal = m_crNormal;
    dlg.m_crYellow = m_crYellow;
    dlg.m_crRed = m_crRed;
    dlg.m_nCpuYellow = m_nCpuYellow;
    dlg.m_nCpuRed = m_nCpuRed;
    dlg.m_nMemYellow = m_nMemYellow;
    dlg.m_nMemRed = m_nMemRed;
    // The handle is copied to a local because, if the display dies during the dialog, its members
    // are already freed and only the handle can be tested.
    const HWND hWnd = m_hWnd;
    // The display may be destroyed while the dialog runs (with its host's
    // window, say); then there is nothing left to apply to.
    if (dlg.DoModal() != IDOK || !::IsWindow(hWnd))
        return;
    // Colours go first: the throttle setters then re-evaluate the states, so the meters take the
    // new colours too.
    SetStateColors(dlg.m_crNormal, dlg.m_crYellow, dlg.m_crRed);
    UpdateCpuThrottles(dlg.m_nCpuYellow, dlg.m_nCpuRed);
    UpdateMemThrottles(dlg.m_nMemYellow, dlg.m_nMemRed);
}

void CRouterDisplay::SetLoads(int nCpuLoad, int nMemLoad) {
    m_nCpuLoad = nCpuLoad;
    // The meters clamp values into 0..100, while the stored loads stay raw for the text and the
    // states.
    m_meterCpu.SetValue(nCpuLoad);
    m_nMemLoad = nMemLoad;
    m_meterMem.SetValue(nMemLoad);
    UpdateStates();
    UpdateTrayTip();
    RefreshTrayIcon();
}

void CRouterDisplay::SetStateColors(COLORREF crNormal, COLORREF crYellow, COLORREF crRed) {
    m_crNormal = crNormal;
    m_crYellow = crYellow;
    m_crRed = crRed;
    // The tray icon is redrawn from m_crCpuState and m_crMemState, which keep the old colours
    // until UpdateStates runs.
    RefreshTrayIcon();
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
    RefreshTrayIcon();
}

void CRouterDisplay::UpdateMemThrottles(int nYellow, int nRed) {
    m_nMemYellow = nYellow;
    m_nMemRed = nRed;
    UpdateStates();
    RefreshTrayIcon();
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
    // A display in the tray stays there, so that its entry can still be
    // restored and is removed with it.
    settings.bInTray = settings.bInTray || m_bInTray;
    ApplySettings(settings);
    // Shows the loaded colours and throttles; a loaded tray flag does not change whether the
    // window is visible.
    UpdateStates();
}

void CRouterDisplay::PostNcDestroy() {
    // Order matters: the tray entry goes while the record is still intact, then the host's pointer
    // is cleared, and the object is deleted last; hosts never delete it themselves.
    RemoveTrayIcon();
    AfxClearBackReference(m_ppSelf, this);
    CWnd::PostNcDestroy();
    delete this;
}
