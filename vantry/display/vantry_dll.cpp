// Load and unload of Vantry.dll: it joins the host's chain of extension
// libraries so that its resources and classes are found.
#include "afx/afx.h"

static AFX_EXTENSION_MODULE g_vantryModule;

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID) {
    return AfxExtensionModuleEntry(g_vantryModule, hInstance, dwReason);
}
