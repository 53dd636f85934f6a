// The demo host as a user runs it, without a time limit: closing its pane or
// its monitor window ends it.
#include "tests/win/harness.h"

#include <gtest/gtest.h>

namespace {

// Bounds the waits for a host that never shows a window or never ends, so
// that the test fails instead of hanging.
const int kMaxPolls = 600;
const DWORD kPollMilliseconds = 50;

struct WindowSearch {
    DWORD dwProcessId;
    const char* pszTitle;
    HWND hWnd;
};

BOOL CALLBACK MatchWindow(HWND hWnd, LPARAM lParam) {
    auto pSearch = reinterpret_cast<WindowSearch*>(lParam);
    DWORD dwProcessId = 0;
    GetWindowThreadProcessId(hWnd, &dwProcessId);
    char szTitle[64] = "";
    GetWindowTextA(hWnd, szTitle, sizeof szTitle);
    if (dwProcessId != pSearch->dwProcessId || !IsWindowVisible(hWnd) ||
        strcmp(szTitle, pSearch->pszTitle) != 0)
        return TRUE;
    pSearch->hWnd = hWnd;
    return FALSE;
}

// One run of vqhost.exe; a run that outlives its test is ended by force.
class HostProcess {
public:
    HostProcess() {
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        char szCommand[] = "vqhost.exe";
        m_bStarted = CreateProcessA(nullptr, szCommand, nullptr, nullptr, FALSE, 0, nullptr,
                                    nullptr, &si, &m_pi);
    }
    ~HostProcess() {
        if (!m_bStarted)
            return;
        if (WaitForSingleObject(m_pi.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(m_pi.hProcess, 99);
        CloseHandle(m_pi.hThread);
        CloseHandle(m_pi.hProcess);
    }
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    BOOL IsStarted() const { return m_bStarted; }
    // Its visible top-level window of that title; null when none comes.
    HWND WaitForWindow(const char* pszTitle) const {
        WindowSearch search = {m_pi.dwProcessId, pszTitle, nullptr};
        for (int i = 0; i < kMaxPolls && !search.hWnd; i++) {
            if (WaitForSingleObject(m_pi.hProcess, kPollMilliseconds) != WAIT_TIMEOUT)
                break;
            EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
        }
        return search.hWnd;
    }
    // Its exit code; STILL_ACTIVE when it does not end.
    DWORD WaitForExit() const {
        DWORD dwCode = STILL_ACTIVE;
        WaitForSingleObject(m_pi.hProcess, kMaxPolls * kPollMilliseconds);
        GetExitCodeProcess(m_pi.hProcess, &dwCode);
        return dwCode;
    }

private:
    PROCESS_INFORMATION m_pi = {};
    BOOL m_bStarted;
};

TEST(Host, ClosingThePaneOrTheMonitorWindowEndsIt) {
    for (const char* pszTitle : {"Vantry", "Monitor"}) {
        SCOPED_TRACE(pszTitle);
        HostProcess host;
        ASSERT_TRUE(host.IsStarted());
        // Both windows are up before either is closed.
        ASSERT_NE(nullptr, host.WaitForWindow("Vantry"));
        HWND hWnd = host.WaitForWindow(pszTitle);
        ASSERT_NE(nullptr, hWnd);
        PostMessageA(hWnd, WM_CLOSE, 0, 0);
        EXPECT_EQ(0u, host.WaitForExit());
    }
}

} // namespace
