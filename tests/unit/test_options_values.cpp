// The values of the options pages: taken from a graph display or a pane,
// shown one mode at a time, and given back.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/memory_store.h"
#include "tests/support/test_support.h"
#include "vantry/display/graph_model.h"
#include "vantry/options/options_values.h"
#include "vantry/pane/pane_colors.h"
#include "vantry/pane/pane_options.h"

namespace {

// RequestRepaint does nothing here, so changing the model asks for no repaint.
class TestGraph : public CGraphModel {
protected:
    void RequestRepaint() override {}
};

// The five pages' values as the sheet holds them.
struct Pages {
    AutoHideValues autoHide;
    DisplaySizeValues displays;
    DisplayColorValues colors;
    ScalingValues scaling;
    AlarmValues alarms;

    // Load and Apply calls get the five pages through All, and the tests then read these members
    // directly to see what was written.
    OptionsPageValues All() { return {autoHide, displays, colors, scaling, alarms}; }
};

// Seven different colours, so that two crossed fields show.
const DisplayColorSet kOddColors = {0x010101, 0x020202, 0x030303, 0x040404,
                                    0x050505, 0x060606, 0x070707};

// Lists the fields in kDisplayColorSetFields order, so one vector comparison covers every colour
// and shows which position differs.
std::vector<COLORREF> ColorList(const DisplayColorSet& colors) {
    std::vector<COLORREF> list;
    for (auto field : kDisplayColorSetFields)
        list.push_back(colors.*field);
    return list;
}

void ExpectSameColors(const DisplayColorSet& expected, const DisplayColorSet& got,
                      const CalledFrom& = {}) {
    EXPECT_EQ(ColorList(expected), ColorList(got));
}

// What a mode list's selection change does: the values on screen are kept
// under the mode they were shown for, then the new mode's are shown.
template <class Values> void SwitchShownMode(Values& values, int nNewMode) {
    // The mode whose values are on screen must be saved before the selection changes.
    const int nShownMode = values.m_nMode;
    values.m_nMode = nNewMode; // the saving exchange reads the new selection
    // Shown values go under the old mode first, then the new mode's values are shown; loading
    // first would lose what was typed.
    values.StoreShown(nShownMode);
    values.LoadShown();
}

// A display whose three modes hold different settings.
void SetUpModes(CGraphModel& graph) {
    // DELTA is the shown mode and the only manual one, with range -2.25..12.6; VALUE keeps its
    // lowest mark and has its low alarm on, SPEED keeps its highest mark and has its high alarm
    // on.
    graph.SetMode(DELTA);
    graph.SetXScale(7);
    graph.SetAutoScale(DELTA, FALSE);
    graph.SetManualRange(DELTA, -2.25, 12.6);
    graph.SetKeepMarks(VALUE, TRUE, FALSE);
    graph.SetKeepMarks(SPEED, FALSE, TRUE);
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m) {
        // Low alarms 0.5, 1.5, 2.5 and high alarms 12.6, 22.6, 32.6 by mode index, so no two modes
        // share a number.
        graph.SetLowAlarm(m, m + 0.5);
        graph.SetHighAlarm(m, 10 * m + 12.6);
    }
    graph.SetAlarmFlags(VALUE, TRUE, FALSE);
    graph.SetAlarmFlags(SPEED, FALSE, TRUE);
}

