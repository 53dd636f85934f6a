#include "host_options.h"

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

} // namespace

bool ParseHostOptions(int argc, const char* const* argv, HostOptions& options) {
    options = HostOptions();
    bool bSecondsSeen = false;
    for (int i = 1; i < argc; i++) {
        const char* pszOption = argv[i];
        const char* pszValue = i + 1 < argc ? argv[i + 1] : nullptr;
        if (strcmp(pszOption, "--vertical") == 0 && !options.bVertical) {
            options.bVertical = true;
        } else if (strcmp(pszOption, "--seconds") == 0 && !bSecondsSeen && pszValue) {
            if (!ParseSeconds(pszValue, options.nSeconds))
                return false;
            bSecondsSeen = true;
            i++;
        } else if (strcmp(pszOption, "--screenshot") == 0 && !options.pszScreenshot && pszValue) {
            if (!ParseFileName(pszValue, options.pszScreenshot))
                return false;
            i++;
        } else {
            return false;
        }
    }
    return true;
}
