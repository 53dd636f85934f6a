// The demo host's top-level window: holds the router display of this
// machine and its pane of interface graphs, refreshes them once a second and
// ends the program when it is closed, when the pane is closed or when its
// time is up.
#pragma once

#include "afx/afx.h"

#include "host/host_options.h"
#include "host/pane_monitor.h"
#include "host/router_monitor.h"

class CMonitorFrame : public CWnd {
public:
    // Reports on stderr what could not be created.
    BOOL Create(HMODULE hQuorlen, const HostOptions& options);

protected:
    void PostNcDestroy() override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    CRect MonitorRect() const;
    void PlaceBesidePane();
    // Where windows go that should cover neither the pane nor this one.
    CPoint BelowPaneAndSelf() const;
    void OnRefresh();
    bool IsWorkPending() const;
    // The pictures of the open options sheets' pages, of the pane's own
    // windows and of the router display's user side, into the pictures
    // folder.
    void SavePictures();
    // Takes the screenshot, if asked for, and closes the window.
    void End();

    CRouterMonitor m_router;
    CPaneMonitor m_pane;
    // As given to Create, once the windows are there.
    HostOptions m_options;
    // The pictures' dialogs and menus run modal loops that deliver this
    // window's timers: meanwhile a refresh is dropped and the end waits.
    bool m_bTakingPictures = false;
    bool m_bEndDue = false;
    int m_nTicks = 0;
    int m_nExitCode = 0;
};
