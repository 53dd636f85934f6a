// The demo host's command line from any arguments, against a model that
// reads the documented usage its own way (digits summed by hand, a table of
// options). Both must accept the same command lines with the same options;
// an accepted one, written back in a fixed order, must parse to the same
// options from the same number of arguments.
//
// Input: the arguments after the program name, each ended by a NUL.
#include "fuzz/fuzz_support.h"

#include "host/host_options.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Each input yields at most this many arguments; any bytes after the twelfth are ignored.
const size_t kMaxArgs = 12;
// Longer arguments are cut to this many characters, so a long path still parses as a path.
const size_t kMaxArgLength = 40;
// Indexed by nDockEdge: "right" is 2, and Written turns an edge back into its name through this
// table.
const char* const kEdgeNames[] = {"left", "top", "right", "bottom"};
// Indexed by the sheets' bits: pane 1, display 2, both 3.
const char* const kSheetNames[] = {nullptr, "pane", "display", "both"};

// Two null pointers match and a null never matches text; otherwise the strings are compared by
// content, because the model's pointers and the parser's point into different strings.
bool SameText(const char* a, const char* b) {
    return a && b ? strcmp(a, b) == 0 : a == b;
}

bool SameOptions(const HostOptions& a, const HostOptions& b) {
    return a.nSeconds == b.nSeconds && SameText(a.pszScreenshot, b.pszScreenshot) &&
           a.bVertical == b.bVertical && a.nDockEdge == b.nDockEdge &&
           a.nOptionsSheets == b.nOptionsSheets && a.bTray == b.bTray &&
           SameText(a.pszPictures, b.pszPictures) && SameText(a.pszSettings, b.pszSettings) &&
           a.bHistory == b.bHistory && SameText(a.pszDump, b.pszDump);
}

// Only plain decimal digits pass: signs or blanks fail, "0" fails, and "007" gives 7.
bool ModelSeconds(const std::string& text, unsigned long& nSeconds) {
    if (text.empty())
        return false;
    unsigned long long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        // Past the limit it stays past the limit.
        n = n > kMaxSeconds ? n : n * 10 + (unsigned)(c - '0');
    }
    if (n == 0 || n > kMaxSeconds)
        return false;
    nSeconds = (unsigned long)n;
    return true;
}

// An unknown name leaves nEdge as it came in; since "--dock" is accepted only once, that is always
// the value a fresh HostOptions holds.
bool ModelEdge(const std::string& text, int& nEdge) {
    for (int i = 0; i < 4; i++) {
        if (text == kEdgeNames[i])
            nEdge = i;
    }
    return nEdge >= 0;
}

// Index 0 has no name and is skipped, so only "pane", "display" or "both" give non-zero bits,
// matched case-sensitively.
bool ModelSheets(const std::string& text, int& nSheets) {
    for (int i = 1; i < 4; i++) {
        if (text == kSheetNames[i])
            nSheets = i;
    }
    return nSheets != 0;
}

// The options the usage allows for these arguments, or false.
bool ModelParse(const std::vector<std::string>& args, HostOptions& options) {
    options = HostOptions();
    const int kOptions = 10;
    bool bSeen[kOptions] = {};
    const char* const kNames[kOptions] = {"--seconds", "--screenshot", "--vertical", "--dock",
                                          "--tray",    "--pictures",   "--options",  "--settings",
                                          "--history", "--dump"};
    for (size_t i = 0; i < args.size(); i++) {
        int nOption = 0;
        while (nOption < kOptions && args[i] != kNames[nOption])
            nOption++;
        // Any argument that is not exactly one of the ten names, or that repeats an option already
        // seen, rejects the whole command line.
        if (nOption == kOptions || bSeen[nOption])
            return false;
        bSeen[nOption] = true;
        // Indices 2, 4 and 8 are the flags "--vertical", "--tray" and "--history", which take no
        // value.
        if (nOption == 2 || nOption == 4 || nOption == 8) {
            (nOption == 2   ? options.bVertical
             : nOption == 4 ? options.bTray
                            : options.bHistory) = true;
            continue;
        }
        // Every other option takes the next argument as its value, and the increment consumes it
        // so it is never read as an option; a trailing option with no value fails.
        if (++i == args.size())
            return false;
        const std::string& value = args[i];
        if (nOption == 0 && !ModelSeconds(value, options.nSeconds))
            return false;
        if (nOption == 3 && !ModelEdge(value, options.nDockEdge))
            return false;
        if (nOption == 6 && !ModelSheets(value, options.nOptionsSheets))
            return false;
        if (nOption == 1 || nOption == 5 || nOption == 7 || nOption == 9) {
            // A path may not be empty or start with "--": "--dump --tray" fails instead of taking
            // "--tray" as a path.
            if (value.empty() || value.compare(0, 2, "--") == 0)
                return false;
            (nOption == 1   ? options.pszScreenshot
             : nOption == 5 ? options.pszPictures
             : nOption == 7 ? options.pszSettings
                            : options.pszDump) = value.c_str();
        }
    }
    return true;
}

