/*
 * Wraps one router display window that the Quorlen module creates from its own class record.
 * Create makes the window a child of pParent, hands it the address of m_pDisplay as its creation
 * parameter, sends the throttles once and then the first loads through Update. After that the
 * display is reached only by messages: registered ones for throttles and values, the display's own
 * ones for the tray. Every method checks m_pDisplay first, so calls before a successful Create, or
 * after the window is gone, do nothing or return FALSE.
 */
#include "host/router_monitor.h"

#include <quorlen.h>

#include <cstdio>

#include "host/router_pictures.h"

namespace {

// Both loads turn yellow at 60% and red at 85%.
const RouterThrottles kThrottles = {60, 85, 60, 85};

// Looks up GetRouterDisplayClass in the module, asks it for the runtime class and creates an
// object of it. The result is nullptr when the export, the class or the object is missing, or when
// the object is not a window; such an object is deleted here.
CWnd* NewRouterDisplay(HMODULE hQuorlen) {
    auto pfnGetClass = reinterpret_cast<PFN_GET_ROUTER_DISPLAY_CLASS>(
        reinterpret_cast<void (*)()>(GetProcAddress(hQuorlen, "GetRouterDisplayClass")));
    const CRuntimeClass* pClass = nullptr;
    if (!pfnGetClass || !pfnGetClass(&pClass) || !pClass)
        return nullptr;
    CObject* pObject = pClass->CreateObject();
    if (pObject && !pObject->IsKindOf(RUNTIME_CLASS(CWnd))) {
        delete pObject;
        return nullptr;
    }
    return static_cast<CWnd*>(pObject);
}

// Message numbers are registered by name, so the host and the module get the same number. The
// record goes by address and only has to last through the synchronous SendMessage.
LRESULT SendRecord(CWnd* pWnd, LPCSTR lpszMessage, const void* pRecord) {
    return pWnd->SendMessage(RegisterWindowMessageA(lpszMessage), 0,
                             reinterpret_cast<LPARAM>(pRecord));
}

} // namespace

// Only destroys the window; after a failed Create m_pDisplay is nullptr and nothing happens.
CRouterMonitor::~CRouterMonitor() {
    if (m_pDisplay)
        m_pDisplay->DestroyWindow();
}

BOOL CRouterMonitor::Create(HMODULE hQuorlen, LPCSTR lpszName, CWnd* pParent, const RECT& rc) {
    CWnd* pDisplay = NewRouterDisplay(hQuorlen);
    if (!pDisplay)
        return FALSE;
    // Set before CreateEx, whose last argument passes the address of m_pDisplay to the display.
    m_pDisplay = pDisplay;
    // The class library's default class has no background brush, so the
    // display's own background colour shows.
    if (!pDisplay->CreateEx(0, nullptr, lpszName, WS_CHILD | WS_VISIBLE, rc, pParent, 0,
                            &m_pDisplay)) {
        // A display whose window never came is still ours to delete.
        m_pDisplay = nullptr;
        delete pDisplay;
        return FALSE;
    }
    m_strName = lpszName;
    // kThrottles is static, so its address stays valid; Create's result is then that of the first
    // Update.
    SendRecord(m_pDisplay, KXWM_SET_THROTTLES_NAME, &kThrottles);
    return Update();
}

void CRouterMonitor::Move(const RECT& rc) {
    if (m_pDisplay)
        m_pDisplay->MoveWindow(&rc);
}

BOOL CRouterMonitor::Update() {
    if (!m_pDisplay)
        return FALSE;
    // The first CPU sample covers the time since m_load was built along with this monitor.
    RouterLoadValues values = {m_load.SampleCpuPercent(), CSystemLoad::MemoryPercent()};
    SendRecord(m_pDisplay, KXWM_SET_VALUES_NAME, &values);
    // One line per update, flushed so that a reader of a pipe sees it at once.
    printf("%s: CPU %d%%, MEM %d%%\n", (const char*)m_strName, values.nCpuLoad, values.nMemLoad);
    fflush(stdout);
    return TRUE;
}

void CRouterMonitor::HideToTray() {
    if (!m_pDisplay)
        return;
    // Whether the window is still visible afterwards is the only sign of whether the hide took.
    m_pDisplay->SendMessage(RDWM_HIDE_TO_TRAY);
    printf("%s: %s\n", (const char*)m_strName,
           m_pDisplay->IsWindowVisible() ? "still shown (the shell refused)"
                                         : "hidden to the tray");
    fflush(stdout);
}

void CRouterMonitor::RestoreFromTray() {
    if (!m_pDisplay)
        return;
    // Poses as a double-click on tray icon 1. Nothing is printed when the display stays hidden.
    m_pDisplay->SendMessage(RDWM_TRAY_NOTIFY, 1, WM_LBUTTONDBLCLK);
    if (m_pDisplay && m_pDisplay->IsWindowVisible())
        printf("%s: restored from the tray\n", (const char*)m_strName);
    fflush(stdout);
}

BOOL CRouterMonitor::SavePictures(const char* pszDir) {
    if (!m_pDisplay)
        return FALSE;
    BOOL bSaved = SaveRouterPictures(m_pDisplay, pszDir);
    fflush(stdout);
    return bSaved;
}
