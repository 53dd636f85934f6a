// The pane's two settings records against a store kept in memory that
// records what it is asked to do.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/memory_store.h"
#include "tests/support/test_support.h"
#include "vantry/pane/pane_colors.h"
#include "vantry/pane/pane_options.h"

namespace {

// The store paths both records use for a pane named Pane 1; the tests seed and inspect values
// under them directly.
const std::string OPTIONS_KEY = "Software\\Tarnwick\\Vantry\\Pane 1\\Default Options";
const std::string COLORS_KEY = "Software\\Tarnwick\\Vantry\\Pane 1\\Default Colors";

using NamedValues = std::vector<std::pair<std::string, uint32_t>>;

// Both records' defaults in the store's fixed order.
const NamedValues OPTIONS_DEFAULTS = {
    {"X Scale", 2},
    {"Position", 1},
    {"Docked", 0},
    {"Dock side", 0xFFFFFFFF},
    {"Display size X", 200},
    {"Display size Y", 100},
    {"Auto-hide enabled", 1},
    {"Auto-hide timeout", 3000},
    {"First time", 1},
    {"Keep lowest mark (value)", 0},
    {"Keep highest mark (value)", 0},
    {"Keep lowest mark (delta)", 0},
    {"Keep highest mark (delta)", 0},
    {"Keep lowest mark (speed)", 0},
    {"Keep highest mark (speed)", 0},
};
// The same values ExpectColors checks on a fresh CPaneColors, in field order: background, label,
// label background, axis, graph, highlight, highlight background.
const NamedValues COLORS_DEFAULTS = {
    {"Display Background", 0x000000},
    {"Display Label", 0x00FF00},
    {"Display Label Background", 0x000000},
    {"Display Axis", 0x00FF00},
    {"Display Graph", 0x00FF00},
    {"Display Highlight", 0x0000FF},
    {"Display Highlight Background", 0x808080},
};

// Compares the seven fields as one vector, so a single mismatch prints every colour.
void ExpectColors(const DisplayColorSet& cs, const std::vector<COLORREF>& expected,
                  const CalledFrom& = {}) {
    EXPECT_EQ(expected, (std::vector<COLORREF>{cs.crBackground, cs.crLabel, cs.crLabelBk, cs.crAxis,
                                               cs.crGraph, cs.crHighlight, cs.crHighlightBk}));
}

// Every test ends with TearDown's check of the shared store, so a record that leaves a key open or
// opens one inside another fails the test that caused it.
class PaneSettings : public ::testing::Test {
protected:
    // Every request ends with its key closed, and keys never nest.
    void TearDown() override {
        EXPECT_FALSE(store.IsOpen());
        EXPECT_FALSE(store.bNestedOpen);
    }