bool Parse(const std::vector<std::string>& args, HostOptions& options) {
    // argv[0] holds a program name, so the arguments start at index 1, as in main; the pointers
    // stay valid only while args lives.
    std::vector<const char*> argv = {"vqhost"};
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    return ParseHostOptions((int)argv.size(), argv.data(), options);
}

// Each option is written only when set, in a fixed order. Accepted seconds and sheets are never 0,
// so every option given comes back exactly once. "--seconds 007" is written as "7", still two
// arguments.
std::vector<std::string> Written(const HostOptions& options) {
    std::vector<std::string> args;
    if (options.nDockEdge >= 0)
        args.insert(args.end(), {"--dock", kEdgeNames[options.nDockEdge]});
    if (options.bVertical)
        args.push_back("--vertical");
    if (options.pszScreenshot)
        args.insert(args.end(), {"--screenshot", options.pszScreenshot});
    if (options.nSeconds > 0)
        args.insert(args.end(), {"--seconds", std::to_string(options.nSeconds)});
    if (options.bTray)
        args.push_back("--tray");
    if (options.pszPictures)
        args.insert(args.end(), {"--pictures", options.pszPictures});
    if (options.nOptionsSheets)
        args.insert(args.end(), {"--options", kSheetNames[options.nOptionsSheets]});
    if (options.bHistory)
        args.push_back("--history");
    if (options.pszSettings)
        args.insert(args.end(), {"--settings", options.pszSettings});
    if (options.pszDump)
        args.insert(args.end(), {"--dump", options.pszDump});
    return args;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    std::vector<std::string> args;
    const char* p = (const char*)pData;
    const char* pEnd = p + nSize;
    while (p < pEnd && args.size() < kMaxArgs) {
        // An argument runs to the next NUL, or to the end of the input when none follows:
        // "--dock\0top" gives two arguments.
        const char* pNul = (const char*)memchr(p, '\0', (size_t)(pEnd - p));
        const char* pArgEnd = pNul ? pNul : pEnd;
        args.emplace_back(p, std::min((size_t)(pArgEnd - p), kMaxArgLength));
        p = pArgEnd + 1;
    }

    HostOptions model;
    const bool bModel = ModelParse(args, model);
    // Stale values that an accepted command line must not keep.
    HostOptions options;
    // Neither bTray nor pszPictures is prefilled, so for those two fields only the model
    // comparison can show a wrong value.
    options.nSeconds = 99;
    options.pszScreenshot = "stale";
    options.bVertical = true;
    options.nDockEdge = 2;
    options.nOptionsSheets = kPaneSheet;
    options.pszSettings = "stale";
    options.bHistory = true;
    options.pszDump = "stale";
    const bool bAccepted = Parse(args, options);
    FUZZ_CHECK(bAccepted == bModel);
    if (!bAccepted)
        return 0;
    FUZZ_CHECK(SameOptions(options, model));
    // A range check that holds apart from the model, since both parsers could share the same wrong
    // limit.
    FUZZ_CHECK(options.nSeconds <= kMaxSeconds);
    FUZZ_CHECK(options.nDockEdge >= -1 && options.nDockEdge <= 3);

    const std::vector<std::string> written = Written(options);
    // Written emits one argument per flag and two per valued option, so the count matches the
    // input only if the parser dropped no option.
    FUZZ_CHECK(written.size() == args.size());
    HostOptions back;
    FUZZ_CHECK(Parse(written, back));
    FUZZ_CHECK(SameOptions(back, options));
    return 0;
}
