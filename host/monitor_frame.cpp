#include "monitor_frame.h"

namespace {

const UINT_PTR kRefreshTimer = 1;
const UINT_PTR kEndTimer = 2;
const UINT kRefreshMilliseconds = 1000;
const int kClientWidth = 160;
const int kClientHeight = 130;
const DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE;

} // namespace

BEGIN_MESSAGE_MAP(CMonitorFrame, CWnd)
ON_WM_SIZE()
ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CMonitorFrame::Create(HMODULE hQuorlen, UINT nSeconds) {
    CRect rc(0, 0, kClientWidth, kClientHeight);
    AdjustWindowRectEx(&rc, kStyle, FALSE, 0);
    if (!CreateEx(0, nullptr, "Monitor", kStyle, CW_USEDEFAULT, CW_USEDEFAULT, rc.Width(),
                  rc.Height(), nullptr, nullptr))
        return FALSE;
    if (!m_router.Create(hQuorlen, "localhost", this, MonitorRect())) {
        DestroyWindow();
        return FALSE;
    }
    SetTimer(kRefreshTimer, kRefreshMilliseconds);
    if (nSeconds > 0)
        SetTimer(kEndTimer, nSeconds * 1000);
    return TRUE;
}

CRect CMonitorFrame::MonitorRect() const {
    CRect rc;
    GetClientRect(&rc);
    return rc;
}

void CMonitorFrame::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    m_router.Move(MonitorRect());
}

void CMonitorFrame::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kEndTimer)
        DestroyWindow();
    else if (nIDEvent == kRefreshTimer)
        m_router.Update();
}

void CMonitorFrame::PostNcDestroy() {
    PostQuitMessage(0);
}
