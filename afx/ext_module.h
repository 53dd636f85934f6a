// Extension libraries: each joins one chain at load, so that resources are
// found in the host first and then in every library, in load order.
#pragma once

#include <windows.h>

#include "afx/object.h"
#include "afx/cstring.h"

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
};

// Fails (FALSE) for a null module handle; the library must then refuse to load.
AFX_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
// Leaves the chain: deletes the module's links.
AFX_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state);

// The usual entry of an extension library, for its DllMain: at attach it
// initialises the module and joins the chain (FALSE refuses the load), at
// detach it ends the module; other notifications succeed.
AFX_API BOOL AfxExtensionModuleEntry(AFX_EXTENSION_MODULE& state, HINSTANCE hInstance,
                                     DWORD dwReason);

// One link of the chain; created with new by the library at load.
class AFX_API CDynLinkLibrary : public CObject {
    DECLARE_DYNAMIC(CDynLinkLibrary)

public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state);
    ~CDynLinkLibrary() override;

    HMODULE m_hModule;
    HMODULE m_hResource;
    CDynLinkLibrary* m_pNextDLL = nullptr;
};

// The host's resource module: the executable.
AFX_API HINSTANCE AfxGetResourceHandle();
// The first module of the chain that holds the resource; the host's when none does.
AFX_API HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType);
// An icon resource at its own size, found through the chain; null when absent.
AFX_API HICON AfxLoadIconResource(UINT nID);
// A string-table entry found through the chain; FALSE (and empty) when absent.
AFX_API BOOL AfxLoadString(UINT nID, CString& str);
