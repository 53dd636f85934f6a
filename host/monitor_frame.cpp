/*
 * Runs the host's main window. Create builds the window, the router display in its client area and
 * the pane, then places the window beside the pane, opens any options sheets asked for and starts
 * a one-second refresh timer, plus an end timer when --seconds is given. Each refresh counts a
 * tick and drives, in turn, the pictures at the first tick, the tray round trip, the pane's update
 * and the history at tick ten. End reports the pane, stores the settings, takes the screenshot and
 * destroys the window. PostNcDestroy then posts the quit with the exit code gathered along the
 * way.
 */
#include "host/monitor_frame.h"

#include <cstdio>

#include "host/screenshot.h"

namespace {

const UINT_PTR kRefreshTimer = 1;
const UINT_PTR kEndTimer = 2;
const UINT kRefreshMilliseconds = 1000;
// Ten samples in, the history has rows to show.
const int kHistoryTick = 10;
// The router display's round trip through the tray.
const int kHideTick = 1;
const int kRestoreTick = 3;
const int kClientWidth = 160;
const int kClientHeight = 130;
const DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
// Between the pane and this window, which stands to its right, or below it
// when the screen has no room there.
const int kPaneGap = 8;

// Paints what is still pending in the window and its children, so that the
// screen shows the latest state.
void PaintNow(CWnd* pWnd) {
    if (pWnd)
        ::RedrawWindow(pWnd->GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

} // namespace

BEGIN_MESSAGE_MAP(CMonitorFrame, CWnd)
ON_WM_SIZE()
ON_WM_TIMER()
ON_WM_CLOSE()
END_MESSAGE_MAP()

BOOL CMonitorFrame::Create(HMODULE hQuorlen, const HostOptions& options) {
    CRect rc(0, 0, kClientWidth, kClientHeight);
    // Turns the 160x130 client size into the outer size that this style's borders and caption
    // need.
    AdjustWindowRectEx(&rc, kStyle, FALSE, 0);
    if (!CreateEx(0, nullptr, "Monitor", kStyle, CW_USEDEFAULT, CW_USEDEFAULT, rc.Width(),
                  rc.Height(), nullptr, nullptr)) {
        fprintf(stderr, "cannot create the monitor window\n");
        return FALSE;
    }
    if (!m_router.Create(hQuorlen, "localhost", this, MonitorRect())) {
        fprintf(stderr, "cannot create the router display\n");
        DestroyWindow();
        return FALSE;
    }
    if (!m_pane.Create(options)) {
        fprintf(stderr, "cannot create the pane of interface graphs\n");
        DestroyWindow();
        return FALSE;
    }
    // The pane already has its final place and size here.
    PlaceBesidePane();
    if (options.nOptionsSheets)
        m_pane.OpenOptionsSheets(options.nOptionsSheets, BelowPaneAndSelf());
    m_options = options;
    SetTimer(kRefreshTimer, kRefreshMilliseconds);
    if (options.nSeconds > 0)
        SetTimer(kEndTimer, (UINT)options.nSeconds * 1000);
    return TRUE;
}

void CMonitorFrame::PlaceBesidePane() {
    CRect rcPane, rcSelf;
    m_pane.GetPane()->GetWindowRect(&rcPane);
    GetWindowRect(&rcSelf);
    CPoint pt(rcPane.right + kPaneGap, rcPane.top);
    // When the window would pass the screen's right edge, it goes below the pane instead. For
    // example, with the pane's right edge at 1800 and a window 176 wide, 1984 is more than 1920,
    // so the window moves below.
    if (pt.x + rcSelf.Width() > ::GetSystemMetrics(SM_CXSCREEN))
        pt = CPoint(rcPane.left, rcPane.bottom + kPaneGap);
    SetWindowPos(nullptr, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CPoint CMonitorFrame::BelowPaneAndSelf() const {
    CRect rcPane, rcSelf;
    m_pane.GetPane()->GetWindowRect(&rcPane);
    GetWindowRect(&rcSelf);
    // Left-aligned with the pane and below the lower of the two bottoms.
    return CPoint(rcPane.left,
                  (rcPane.bottom > rcSelf.bottom ? rcPane.bottom : rcSelf.bottom) + kPaneGap);
}

CRect CMonitorFrame::MonitorRect() const {
    CRect rc;
    GetClientRect(&rc);
    return rc;
}

void CMonitorFrame::End() {
    if (CWnd* pPane = m_pane.GetPane()) {
        CRect rc;
        pPane->GetWindowRect(&rc);
        printf("pane window: %ld,%ld %ldx%ld\n", rc.left, rc.top, rc.Width(), rc.Height());
        m_pane.PrintOptionsSheets();
        // A failed store sets exit code 1 but does not stop the screenshot.
        if (m_options.pszSettings && !m_pane.StoreSettings(m_options.pszSettings)) {
            fprintf(stderr, "cannot store the settings in %s\n", m_options.pszSettings);
            m_nExitCode = 1;
        }
    }
    if (m_options.pszScreenshot) {
        // Pending paints are done first so that the screenshot shows the latest values.
        PaintNow(this);
        PaintNow(m_pane.GetPane());
        if (SaveScreenshot(m_options.pszScreenshot)) {
            printf("screenshot: %s\n", m_options.pszScreenshot);
        } else {
            fprintf(stderr, "cannot write the screenshot %s\n", m_options.pszScreenshot);
            m_nExitCode = 1;
        }
    }
    fflush(stdout);
    // Leads to PostNcDestroy, which posts the quit message.
    DestroyWindow();
}

void CMonitorFrame::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    m_router.Move(MonitorRect());
}

void CMonitorFrame::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kEndTimer) {
        // The end is only marked here. With --seconds 5 --dump f, the end waits until the refresh
        // at tick ten has made the dump.
        m_bEndDue = true;
        if (!IsWorkPending())
            End();
    } else if (nIDEvent == kRefreshTimer && !m_bTakingPictures) {
        // While pictures are being taken, the refresh is dropped, because their modal loops
        // dispatch this timer.
        OnRefresh();
        // OnRefresh may already have ended the run when the pane closed, and a null m_hWnd keeps
        // End from running twice.
        if (m_hWnd && m_bEndDue && !IsWorkPending())
            End();
    }
}

// The pictures and the dump asked for are made before the run ends, however
// long the pictures held up the refreshes that count towards the dump and
// the history's picture.
bool CMonitorFrame::IsWorkPending() const {
    // --history alone does not hold up the end; only the dump or the history's picture does.
    const bool bHistoryWork = m_options.pszDump || (m_options.bHistory && m_options.pszPictures);
    return m_bTakingPictures || (bHistoryWork && m_nTicks < kHistoryTick);
}

void CMonitorFrame::OnRefresh() {
    // The first refresh comes about a second after Create.
    ++m_nTicks;
    if (m_nTicks == 1 && m_options.pszPictures)
        SavePictures();
    m_router.Update();
    if (m_options.bTray && m_nTicks == kHideTick)
        m_router.HideToTray();
    else if (m_options.bTray && m_nTicks == kRestoreTick)
        m_router.RestoreFromTray();
    // A pane that is gone ends the run before its update.
    if (!m_pane.IsOpen()) {
        End();
        return;
    }
    m_pane.Update();
    // Equality makes this happen once, at the tenth refresh only.
    if ((m_options.bHistory || m_options.pszDump) && m_nTicks == kHistoryTick) {
        m_pane.OpenFirstHistory();
        if (m_options.bHistory && m_options.pszPictures &&
            !m_pane.SaveHistoryPicture(m_options.pszPictures))
            m_nExitCode = 1;
        if (m_options.pszDump && m_pane.DumpFirstHistory(m_options.pszDump)) {
            printf("history dump: %s\n", m_options.pszDump);
        } else if (m_options.pszDump) {
            fprintf(stderr, "cannot dump the history into %s\n", m_options.pszDump);
            m_nExitCode = 1;
        }
    }
}

void CMonitorFrame::SavePictures() {
    // While this flag is set, OnTimer drops refreshes and holds the end.
    m_bTakingPictures = true;
    const BOOL bSheets = m_pane.SaveSheetPictures(m_options.pszPictures);
    const BOOL bPane = m_pane.SavePanePictures(m_options.pszPictures);
    // The router's pictures are taken first, and all three savers run even when an earlier one
    // fails.
    if (!m_router.SavePictures(m_options.pszPictures) || !bSheets || !bPane)
        m_nExitCode = 1;
    m_bTakingPictures = false;
}

void CMonitorFrame::OnClose() {
    // Closing the window still stores the settings and takes the screenshot.
    End();
}

void CMonitorFrame::PostNcDestroy() {
    // The exit code collected during the run becomes the quit message's code.
    PostQuitMessage(m_nExitCode);
}