    MemoryStore store;
};

TEST_F(PaneSettings, WithoutKeysRecordsHoldDefaultsAndTheFirstSaveCreatesEachKeyAlone) {
    // Constructing a record loads from the store; with no keys present, every field keeps its
    // default and no key is created.
    CPaneOptions options("Pane 1", store);
    CPaneColors colors("Pane 1", store);
    EXPECT_EQ(1, options.m_bFirstTime);
    EXPECT_EQ(3000, options.m_nAutoHideTimeout);
    EXPECT_EQ(1, options.m_bAutoHide);
    EXPECT_EQ(200, options.m_cxDisplay);
    EXPECT_EQ(100, options.m_cyDisplay);
    // Dock side defaults to -1, which the save below writes as 0xFFFFFFFF.
    EXPECT_EQ(-1, options.m_nDockSide);
    EXPECT_EQ(0, options.m_bDocked);
    EXPECT_EQ(1, options.m_nPosition);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0, options.m_bKeepHighest[i]);
        EXPECT_EQ(0, options.m_bKeepLowest[i]);
    }
    EXPECT_EQ(2, options.m_nXScale);
    EXPECT_STREQ("Pane 1", options.m_strName);
    ExpectColors(colors.m_colors,
                 {0x000000, 0x00FF00, 0x000000, 0x00FF00, 0x00FF00, 0x0000FF, 0x808080});
    EXPECT_STREQ("Pane 1", colors.m_strName);
    EXPECT_TRUE(store.created.empty()) << "loading created a key";

    // Exchange(true) saves: the options record creates only its own key and writes every default,
    // leaving the colours key absent.
    options.Exchange(true);
    EXPECT_EQ(std::vector<std::string>{OPTIONS_KEY}, store.created);
    EXPECT_EQ(OPTIONS_DEFAULTS, store.WritesTo(OPTIONS_KEY));
    EXPECT_EQ(0u, store.keys.count(COLORS_KEY));

    // Clearing the write log isolates the colour save, while created is kept, so it must now list
    // both keys in order.
    store.writes.clear();
    colors.Exchange(true);
    EXPECT_EQ((std::vector<std::string>{OPTIONS_KEY, COLORS_KEY}), store.created);
    EXPECT_EQ(COLORS_DEFAULTS, store.WritesTo(COLORS_KEY));
    // Saving colours writes nothing under the options key.
    EXPECT_TRUE(store.WritesTo(OPTIONS_KEY).empty());
    // Every value either record writes is stored as a DWORD.
    for (const auto& key : store.keys) {
        for (const auto& value : key.second)
            EXPECT_EQ(TYPE_DWORD, value.second.nType) << value.first;
    }
}

TEST_F(PaneSettings, EveryFieldIsSavedUnderItsOwnNameAndReadBackAsSaved) {
    CPaneOptions options("Pane 1", store);
    options.m_nXScale = 11;
    options.m_nPosition = 0;
    // Flags such as 13, 17 and 19 are written unchanged rather than reduced to 0 or 1. Negative
    // values go out as their 32-bit pattern: -2 as 0xFFFFFFFE and INT32_MIN as 0x80000000.
    options.m_bDocked = 13;
    options.m_nDockSide = -2;
    // The sizes and timeout are chosen inside the ranges loading clamps to (200..290, 100..190,
    // 1000..60000), so reading them back leaves them unchanged.
    options.m_cxDisplay = 215;
    options.m_cyDisplay = 116;
    options.m_bAutoHide = 17;
    options.m_nAutoHideTimeout = 1800;
    options.m_bFirstTime = 19;
    options.m_bKeepLowest[0] = 20;
    options.m_bKeepHighest[0] = 21;
    options.m_bKeepLowest[1] = 22;
    options.m_bKeepHighest[1] = 23;
    options.m_bKeepLowest[2] = 24;
    options.m_bKeepHighest[2] = INT32_MIN;
    CPaneColors colors("Pane 1", store);
    // Colours with the high byte set, up to 0xFFFFFFFF, are saved as given and not masked to 24
    // bits.
    colors.m_colors = {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0xFF000000, 0xFFFFFFFF};
    options.Exchange(true);
    colors.Exchange(true);
    const NamedValues savedOptions = {
        {"X Scale", 11},
        {"Position", 0},
        {"Docked", 13},
        {"Dock side", 0xFFFFFFFE},
        {"Display size X", 215},
        {"Display size Y", 116},
        {"Auto-hide enabled", 17},
        {"Auto-hide timeout", 1800},
        {"First time", 19},
        {"Keep lowest mark (value)", 20},
        {"Keep highest mark (value)", 21},
        {"Keep lowest mark (delta)", 22},
        {"Keep highest mark (delta)", 23},
        {"Keep lowest mark (speed)", 24},
        {"Keep highest mark (speed)", 0x80000000},
    };
    const NamedValues savedColors = {
        {"Display Background", 0x010203},
        {"Display Label", 0x040506},
        {"Display Label Background", 0x070809},
        {"Display Axis", 0x0A0B0C},
        {"Display Graph", 0x0D0E0F},
        {"Display Highlight", 0xFF000000},
        {"Display Highlight Background", 0xFFFFFFFF},
    };
    EXPECT_EQ(savedOptions, store.WritesTo(OPTIONS_KEY));
    EXPECT_EQ(savedColors, store.WritesTo(COLORS_KEY));

    // A second pane of that name reads them all back: saving it writes the
    // same values again.
    store.writes.clear();
    // Records constructed after the save load every value, so saving them writes the identical
    // list.
    CPaneOptions optionsAgain("Pane 1", store);
    CPaneColors colorsAgain("Pane 1", store);
    optionsAgain.Exchange(true);
    colorsAgain.Exchange(true);
    EXPECT_EQ(savedOptions, store.WritesTo(OPTIONS_KEY));
    EXPECT_EQ(savedColors, store.WritesTo(COLORS_KEY));
}

