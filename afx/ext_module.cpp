/*
 * Keeps a singly linked chain of CDynLinkLibrary objects, appended in construction order and
 * unlinked by their destructors, and searches it after the executable for resources.
 * AfxExtensionModuleEntry creates a link at process attach, and AfxTermExtensionModule deletes
 * that module's links at detach. The icon and string loaders go through AfxFindResourceHandle, so
 * a resource missing from the host comes from the first library that has it.
 */
#include "afx/ext_module.h"

namespace {

CDynLinkLibrary* g_pFirstDLL;

} // namespace

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CObject)

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule) {
    if (!hModule)
        return FALSE;
    state.hModule = hModule;
    state.hResource = hModule;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state) {
    if (!state.bInitialized)
        return;
    CDynLinkLibrary* p = g_pFirstDLL;
    while (p) {
        // The next link is read first, because deleting p unlinks it and frees its m_pNextDLL.
        CDynLinkLibrary* pNext = p->m_pNextDLL;
        if (p->m_hModule == state.hModule)
            delete p;
        p = pNext;
    }
    state.bInitialized = FALSE;
}

BOOL AfxExtensionModuleEntry(AFX_EXTENSION_MODULE& state, HINSTANCE hInstance, DWORD dwReason) {
    if (dwReason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(state, hInstance))
            return FALSE;
        // The link adds itself to the chain in its constructor; AfxTermExtensionModule finds and
        // deletes it later.
        new CDynLinkLibrary(state);
    } else if (dwReason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(state);
    }
    return TRUE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state)
    : m_hModule(state.hModule), m_hResource(state.hResource) {
    CDynLinkLibrary** ppLink = &g_pFirstDLL;
    while (*ppLink)
        ppLink = &(*ppLink)->m_pNextDLL;
    *ppLink = this;
}

CDynLinkLibrary::~CDynLinkLibrary() {
    for (CDynLinkLibrary** ppLink = &g_pFirstDLL; *ppLink; ppLink = &(*ppLink)->m_pNextDLL) {
        if (*ppLink == this) {
            *ppLink = m_pNextDLL;
            break;
        }
    }
}

HINSTANCE AfxGetResourceHandle() {
    return GetModuleHandleA(nullptr);
}

HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType) {
    HINSTANCE hHost = AfxGetResourceHandle();
    if (FindResourceA(hHost, lpszName, lpszType))
        return hHost;
    for (CDynLinkLibrary* p = g_pFirstDLL; p; p = p->m_pNextDLL)
        if (p->m_hResource && FindResourceA(p->m_hResource, lpszName, lpszType))
            return p->m_hResource;
    // When no module has it, the host is returned, so the caller's own lookup fails there.
    return hHost;
}

HICON AfxLoadIconResource(UINT nID) {
    LPCSTR pszName = MAKEINTRESOURCEA(nID);
    return static_cast<HICON>(LoadImageA(AfxFindResourceHandle(pszName, RT_GROUP_ICON), pszName,
                                         IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR));
}

BOOL AfxLoadString(UINT nID, CString& str) {
    // Strings live in blocks of sixteen, each block one resource; an entry
    // holds at most 4096 characters.
    const int nMax = 4097;
    // String id n lies in block n/16+1, e.g. id 35 in block 3, so the chain is searched for that
    // block's resource.
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCEA((nID >> 4) + 1), RT_STRING);
    int nLength = LoadStringA(hInst, nID, str.GetBuffer(nMax), nMax);
    str.ReleaseBuffer(nLength > 0 ? nLength : 0);
    return nLength > 0;
}
