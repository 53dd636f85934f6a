/*
 * Parses the host's command line into a HostOptions. ParseHostOptions resets the options, then
 * walks argv from index 1: each word is first tried as a switch that takes no value, and otherwise
 * as an option that takes the next word as its value. Each value goes through a parser for its
 * kind. Any unknown word, bad value or repeated option fails the whole parse. Repeats show as a
 * field no longer at its default, except for --seconds, which uses a flag the loop keeps.
 */
#include "host/host_options.h"

#include <cstdlib>
#include <cstring>

namespace {

// The leading digit check keeps out what strtoul would otherwise take, such as spaces or a sign,
// and it also rejects an empty string. "30" gives 30, while "30s", "0" and anything above
// kMaxSeconds fail.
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

// The matching position becomes the edge number, so "right" gives 2.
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

// "both" gives 1 | 2 = 3.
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

// The options that take a file or folder name.
const struct {
    const char* pszName;
    // This pointer to member picks the HostOptions field that the option fills, so one loop serves
    // all four options.
    const char* HostOptions::*pFile;
} kFileOptions[] = {
    {"--screenshot", &HostOptions::pszScreenshot},
    {"--pictures", &HostOptions::pszPictures},
    {"--settings", &HostOptions::pszSettings},
    {"--dump", &HostOptions::pszDump},
};

// The options that take no value: null for any other.
bool* FindSwitch(const char* pszOption, HostOptions& options) {
    if (strcmp(pszOption, "--vertical") == 0)
        return &options.bVertical;
    if (strcmp(pszOption, "--tray") == 0)
        return &options.bTray;
    if (strcmp(pszOption, "--history") == 0)
        return &options.bHistory;
    return nullptr;
}

// An option that takes a value, with that value; false for an unknown one,
// a value it does not take or an option given before.
bool ParseValueOption(const char* pszOption, const char* pszValue, HostOptions& options,
                      bool& bSecondsSeen) {
    if (strcmp(pszOption, "--seconds") == 0) {
        if (bSecondsSeen)
            return false;
        bSecondsSeen = true;
        return ParseSeconds(pszValue, options.nSeconds);
    }
    // An edge of -1 means --dock has not been given yet, so a second --dock fails.
    if (strcmp(pszOption, "--dock") == 0)
        return options.nDockEdge < 0 && ParseEdge(pszValue, options.nDockEdge);
    // A value of 0 means --options has not been given yet.
    if (strcmp(pszOption, "--options") == 0)
        return !options.nOptionsSheets && ParseSheets(pszValue, options.nOptionsSheets);
    // A non-null field means the option came before, so "--dump a --dump b" fails.
    for (const auto& file : kFileOptions) {
        if (strcmp(pszOption, file.pszName) == 0)
            return !(options.*file.pFile) && ParseFileName(pszValue, options.*file.pFile);
    }
    return false;
}

} // namespace

bool ParseHostOptions(int argc, const char* const* argv, HostOptions& options) {
    // Starts from the defaults, which the repeat checks rely on.
    options = HostOptions();
    bool bSecondsSeen = false;
    for (int i = 1; i < argc; i++) {
        if (bool* pSwitch = FindSwitch(argv[i], options)) {
            // A switch given twice fails.
            if (*pSwitch)
                return false;
            *pSwitch = true;
        } else if (i + 1 < argc && ParseValueOption(argv[i], argv[i + 1], options, bSecondsSeen)) {
            // Skips the value just consumed.
            i++;
        } else {
            // This is reached for an unknown word, a bad value, a repeat, or a value option in
            // last place with nothing after it.
            return false;
        }
    }
    return true;
}