TEST_F(PaneSettings, PresentValuesAreTakenAndMissingOnesGetTheirOwnDefaults) {
    store.Put(OPTIONS_KEY, "X Scale", 7);
    store.Put(OPTIONS_KEY, "Docked", 1);
    store.Put(OPTIONS_KEY, "Dock side", 3);
    store.Put(OPTIONS_KEY, "Keep highest mark (speed)", 1);
    store.Put(COLORS_KEY, "Display Background", 0x123456);
    store.Put(COLORS_KEY, "Display Highlight Background", 0xFF000000);
    // The choice between stored value and default is made per field, not per key: each field
    // present is taken and each absent one keeps its own default.
    CPaneOptions options("Pane 1", store);
    CPaneColors colors("Pane 1", store);
    EXPECT_EQ(7, options.m_nXScale);
    EXPECT_EQ(1, options.m_bDocked);
    EXPECT_EQ(3, options.m_nDockSide);
    EXPECT_EQ(1, options.m_bKeepHighest[2]);
    EXPECT_EQ(0, options.m_bKeepLowest[2]);
    EXPECT_EQ(1, options.m_nPosition);
    EXPECT_EQ(200, options.m_cxDisplay);
    EXPECT_EQ(3000, options.m_nAutoHideTimeout);
    EXPECT_EQ(1, options.m_bFirstTime);
    ExpectColors(colors.m_colors,
                 {0x123456, 0x00FF00, 0x000000, 0x00FF00, 0x00FF00, 0x0000FF, 0xFF000000});
    // Loading alone never writes.
    EXPECT_TRUE(store.writes.empty());
}

TEST_F(PaneSettings, UpToFourBytesOfAnyTypeAreTakenByteForByteLongerValuesGiveTheDefault) {
    struct Case {
        uint32_t nType;
        std::vector<uint8_t> bytes;
        bool bTaken;
        uint32_t nTaken;
    };
    // Values of four bytes or fewer are read little-endian whatever their type, and shorter ones
    // are zero-extended. So {0x34, 0x12} gives 0x1234, an empty value gives 0, "abc" with its
    // terminator gives 0x00636261, and a big-endian DWORD's bytes are taken as they lie. Five or
    // more bytes, even a QWORD or the text of a number, give the default.
    const Case cases[] = {
        {TYPE_BINARY, {0x34, 0x12}, true, 0x1234},
        {TYPE_BINARY, {0x7F}, true, 0x7F},
        {TYPE_BINARY, {0x01, 0x02, 0x03}, true, 0x030201},
        {TYPE_BINARY, {}, true, 0},
        {TYPE_STRING, {'a', 'b', 'c', 0}, true, 0x00636261},
        {5 /* big-endian DWORD */, {0x12, 0x34, 0x56, 0x78}, true, 0x78563412},
        {TYPE_BINARY, {1, 2, 3, 4, 5}, false, 0},
        {11 /* QWORD */, {1, 0, 0, 0, 0, 0, 0, 0}, false, 0},
        {TYPE_STRING, {'3', '0', '0', '0', 0}, false, 0},
    };
    // A fresh store per case keeps earlier values out. A value that is not taken must leave dock
    // side at -1 (0xFFFFFFFF) and highlight at 0x0000FF.
    for (const Case& c : cases) {
        MemoryStore one;
        one.Put(OPTIONS_KEY, "Dock side", c.nType, c.bytes);
        one.Put(COLORS_KEY, "Display Highlight", c.nType, c.bytes);
        CPaneOptions options("Pane 1", one);
        CPaneColors colors("Pane 1", one);
        EXPECT_EQ(c.bTaken ? c.nTaken : 0xFFFFFFFF, (uint32_t)options.m_nDockSide)
            << c.bytes.size() << " bytes of type " << c.nType;
        EXPECT_EQ(c.bTaken ? c.nTaken : 0x0000FF, colors.m_colors.crHighlight)
            << c.bytes.size() << " bytes of type " << c.nType;
    }
}

