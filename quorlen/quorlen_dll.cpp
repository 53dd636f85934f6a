// Load and unload of Quorlen.dll: it joins the host's chain of extension
// libraries and registers the messages a host drives the router display with.
// Also the export through which a host gets the display's class record.
#include "afx/afx.h"

#include "quorlen/quorlen_dll.h"

#include <quorlen.h>

#include "quorlen/router_display.h"

extern "C" {
UINT KXWM_SET_VALUES;
UINT KXWM_SET_COLORS;
UINT KXWM_SET_THROTTLES;
}

static AFX_EXTENSION_MODULE g_quorlenModule;

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID) {
    if (!AfxExtensionModuleEntry(g_quorlenModule, hInstance, dwReason))
        return FALSE;
    if (dwReason == DLL_PROCESS_ATTACH) {
        KXWM_SET_VALUES = RegisterWindowMessageA(KXWM_SET_VALUES_NAME);
        KXWM_SET_COLORS = RegisterWindowMessageA(KXWM_SET_COLORS_NAME);
        KXWM_SET_THROTTLES = RegisterWindowMessageA(KXWM_SET_THROTTLES_NAME);
    }
    return TRUE;
}

extern "C" const CRuntimeClass** GetRouterDisplayClass(const CRuntimeClass** ppClass) {
    // A null location has nowhere to receive the record; it is handed back.
    if (ppClass)
        *ppClass = RUNTIME_CLASS(CRouterDisplay);
    return ppClass;
}
