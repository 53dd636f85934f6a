/*
 * Keeps one process-wide table of shell entry points, starting as the real shell's. Callers may
 * swap its entries, and AfxResetShellCalls copies the real ones back.
 */
#include "afx/shell_calls.h"

namespace {

const AFX_SHELL_CALLS kRealShell = {&SHAppBarMessage, &Shell_NotifyIconA};
AFX_SHELL_CALLS g_shellCalls = kRealShell;

} // namespace

AFX_SHELL_CALLS& AfxShellCalls() {
    return g_shellCalls;
}

void AfxResetShellCalls() {
    g_shellCalls = kRealShell;
}

BOOL AfxNotifyIcon(DWORD dwMessage, AFX_NOTIFYICONDATA* pData) {
    return g_shellCalls.pfnNotifyIcon(dwMessage, reinterpret_cast<PNOTIFYICONDATAA>(pData));
}