// The expectations give VALUE index 0, DELTA 1 and SPEED 2. Texts use the display's decimals, and
// with 0 exact halves round to even: 0.5, 1.5 and 2.5 show "0", "2", "2". Automatic modes show
// their 0..0 range as "0".
TEST(OptionsValues, ADisplayLoadsEveryModeAsTextWithItsDigitsAndOpensAtItsMode) {
    struct Case {
        int nDecimals;
        std::vector<std::string> lowest, highest, lowAlarms, highAlarms;
    };
    const Case cases[] = {
        {0, {"0", "-2", "0"}, {"0", "13", "0"}, {"0", "2", "2"}, {"13", "23", "33"}},
        {2,
         {"0.00", "-2.25", "0.00"},
         {"0.00", "12.60", "0.00"},
         {"0.50", "1.50", "2.50"},
         {"12.60", "22.60", "32.60"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nDecimals);
        TestGraph graph;
        SetUpModes(graph);
        // Decimals are set after the modes, so the two cases differ only in the loaded text.
        graph.m_nDecimals = c.nDecimals;
        Pages pages;
        LoadDisplayValues(graph, kOddColors, pages.All());

        ExpectSameColors(kOddColors, pages.colors.GetColors());
        EXPECT_EQ(7, pages.scaling.m_nXScale);
        // Both mode pages open at the display's current mode, DELTA.
        EXPECT_EQ(DELTA, pages.scaling.m_nMode);
        EXPECT_EQ(DELTA, pages.alarms.m_nMode);
        EXPECT_FALSE(pages.scaling.m_bLockScaling);
        const BOOL autoScale[] = {1, 0, 1}, keepLowest[] = {1, 0, 0}, keepHighest[] = {0, 0, 1};
        const BOOL lowOn[] = {1, 0, 0}, highOn[] = {0, 0, 1};
        for (int m = 0; m < DISPLAY_MODE_COUNT; ++m) {
            SCOPED_TRACE(m);
            EXPECT_EQ(autoScale[m], pages.scaling.m_abAutoScale[m]);
            EXPECT_EQ(keepLowest[m], pages.scaling.m_abKeepLowest[m]);
            EXPECT_EQ(keepHighest[m], pages.scaling.m_abKeepHighest[m]);
            EXPECT_EQ(c.lowest[m], (const char*)pages.scaling.m_astrLowest[m]);
            EXPECT_EQ(c.highest[m], (const char*)pages.scaling.m_astrHighest[m]);
            EXPECT_EQ(c.lowAlarms[m], (const char*)pages.alarms.m_astrLowAlarm[m]);
            EXPECT_EQ(c.highAlarms[m], (const char*)pages.alarms.m_astrHighAlarm[m]);
            EXPECT_EQ(lowOn[m], pages.alarms.m_abLowAlarm[m]);
            EXPECT_EQ(highOn[m], pages.alarms.m_abHighAlarm[m]);
        }
    }
}

TEST(OptionsValues, ValuesAppliedUnchangedComeBackRoundedToTheDisplaysDigits) {
    TestGraph graph;
    SetUpModes(graph);
    Pages pages;
    LoadDisplayValues(graph, kOddColors, pages.All());
    // Unchanged pages still change the display: the range comes back as -2 and 13, because the
    // applied values are the rounded texts, not the original numbers.
    ApplyDisplayValues(pages.All(), graph);

    EXPECT_EQ(7, graph.GetXScale());
    EXPECT_EQ(-2.0, graph.GetRangeLow(DELTA));
    EXPECT_EQ(13.0, graph.GetRangeHigh(DELTA));
    // Low alarms 0.5, 1.5, 2.5 come back as 0, 2, 2 after rounding to even.
    const double lowAlarms[] = {0.0, 2.0, 2.0}, highAlarms[] = {13.0, 23.0, 33.0};
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(lowAlarms[m], graph.GetLowAlarm(m));
        EXPECT_EQ(highAlarms[m], graph.GetHighAlarm(m));
        EXPECT_EQ(m != DELTA, graph.IsAutoScale(m));
        EXPECT_EQ(m == VALUE, graph.GetKeepLowest(m));
        EXPECT_EQ(m == SPEED, graph.GetKeepHighest(m));
        EXPECT_EQ(m == VALUE, graph.IsLowAlarmOn(m));
        EXPECT_EQ(m == SPEED, graph.IsHighAlarmOn(m));
    }
}

