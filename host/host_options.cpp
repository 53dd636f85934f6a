#include "host/host_options.h"

#include <cstdlib>
#include <cstring>

namespace {

bool ParseSeconds(const char* pszText, unsigned long& nSeconds) {
    if (*pszText < '0' || *pszText > '9')
        return false;
    char* pEnd = nullptr;
    unsigned long n = strtoul(pszText, &pEnd, 10);
    if (*pEnd != '\0' || n == 0 || n > kMaxSeconds)
        return false;
    nSeconds = n;
    return true;
}

// A forgotten file name would otherwise swallow the next option.
bool ParseFileName(const char* pszText, const char*& pszFile) {
    if (*pszText == '\0' || strncmp(pszText, "--", 2) == 0)
        return false;
    pszFile = pszText;
    return true;
}

bool ParseEdge(const char* pszText, int& nEdge) {
    // In the shell's order of edges.
    const char* const kEdges[] = {"left", "top", "right", "bottom"};
    for (int i = 0; i < 4; i++) {
        if (strcmp(pszText, kEdges[i]) == 0) {
            nEdge = i;
            return true;
        }
    }
    return false;
}

bool ParseSheets(const char* pszText, int& nSheets) {
    const struct {
        const char* pszName;
        int nSheets;
    } kSheets[] = {
        {"pane", kPaneSheet}, {"display", kDisplaySheet}, {"both", kPaneSheet | kDisplaySheet}};
    for (const auto& sheets : kSheets) {
        if (strcmp(pszText, sheets.pszName) == 0) {
            nSheets = sheets.nSheets;
            return true;
        }
    }
    return false;
}

} // namespace

bool ParseHostOptions(int argc, const char* const* argv, HostOptions& options) {
    options = HostOptions();
    bool bSecondsSeen = false;
    for (int i = 1; i < argc; i++) {
        const char* pszOption = argv[i];
        const char* pszValue = i + 1 < argc ? argv[i + 1] : nullptr;
        if (strcmp(pszOption, "--vertical") == 0 && !options.bVertical) {
            options.bVertical = true;
        } else if (strcmp(pszOption, "--history") == 0 && !options.bHistory) {
            options.bHistory = true;
        } else if (strcmp(pszOption, "--dump") == 0 && !options.pszDump && pszValue) {
            if (!ParseFileName(pszValue, options.pszDump))
                return false;
            i++;
        } else if (strcmp(pszOption, "--settings") == 0 && !options.pszSettings && pszValue) {
            if (!ParseFileName(pszValue, options.pszSettings))
                return false;
            i++;
        } else if (strcmp(pszOption, "--seconds") == 0 && !bSecondsSeen && pszValue) {
            if (!ParseSeconds(pszValue, options.nSeconds))
                return false;
            bSecondsSeen = true;
            i++;
        } else if (strcmp(pszOption, "--dock") == 0 && options.nDockEdge < 0 && pszValue) {
            if (!ParseEdge(pszValue, options.nDockEdge))
                return false;
            i++;
        } else if (strcmp(pszOption, "--options") == 0 && !options.nOptionsSheets && pszValue) {
            if (!ParseSheets(pszValue, options.nOptionsSheets))
                return false;
            i++;
        } else if (strcmp(pszOption, "--screenshot") == 0 && !options.pszScreenshot && pszValue) {
            if (!ParseFileName(pszValue, options.pszScreenshot))
                return false;
            i++;
        } else if (strcmp(pszOption, "--tray") == 0 && !options.bTray) {
            options.bTray = true;
        } else if (strcmp(pszOption, "--pictures") == 0 && !options.pszPictures && pszValue) {
            if (!ParseFileName(pszValue, options.pszPictures))
                return false;
            i++;
        } else {
            return false;
        }
    }
    return true;
}
