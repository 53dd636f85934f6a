// The demo host's command line.
#include <gtest/gtest.h>

#include "host/host_options.h"

#include <string>
#include <vector>

namespace {

// Parse puts a program name in front so the parser gets an argv shaped like a real process's, with
// argv[0] not read as an option; args is taken by value, so the case's own list stays unchanged.
bool Parse(std::vector<const char*> args, HostOptions& options) {
    args.insert(args.begin(), "vqhost");
    return ParseHostOptions((int)args.size(), args.data(), options);
}

// Joined wraps each argument in brackets so that a failure message shows empty arguments, e.g.
// {"--screenshot", ""} prints " [--screenshot] []".
std::string Joined(const std::vector<const char*>& args) {
    std::string str;
    for (const char* psz : args)
        str += std::string(" [") + psz + "]";
    return str;
}

// Every field, so that one comparison shows each that differs.
std::string Described(const HostOptions& o) {
    // Quotes non-null text and prints null as a bare word, so a null pointer and an empty string
    // never read alike.
    auto text = [](const char* psz) { return psz ? '"' + std::string(psz) + '"' : "null"; };
    return "seconds " + std::to_string(o.nSeconds) + ", screenshot " + text(o.pszScreenshot) +
           ", vertical " + std::to_string(o.bVertical) + ", dock " + std::to_string(o.nDockEdge) +
           ", sheets " + std::to_string(o.nOptionsSheets) + ", tray " + std::to_string(o.bTray) +
           ", pictures " + text(o.pszPictures) + ", settings " + text(o.pszSettings) +
           ", history " + std::to_string(o.bHistory) + ", dump " + text(o.pszDump);
}

// Each accepted command line must change exactly the fields its lambda sets, starting from a fresh
// HostOptions; since Described lists every field, a stray change to any other field fails the same
// comparison.
TEST(HostOptions, AnyOrderEachAtMostOnce) {
    HostOptions none;
    ASSERT_TRUE(Parse({}, none));
    // The dock default of -1 lies outside the 0..3 that the four edge names give below, and every
    // string field starts null.
    EXPECT_EQ("seconds 0, screenshot null, vertical 0, dock -1, sheets 0, tray 0, pictures null, "
              "settings null, history 0, dump null",
              Described(none));
    // Each command line with what it changes in the options of none.
    const struct {
        std::vector<const char*> args;
        // change edits a copy of the defaults, so each case names only what its arguments set,
        // whatever their order on the command line.
        void (*change)(HostOptions&);
    } cases[] = {
        {{"--seconds", "5"}, [](HostOptions& o) { o.nSeconds = 5; }},
        {{"--screenshot", "a.png", "--vertical", "--seconds", "7"},
         [](HostOptions& o) {
             o.nSeconds = 7;
             o.pszScreenshot = "a.png";
             o.bVertical = true;
         }},
        {{"--vertical", "--screenshot", "-"},
         [](HostOptions& o) {
             o.pszScreenshot = "-";
             o.bVertical = true;
         }},
        {{"--seconds", "2147483"}, [](HostOptions& o) { o.nSeconds = kMaxSeconds; }},
        {{"--dock", "left", "--seconds", "3"},
         [](HostOptions& o) {
             o.nSeconds = 3;
             // Edge names map to left 0, top 1, right 2, bottom 3, as these four cases show.
             o.nDockEdge = 0;
         }},
        {{"--dock", "top"}, [](HostOptions& o) { o.nDockEdge = 1; }},
        {{"--vertical", "--dock", "right"},
         [](HostOptions& o) {
             o.bVertical = true;
             o.nDockEdge = 2;
         }},
        {{"--dock", "bottom"}, [](HostOptions& o) { o.nDockEdge = 3; }},
        {{"--options", "pane"}, [](HostOptions& o) { o.nOptionsSheets = kPaneSheet; }},
        {{"--options", "display", "--seconds", "4"},
         [](HostOptions& o) {
             o.nSeconds = 4;
             o.nOptionsSheets = kDisplaySheet;
         }},
        {{"--vertical", "--options", "both"},
         [](HostOptions& o) {
             o.bVertical = true;
             // both sets the two sheet bits together, OR-ed.
             o.nOptionsSheets = kPaneSheet | kDisplaySheet;
         }},
        {{"--tray"}, [](HostOptions& o) { o.bTray = true; }},
        {{"--pictures", "docs", "--tray", "--seconds", "4"},
         [](HostOptions& o) {
             o.nSeconds = 4;
             o.bTray = true;
             o.pszPictures = "docs";
         }},
        {{"--history", "--settings", "s.bin"},
         [](HostOptions& o) {
             // --history takes no value, so the --settings that follows still gets s.bin.
             o.pszSettings = "s.bin";
             o.bHistory = true;
         }},
        {{"--settings", "a.png", "--screenshot", "a.png"},
         [](HostOptions& o) {
             // One path given to two different options is accepted, and each option keeps it.
             o.pszScreenshot = "a.png";
             o.pszSettings = "a.png";
         }},
        {{"--dump", "h.txt", "--history"},
         [](HostOptions& o) {
             o.bHistory = true;
             o.pszDump = "h.txt";
         }},
    };
    for (const auto& c : cases) {
        // expected starts from none, so it holds the defaults plus only this case's changes.
        HostOptions expected = none;
        c.change(expected);
        HostOptions options;
        // ASSERT stops the loop at the first refused line, and Joined names that line.
        ASSERT_TRUE(Parse(c.args, options)) << Joined(c.args);
        EXPECT_EQ(Described(expected), Described(options)) << Joined(c.args);
    }
}

// Each line must be refused: a missing or empty value, an option standing where a value should be,
// a number out of range or not plain digits, a name in the wrong case, an unknown option, a stray
// word, or any option given twice.
TEST(HostOptions, BadUsageIsRefused) {
    // 2147483 is the largest count accepted, since the case above maps it to kMaxSeconds, so
    // 2147484 is one past it.
    const std::vector<const char*> cases[] = {
        {"--seconds"},
        {"--seconds", "0"},
        {"--seconds", "2147484"}, // longer than a timer can wait
        {"--seconds", "99999999999999999999"},
        {"--seconds", "+5"},
        {"--seconds", " 5"},
        {"--seconds", "5s"},
        {"--seconds", "1", "--seconds", "2"},
        {"--screenshot"},
        {"--screenshot", ""},
        {"--screenshot", "--vertical"},
        {"--screenshot", "a.png", "--screenshot", "b.png"},
        {"--vertical", "--vertical"},
        {"--vertical", "extra"},
        {"-v"},
        {"--dock"},
        {"--dock", "middle"},
        {"--dock", "Left"},
        {"--dock", "0"},
        {"--dock", "left", "--dock", "top"},
        {"--options"},
        {"--options", "none"},
        {"--options", "Pane"},
        {"--options", "pane", "--options", "display"},
        {"--tray", "--tray"},
        {"--tray", "yes"},
        {"--pictures"},
        {"--pictures", "--tray"},
        {"--pictures", "a", "--pictures", "b"},
        {"--settings"},
        {"--settings", "--history"},
        {"--settings", "a", "--settings", "b"},
        {"--history", "--history"},
        {"--history", "5"},
        {"--dump"},
        {"--dump", "--history"},
        {"--dump", "a", "--dump", "b"},
    };
    for (const auto& args : cases) {
        HostOptions options;
        // Only the return value is checked; what a refused parse left in options is not.
        EXPECT_FALSE(Parse(args, options)) << Joined(args);
    }
}

} // namespace