TEST_F(PaneSettings, LoadedSizesAndTimeoutAreTheNearestThePaneCanUseAndSavedSo) {
    const struct Case {
        const char* pszName;
        int32_t CPaneOptions::*pField;
        uint32_t nStored;
        int32_t nLoaded;
    } cases[] = {
        {"Display size X", &CPaneOptions::m_cxDisplay, 0x7FFFFFFF, 290},
        {"Display size X", &CPaneOptions::m_cxDisplay, 0x80000000, 200},
        {"Display size X", &CPaneOptions::m_cxDisplay, (uint32_t)-5, 200},
        {"Display size X", &CPaneOptions::m_cxDisplay, 0, 200},
        {"Display size X", &CPaneOptions::m_cxDisplay, 199, 200},
        {"Display size X", &CPaneOptions::m_cxDisplay, 200, 200},
        {"Display size X", &CPaneOptions::m_cxDisplay, 245, 245},
        {"Display size X", &CPaneOptions::m_cxDisplay, 290, 290},
        {"Display size X", &CPaneOptions::m_cxDisplay, 291, 290},
        {"Display size Y", &CPaneOptions::m_cyDisplay, 0x7FFFFFFF, 190},
        {"Display size Y", &CPaneOptions::m_cyDisplay, 0x80000000, 100},
        {"Display size Y", &CPaneOptions::m_cyDisplay, (uint32_t)-5, 100},
        {"Display size Y", &CPaneOptions::m_cyDisplay, 99, 100},
        {"Display size Y", &CPaneOptions::m_cyDisplay, 100, 100},
        {"Display size Y", &CPaneOptions::m_cyDisplay, 150, 150},
        {"Display size Y", &CPaneOptions::m_cyDisplay, 190, 190},
        {"Display size Y", &CPaneOptions::m_cyDisplay, 191, 190},
        {"Auto-hide timeout", &CPaneOptions::m_nAutoHideTimeout, 0x7FFFFFFF, 60000},
        {"Auto-hide timeout", &CPaneOptions::m_nAutoHideTimeout, 0x80000000, 1000},
        {"Auto-hide timeout", &CPaneOptions::m_nAutoHideTimeout, 0, 1000},
        {"Auto-hide timeout", &CPaneOptions::m_nAutoHideTimeout, 999, 1000},
        {"Auto-hide timeout", &CPaneOptions::m_nAutoHideTimeout, 1000, 1000},
        {"Auto-hide timeout", &CPaneOptions::m_nAutoHideTimeout, 25000, 25000},
        {"Auto-hide timeout", &CPaneOptions::m_nAutoHideTimeout, 60000, 60000},
        {"Auto-hide timeout", &CPaneOptions::m_nAutoHideTimeout, 60001, 60000},
    };
    for (const Case& c : cases) {
        MemoryStore one;
        one.Put(OPTIONS_KEY, c.pszName, c.nStored);
        CPaneOptions options("Pane 1", one);
        EXPECT_EQ(c.nLoaded, options.*c.pField) << c.pszName << " stored as " << c.nStored;
        // Saving right after loading shows that the clamped value, not the stored one, is what
        // gets written back.
        options.Exchange(true);
        const NamedValues saved = one.WritesTo(OPTIONS_KEY);
        const auto it = std::find_if(saved.begin(), saved.end(),
                                     [&](const auto& value) { return value.first == c.pszName; });
        ASSERT_NE(it, saved.end()) << c.pszName;
        EXPECT_EQ((uint32_t)c.nLoaded, it->second) << c.pszName << " saved after " << c.nStored;
    }
    // Another type is read byte for byte first, then held to the limits.
    store.Put(OPTIONS_KEY, "Auto-hide timeout", TYPE_BINARY, {0xFF, 0xFF});
    store.Put(OPTIONS_KEY, "Display size X", TYPE_STRING, {'2', '5', 0});
    CPaneOptions options("Pane 1", store);
    EXPECT_EQ(60000, options.m_nAutoHideTimeout);
    EXPECT_EQ(290, options.m_cxDisplay); // "25" reads as 0x3532
}