// Text parses like atof: "abc" reads as 0, so 0..5; 9 above 3 is refused and the old (1, 2) stays;
// leading spaces, an exponent, trailing units and "+20" parse; equal marks are accepted.
TEST(OptionsValues, AManualModeTakesTheParsedMarksOnlyWhenLowestIsNotAboveHighest) {
    struct Case {
        BOOL bWasAuto; // the display's mode before the sheet's OK
        const char* pszLowest;
        const char* pszHighest;
        double dLow, dHigh;
    };
    // The display's range before: (1, 2).
    const Case cases[] = {
        {FALSE, "abc", "5", 0.0, 5.0},
        {FALSE, "9", "3", 1.0, 2.0},
        {FALSE, "  -1.5e1kg", "+20", -15.0, 20.0},
        {FALSE, "4", "4", 4.0, 4.0},
        // Turning manual scaling on takes the marks too.
        {TRUE, "3", "8", 3.0, 8.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszLowest) + " .. " + c.pszHighest);
        TestGraph graph;
        graph.SetAutoScale(SPEED, FALSE);
        graph.SetManualRange(SPEED, 1.0, 2.0);
        // The automatic flag is set after the manual range, so the stored range stays (1, 2)
        // whichever way the display was scaling.
        graph.SetAutoScale(SPEED, c.bWasAuto);
        Pages pages;
        LoadDisplayValues(graph, kOddColors, pages.All());
        // The page turns SPEED manual, so in the last case the display goes from automatic to
        // manual and still takes the marks.
        pages.scaling.m_abAutoScale[SPEED] = 0;
        pages.scaling.m_astrLowest[SPEED] = c.pszLowest;
        pages.scaling.m_astrHighest[SPEED] = c.pszHighest;
        ApplyDisplayValues(pages.All(), graph);
        EXPECT_FALSE(graph.IsAutoScale(SPEED));
        EXPECT_EQ(c.dLow, graph.GetRangeLow(SPEED));
        EXPECT_EQ(c.dHigh, graph.GetRangeHigh(SPEED));
    }
}

TEST(OptionsValues, AnAutomaticModeIgnoresItsMarkTexts) {
    TestGraph graph;
    Pages pages;
    LoadDisplayValues(graph, kOddColors, pages.All());
    pages.scaling.m_astrLowest[VALUE] = "3";
    pages.scaling.m_astrHighest[VALUE] = "8";
    ApplyDisplayValues(pages.All(), graph);
    EXPECT_TRUE(graph.IsAutoScale(VALUE));
    EXPECT_EQ(0.0, graph.GetRangeLow(VALUE));
    // VALUE stays automatic, so its range keeps 0..0 despite the typed 3 and 8.
    EXPECT_EQ(0.0, graph.GetRangeHigh(VALUE));
}

TEST(OptionsValues, SwitchingTheShownModeKeepsWhatWasShownUnderTheModeItWasShownFor) {
    ScalingValues scaling;
    scaling.m_nMode = VALUE;
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m) {
        scaling.m_abAutoScale[m] = 1;
        scaling.m_astrLowest[m] = "0";
        scaling.m_astrHighest[m] = "0";
    }
    // Shows VALUE's stored values; the typed ones below then exist only on screen.
    scaling.LoadShown();
    // 0 is the automatic choice, as the pane test shows, so 1 here means manual for VALUE.
    scaling.m_nScaling = 1;
    scaling.m_bKeepLowest = 1;
    scaling.m_strLowest = "typed low";
    scaling.m_strHighest = "typed high";

    SwitchShownMode(scaling, DELTA);
    EXPECT_EQ(0, scaling.m_nScaling) << "DELTA shows its own choice";
    EXPECT_STREQ("0", scaling.m_strLowest);
    EXPECT_FALSE(scaling.m_bKeepLowest);
    EXPECT_TRUE(scaling.m_abAutoScale[DELTA]);
    EXPECT_STREQ("0", scaling.m_astrLowest[DELTA]);
    // A change made while DELTA is shown; the next switch must store it under DELTA, not VALUE.
    scaling.m_bKeepHighest = 1;

    SwitchShownMode(scaling, VALUE);
    EXPECT_EQ(1, scaling.m_nScaling);
    EXPECT_TRUE(scaling.m_bKeepLowest);
    EXPECT_FALSE(scaling.m_bKeepHighest);
    EXPECT_STREQ("typed low", scaling.m_strLowest);
    EXPECT_STREQ("typed high", scaling.m_strHighest);
    EXPECT_TRUE(scaling.m_abKeepHighest[DELTA]);
    EXPECT_FALSE(scaling.m_abKeepHighest[VALUE]);
}

