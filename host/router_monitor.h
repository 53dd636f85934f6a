// One router display for this machine: created through Quorlen's class
// record as any host must, fed with the machine's loads on every Update.
#pragma once

#include "afx/afx.h"

#include "host/system_load.h"

class CRouterMonitor {
public:
    CRouterMonitor() = default;
    ~CRouterMonitor();
    CRouterMonitor(const CRouterMonitor&) = delete;
    CRouterMonitor& operator=(const CRouterMonitor&) = delete;

    // A child display named lpszName in rc of pParent, with its throttles
    // set; FALSE when Quorlen or the window cannot be had.
    BOOL Create(HMODULE hQuorlen, LPCSTR lpszName, CWnd* pParent, const RECT& rc);
    void Move(const RECT& rc);
    // Sends the current loads; FALSE once the display is gone.
    BOOL Update();
    // Into the tray and back, as the display's menu and a double-click on
    // its icon would; each reports what became of the display.
    void HideToTray();
    void RestoreFromTray();
    // See SaveRouterPictures; FALSE also when the display is gone.
    BOOL SavePictures(const char* pszDir);

private:
    // The display clears this itself when its window is destroyed.
    CWnd* m_pDisplay = nullptr;
    CString m_strName;
    CSystemLoad m_load;
};