TEST_F(PaneSettings, ARecordWithoutANameNeitherReadsNorWrites) {
    // An empty or null name gives an empty record name. The record keeps every default even though
    // values sit under the path such a name would build, and no load, save or reload asks the
    // store for a key.
    for (const char* pszName : {"", (const char*)nullptr}) {
        store.Put("Software\\Tarnwick\\Vantry\\\\Default Options", "X Scale", 9);
        store.Put("Software\\Tarnwick\\Vantry\\\\Default Colors", "Display Label", 9);
        CPaneOptions options(pszName, store);
        CPaneColors colors(pszName, store);
        EXPECT_TRUE(options.m_strName.IsEmpty());
        EXPECT_EQ(2, options.m_nXScale);
        EXPECT_EQ(0x00FF00u, colors.m_colors.crLabel);
        options.Exchange(true);
        colors.Exchange(true);
        options.Exchange(false);
        colors.Exchange(false);
        EXPECT_EQ(0, store.nKeyRequests);
    }
}

TEST_F(PaneSettings, ReloadTakesWhatIsStoredAndDefaultsWhatFailsButAMissingKeyChangesNothing) {
    CPaneOptions saved("Pane 1", store);
    saved.m_nXScale = 5;
    saved.m_cxDisplay = 320;
    saved.m_nAutoHideTimeout = 1500;
    saved.Exchange(true);

    // A fresh record loads what saved stored, including the 1500 timeout.
    CPaneOptions options("Pane 1", store);
    ASSERT_EQ(1500, options.m_nAutoHideTimeout);
    options.m_nXScale = 99; // stored values win over what the record holds
    // On reload, a removed value falls back to its default 3000, and an eight-byte width falls
    // back to 200 instead of keeping 320.
    store.keys[OPTIONS_KEY].erase("Auto-hide timeout");
    store.Put(OPTIONS_KEY, "Display size X", TYPE_BINARY, std::vector<uint8_t>(8, 1));
    options.Exchange(false);
    EXPECT_EQ(5, options.m_nXScale);
    EXPECT_EQ(3000, options.m_nAutoHideTimeout);
    EXPECT_EQ(200, options.m_cxDisplay);

    // With the whole key gone, reload leaves every field as the record holds it, 42 included.
    store.keys.erase(OPTIONS_KEY);
    options.m_nXScale = 42;
    options.m_nAutoHideTimeout = 42;
    options.Exchange(false);
    EXPECT_EQ(42, options.m_nXScale);
    EXPECT_EQ(42, options.m_nAutoHideTimeout);
}

TEST_F(PaneSettings, AKeyThatCannotBeCreatedIsSkippedAndTheRecordKeepsItsValues) {
    // The store refuses to create keys, so saving writes nothing, leaves no key behind and keeps
    // the record's values.
    store.bRefuseCreate = true;
    CPaneColors colors("Pane 1", store);
    colors.m_colors.crGraph = 0xABCDEF;
    colors.Exchange(true);
    EXPECT_TRUE(store.writes.empty());
    EXPECT_TRUE(store.keys.empty());
    EXPECT_EQ(0xABCDEFu, colors.m_colors.crGraph);
}

} // namespace