TEST(OptionsValues, NoRadioChosenIsStoredAsManualScaling) {
    ScalingValues scaling;
    scaling.m_abAutoScale[SPEED] = 1;
    // -1 means no radio is chosen, and anything but 0 is stored as manual.
    scaling.m_nScaling = -1;
    scaling.StoreShown(SPEED);
    EXPECT_FALSE(scaling.m_abAutoScale[SPEED]);
}

TEST(OptionsValues, AnAlarmTypedForOneModeIsAppliedAfterSwitchingToAnother) {
    TestGraph graph;
    Pages pages;
    LoadDisplayValues(graph, kOddColors, pages.All());
    // A fresh graph opens at VALUE, so the typed low alarm belongs to VALUE.
    pages.alarms.LoadShown();
    pages.alarms.m_strLowAlarm = "7";
    pages.alarms.m_bLowAlarm = 1;
    SwitchShownMode(pages.alarms, SPEED);
    EXPECT_STREQ("0", pages.alarms.m_strLowAlarm);
    EXPECT_FALSE(pages.alarms.m_bLowAlarm);
    pages.alarms.m_strHighAlarm = "55";
    // Without this store, the high alarm typed for SPEED would stay only on screen and never reach
    // the graph.
    pages.alarms.StoreShown(pages.alarms.m_nMode); // what OK does on the page shown

    ApplyDisplayValues(pages.All(), graph);
    EXPECT_EQ(7.0, graph.GetLowAlarm(VALUE));
    EXPECT_TRUE(graph.IsLowAlarmOn(VALUE));
    EXPECT_EQ(55.0, graph.GetHighAlarm(SPEED));
    // VALUE's high alarm keeps the 100 a fresh graph loads, untouched by the edit made under
    // SPEED.
    EXPECT_EQ(100.0, graph.GetHighAlarm(VALUE));
}

TEST(OptionsValues, ShownValuesOfABadModeAreNeitherLoadedNorStored) {
    AlarmValues alarms;
    alarms.m_abHighAlarm[VALUE] = 1;
    alarms.m_astrHighAlarm[VALUE] = "1";
    alarms.m_strHighAlarm = "shown";
    // Modes -1 and DISPLAY_MODE_COUNT lie outside the arrays, so load and store both do nothing:
    // the shown text stays and the stored VALUE entry stays "1".
    for (int nMode : {-1, DISPLAY_MODE_COUNT}) {
        alarms.m_nMode = nMode;
        alarms.LoadShown();
        alarms.StoreShown(nMode);
        EXPECT_STREQ("shown", alarms.m_strHighAlarm);
        EXPECT_FALSE(alarms.m_bHighAlarm);
    }
    EXPECT_STREQ("1", alarms.m_astrHighAlarm[VALUE]);
}

class PaneOptionsValues : public ::testing::Test {
protected:
    // options and colors both read and write this in-memory store under "Pane 1", so objects built
    // on it later see what was saved.
    MemoryStore store;
    CPaneOptions options{"Pane 1", store};
    CPaneColors colors{"Pane 1", store};
    Pages pages;
};

