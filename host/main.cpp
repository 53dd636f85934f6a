// Demo host: loads both libraries as a monitoring program would and reports
// what it finds through them.
#include <afx/afx.h>

#include <cstdio>

namespace {

CString ModuleName(HMODULE hModule) {
    char szPath[MAX_PATH] = "";
    GetModuleFileNameA(hModule, szPath, MAX_PATH);
    const char* pName = strrchr(szPath, '\\');
    return pName ? pName + 1 : szPath;
}

void ReportMenu(UINT nID) {
    CMenu menu;
    if (!menu.LoadMenu(nID)) {
        printf("menu %u: not found\n", nID);
        return;
    }
    HMODULE hModule = AfxFindResourceHandle(MAKEINTRESOURCEA(nID), RT_MENU);
    CMenu popup = menu.GetSubMenu(0);
    printf("menu %u (%s):", nID, (const char*)ModuleName(hModule));
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        CString strItem = popup.GetMenuString(i, MF_BYPOSITION);
        if (!strItem.IsEmpty())
            printf(" \"%s\"", (const char*)strItem);
    }
    printf("\n");
}

void ReportMessage(HMODULE hQuorlen, const char* pszName) {
    const UINT* pnMessage = reinterpret_cast<const UINT*>(GetProcAddress(hQuorlen, pszName));
    if (pnMessage)
        printf("%s = 0x%04X\n", pszName, *pnMessage);
    else
        printf("%s: not exported\n", pszName);
}

} // namespace

int main() {
    HMODULE hVantry = LoadLibraryA("Vantry.dll");
    HMODULE hQuorlen = LoadLibraryA("Quorlen.dll");
    if (!hVantry || !hQuorlen) {
        fprintf(stderr, "cannot load %s\n", hVantry ? "Quorlen.dll" : "Vantry.dll");
        return 1;
    }
    // Registered by name, so the host gets the number the library got.
    printf("_MSG_APP_BAR = 0x%04X\n", RegisterWindowMessageA("_MSG_APP_BAR"));
    ReportMessage(hQuorlen, "KXWM_SET_VALUES");
    ReportMessage(hQuorlen, "KXWM_SET_COLORS");
    ReportMessage(hQuorlen, "KXWM_SET_THROTTLES");
    ReportMenu(5013);
    ReportMenu(6000);
    ReportMenu(6003);
    CString strPrompt;
    if (AfxLoadString(8, strPrompt))
        printf("string 8: \"%s\"\n", (const char*)strPrompt);
    FreeLibrary(hQuorlen);
    FreeLibrary(hVantry);
    return 0;
}
