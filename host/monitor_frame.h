// The demo host's top-level window: holds the monitors of this machine,
// refreshes them once a second and ends the program when it is closed.
#pragma once

#include <afx/afx.h>

#include "router_monitor.h"

class CMonitorFrame : public CWnd {
public:
    // nSeconds > 0 closes the window by itself after that long.
    BOOL Create(HMODULE hQuorlen, UINT nSeconds);

protected:
    void PostNcDestroy() override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    CRect MonitorRect() const;

    CRouterMonitor m_router;
};