TEST_F(PaneOptionsValues, APaneLoadsAutomaticScalingForEveryModeWithTheChoiceLocked) {
    options.m_nXScale = 40;
    options.m_bKeepLowest[DELTA] = 1;
    options.m_bKeepHighest[SPEED] = 1;
    colors.m_colors = kOddColors;
    // Window values in order: auto-hide on, timeout 4500, display 230 by 140.
    LoadPaneValues({1, 4500, 230, 140}, options, colors, pages.All());

    EXPECT_EQ(1, pages.autoHide.m_bAutoHide);
    EXPECT_EQ(4500, pages.autoHide.m_nTimeout);
    EXPECT_EQ(230, pages.displays.m_cxDisplay);
    EXPECT_EQ(140, pages.displays.m_cyDisplay);
    ExpectSameColors(kOddColors, pages.colors.GetColors());
    EXPECT_EQ(40, pages.scaling.m_nXScale) << "the trackbar, not the values, keeps its range";
    // A pane locks scaling to automatic: every mode loads as automatic with empty mark texts, and
    // only the keep flags come from the options.
    EXPECT_TRUE(pages.scaling.m_bLockScaling);
    EXPECT_EQ(0, pages.scaling.m_nScaling);
    EXPECT_EQ(VALUE, pages.scaling.m_nMode);
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m) {
        SCOPED_TRACE(m);
        EXPECT_TRUE(pages.scaling.m_abAutoScale[m]);
        EXPECT_EQ(m == DELTA, pages.scaling.m_abKeepLowest[m]);
        EXPECT_EQ(m == SPEED, pages.scaling.m_abKeepHighest[m]);
        EXPECT_STREQ("", pages.scaling.m_astrLowest[m]);
        EXPECT_STREQ("", pages.scaling.m_astrHighest[m]);
    }
    // Whatever mode is shown, it scales automatically.
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m) {
        // Each switch stores the shown mode and loads the next, and every mode still shows the
        // automatic choice 0.
        SwitchShownMode(pages.scaling, m);
        EXPECT_EQ(0, pages.scaling.m_nScaling) << m;
    }
}

TEST_F(PaneOptionsValues, ApplyingSavesTheColorsThenTheOptionsEvenWhenNothingChanged) {
    LoadPaneValues({0, 3000, 200, 100}, options, colors, pages.All());
    ApplyPaneValues(pages.All(), options, colors);
    // Records are created in this order, colours first, even though nothing was edited.
    EXPECT_EQ((std::vector<std::string>{"Software\\Tarnwick\\Vantry\\Pane 1\\Default Colors",
                                        "Software\\Tarnwick\\Vantry\\Pane 1\\Default Options"}),
              store.created);
}

TEST_F(PaneOptionsValues, ApplyingGivesTheWindowAndBothRecordsThePagesValues) {
    options.m_bDocked = 1;
    options.m_nDockSide = 2;
    LoadPaneValues({0, 3000, 200, 100}, options, colors, pages.All());
    pages.autoHide.m_bAutoHide = 1;
    pages.autoHide.m_nTimeout = 15000;
    pages.displays.m_cxDisplay = 250;
    pages.displays.m_cyDisplay = 150;
    pages.colors.SetColors(kOddColors);
    pages.scaling.m_nXScale = 4;
    pages.scaling.m_abKeepLowest[SPEED] = 1;
    pages.scaling.m_abKeepHighest[DELTA] = 1;

    // Window values come straight from the pages, before anything is saved.
    const PaneWindowValues window = GetPaneWindowValues(pages.All());
    EXPECT_EQ(1, window.bAutoHide);
    EXPECT_EQ(15000, window.nTimeout);
    EXPECT_EQ(250, window.cxDisplay);
    EXPECT_EQ(150, window.cyDisplay);

    ApplyPaneValues(pages.All(), options, colors);
    // Fresh objects on the same store read what Apply saved, not the copies still in memory.
    CPaneOptions saved("Pane 1", store);
    CPaneColors savedColors("Pane 1", store);
    EXPECT_EQ(1, saved.m_bAutoHide);
    EXPECT_EQ(15000, saved.m_nAutoHideTimeout);
    EXPECT_EQ(250, saved.m_cxDisplay);
    EXPECT_EQ(150, saved.m_cyDisplay);
    EXPECT_EQ(4, saved.m_nXScale);
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(m == SPEED, saved.m_bKeepLowest[m]);
        EXPECT_EQ(m == DELTA, saved.m_bKeepHighest[m]);
    }
    EXPECT_EQ(1, saved.m_bDocked) << "the sheet keeps what it does not edit";
    // The dock side, also off the pages, survives the save unchanged.
    EXPECT_EQ(2, saved.m_nDockSide);
    ExpectSameColors(kOddColors, savedColors.m_colors);
}

} // namespace
