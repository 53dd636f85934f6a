// The demo host's command line.
#include <gtest/gtest.h>

#include "host/host_options.h"

#include <string>
#include <vector>

namespace {

bool Parse(std::vector<const char*> args, HostOptions& options) {
    args.insert(args.begin(), "vqhost");
    return ParseHostOptions((int)args.size(), args.data(), options);
}

std::string Joined(const std::vector<const char*>& args) {
    std::string str;
    for (const char* psz : args)
        str += std::string(" [") + psz + "]";
    return str;
}

TEST(HostOptions, AnyOrderEachAtMostOnce) {
    const struct {
        std::vector<const char*> args;
        unsigned long nSeconds;
        const char* pszScreenshot;
        bool bVertical;
        int nDockEdge;
        int nOptionsSheets = 0;
        bool bTray = false;
        const char* pszPictures = nullptr;
        const char* pszSettings = nullptr;
        bool bHistory = false;
        const char* pszDump = nullptr;
    } cases[] = {
        {{}, 0, nullptr, false, -1},
        {{"--seconds", "5"}, 5, nullptr, false, -1},
        {{"--screenshot", "a.png", "--vertical", "--seconds", "7"}, 7, "a.png", true, -1},
        {{"--vertical", "--screenshot", "-"}, 0, "-", true, -1},
        {{"--seconds", "2147483"}, kMaxSeconds, nullptr, false, -1},
        {{"--dock", "left", "--seconds", "3"}, 3, nullptr, false, 0},
        {{"--dock", "top"}, 0, nullptr, false, 1},
        {{"--vertical", "--dock", "right"}, 0, nullptr, true, 2},
        {{"--dock", "bottom"}, 0, nullptr, false, 3},
        {{"--options", "pane"}, 0, nullptr, false, -1, kPaneSheet},
        {{"--options", "display", "--seconds", "4"}, 4, nullptr, false, -1, kDisplaySheet},
        {{"--vertical", "--options", "both"}, 0, nullptr, true, -1, kPaneSheet | kDisplaySheet},
        {{"--tray"}, 0, nullptr, false, -1, 0, true},
        {{"--pictures", "docs", "--tray", "--seconds", "4"},
         4,
         nullptr,
         false,
         -1,
         0,
         true,
         "docs"},
        {{"--history", "--settings", "s.bin"},
         0,
         nullptr,
         false,
         -1,
         0,
         false,
         nullptr,
         "s.bin",
         true},
        {{"--settings", "a.png", "--screenshot", "a.png"},
         0,
         "a.png",
         false,
         -1,
         0,
         false,
         nullptr,
         "a.png"},
        {{"--dump", "h.txt", "--history"},
         0,
         nullptr,
         false,
         -1,
         0,
         false,
         nullptr,
         nullptr,
         true,
         "h.txt"},
    };
    for (const auto& c : cases) {
        HostOptions options;
        ASSERT_TRUE(Parse(c.args, options)) << Joined(c.args);
        EXPECT_EQ(c.nSeconds, options.nSeconds) << Joined(c.args);
        EXPECT_STREQ(c.pszScreenshot, options.pszScreenshot) << Joined(c.args);
        EXPECT_EQ(c.bVertical, options.bVertical) << Joined(c.args);
        EXPECT_EQ(c.nDockEdge, options.nDockEdge) << Joined(c.args);
        EXPECT_EQ(c.nOptionsSheets, options.nOptionsSheets) << Joined(c.args);
        EXPECT_EQ(c.bTray, options.bTray) << Joined(c.args);
        EXPECT_STREQ(c.pszPictures, options.pszPictures) << Joined(c.args);
        EXPECT_STREQ(c.pszSettings, options.pszSettings) << Joined(c.args);
        EXPECT_EQ(c.bHistory, options.bHistory) << Joined(c.args);
        EXPECT_STREQ(c.pszDump, options.pszDump) << Joined(c.args);
    }
}

TEST(HostOptions, BadUsageIsRefused) {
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
        EXPECT_FALSE(Parse(args, options)) << Joined(args);
    }
}

} // namespace
