// The scaling and alarm pages in a property sheet, driven as a user would:
// clicks, keys on the trackbar and the mode lists, typed text.
#include "tests/win/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx/property_sheet.h"
#include "vantry/display/graph_model.h"
#include "vantry/options/options_alarm_marks.h"
#include "vantry/options/options_display_options.h"
#include "vantry/pane/pane_colors.h"
#include "vantry/pane/pane_options.h"
#include "vantry/res/resource.h"

namespace {

// Overrides the model's repaint request with an empty body, so the model's setters and the pages
// can run without a window to repaint.
class TestGraph : public CGraphModel {
protected:
    void RequestRepaint() override {}
};

// A display in DELTA mode whose modes hold different settings: VALUE
// scales manually from 1 to 9, the others automatically.
void SetUpGraph(TestGraph& graph, int nXScale) {
    // The graph is left showing DELTA, so both pages open on the second entry of their mode lists.
    graph.SetMode(DELTA);
    graph.SetXScale(nXScale);
    graph.m_nXScale = nXScale; // also what the setter refuses, as stored values may be
    graph.SetAutoScale(VALUE, FALSE);
    graph.SetManualRange(VALUE, 1.0, 9.0);
    // DELTA keeps its lowest mark but not its highest, which the scaling page shows as the checked
    // and unchecked keep boxes.
    graph.SetKeepMarks(DELTA, TRUE, FALSE);
    // Mode m gets a low alarm of 10m+1 and a high alarm of 10m+5. With VALUE, DELTA and SPEED at
    // list positions 0, 1 and 2, DELTA gets 11 and 15 and SPEED gets 21, the texts the alarm tests
    // read back.
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m) {
        graph.SetLowAlarm(m, 10.0 * m + 1);
        graph.SetHighAlarm(m, 10.0 * m + 5);
    }
    // Flags are set only for DELTA, with its low alarm off and its high alarm on. SPEED keeps
    // whatever the model starts with, which the alarm tests see as both edits greyed.
    graph.SetAlarmFlags(DELTA, FALSE, TRUE);
}

// Reads a control's text through CString and copies it into a std::string, so gtest can compare it
// with literals.
std::string TextOf(HWND hWnd) {
    return (const char*)AfxGetWindowText(hWnd);
}

class ScalingPagesTest : public ::testing::Test {
protected:
    // A visible popup that owns the sheet, so every test's sheet has a live parent window.
    void SetUp() override {
        ASSERT_TRUE(m_host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP | WS_VISIBLE, 0, 0,
                                    100, 100, nullptr, nullptr));
    }
    // Destroys the sheet before its owner, then pumps so messages queued by either destruction are
    // handled before the next test starts.
    void TearDown() override {
        m_sheet.DestroyWindow();
        m_host.DestroyWindow();
        PumpUntilIdle();
    }

    // Bundles the fixture's page members in the form that LoadDisplayValues, LoadPaneValues and
    // ApplyDisplayValues take. Loading fills the pages from a model, and applying reads them back
    // into one.
    OptionsPageValues Values() { return {m_autoHide, m_displays, m_colors, m_scaling, m_alarms}; }
    // The default of 2 makes the x scale text open as "1/2".
    void LoadDisplay(int nXScale = 2) {
        SetUpGraph(m_graph, nXScale);
        LoadDisplayValues(m_graph, kDefaultDisplayColors, Values());
    }
    // Loads pane defaults instead of a display. Only SPEED is told to keep its highest mark, so
    // the pane test expects that box checked for SPEED alone.
    void LoadPane() {
        CPaneOptions options(nullptr);
        CPaneColors colors(nullptr);
        options.m_bKeepHighest[SPEED] = 1;
        LoadPaneValues({1, 3000, 200, 100}, options, colors, Values());
    }
    // The sheet with the scaling page first, then the alarm page.
    void Open() {
        m_sheet.AddPage(&m_scaling);
        m_sheet.AddPage(&m_alarms);
        // Only the first page gets a window when the sheet is created, so only m_scaling is
        // checked here. m_alarms gets its window when ShowAlarms makes it active.
        ASSERT_TRUE(m_sheet.Create(&m_host, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE));
        PumpUntilIdle();
        ASSERT_NE(m_scaling.GetSafeHwnd(), nullptr);
    }
    void ShowAlarms() {
        // Index 1 is the alarm page because Open adds it second.
        ASSERT_TRUE(m_sheet.SetActivePage(1));
        PumpUntilIdle();
        ASSERT_NE(m_alarms.GetSafeHwnd(), nullptr);
    }

    HWND Scaling(int nID) const { return ::GetDlgItem(m_scaling.m_hWnd, nID); }
    HWND Alarms(int nID) const { return ::GetDlgItem(m_alarms.m_hWnd, nID); }

    // BM_CLICK acts like a mouse click, and the pump lets the page handle the notification it
    // causes before the test reads anything back.
    static void Click(HWND hButton) {
        ::SendMessageA(hButton, BM_CLICK, 0, 0);
        PumpUntilIdle();
    }
    // The key pair goes straight to the control without moving the focus, and the control answers
    // it as it would a real key.
    static void Key(HWND hWnd, UINT nKey) {
        ::SendMessageA(hWnd, WM_KEYDOWN, nKey, 0);
        ::SendMessageA(hWnd, WM_KEYUP, nKey, 0);
        PumpUntilIdle();
    }
    // Selecting all first makes the typed characters replace the old text instead of adding to it.
    // Each character goes in as WM_CHAR, so the edit changes its text the way typing does.
    static void Type(HWND hEdit, const char* pszText) {
        ::SendMessageA(hEdit, EM_SETSEL, 0, -1);
        for (const char* p = pszText; *p; ++p)
            ::SendMessageA(hEdit, WM_CHAR, (WPARAM)(unsigned char)*p, 0);
        PumpUntilIdle();
    }
    // Picks a mode in a list with the keyboard, one step at a time.
    static void PickMode(HWND hList, int nMode) {
        // Each arrow key moves the selection one entry, so the page sees every mode passed on the
        // way, not just the last one.
        while ((int)::SendMessageA(hList, CB_GETCURSEL, 0, 0) < nMode)
            Key(hList, VK_DOWN);
        while ((int)::SendMessageA(hList, CB_GETCURSEL, 0, 0) > nMode)
            Key(hList, VK_UP);
    }
    static std::string Selected(HWND hList) {
        const int i = (int)::SendMessageA(hList, CB_GETCURSEL, 0, 0);
        char sz[32] = "";
        // Nothing is copied when there is no selection (index -1) or the entry would not fit in
        // the 32-byte buffer, so the result is then an empty string.
        if (i >= 0 && ::SendMessageA(hList, CB_GETLBTEXTLEN, i, 0) < (LRESULT)sizeof sz)
            ::SendMessageA(hList, CB_GETLBTEXT, i, (LPARAM)sz);
        return sz;
    }
    static bool Checked(HWND hButton) {
        // An indeterminate box counts as unchecked.
        return ::SendMessageA(hButton, BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    static bool Enabled(HWND hWnd) { return ::IsWindowEnabled(hWnd) != FALSE; }

    CWnd m_host;
    TestGraph m_graph;
    AutoHideValues m_autoHide;
    DisplaySizeValues m_displays;
    DisplayColorValues m_colors;
    COptionsDisplayOptions m_scaling;
    COptionsAlarmMarks m_alarms;
    CPropertySheet m_sheet{"Graph display options"};
};

// After DELTA's alarm flags, only the high box is checked, and the edits show 15 and 11 from
// SetUpGraph's 10m+5 and 10m+1 with m = 1.
TEST_F(ScalingPagesTest, ADeltaDisplayOpensWithDeltaOnBothPages) {
    LoadDisplay();
    Open();
    ShowAlarms();
    for (HWND hList : {Scaling(IDC_SCALING_MODE), Alarms(IDC_ALARM_MODE)}) {
        std::vector<std::string> items;
        for (int i = 0; i < (int)::SendMessageA(hList, CB_GETCOUNT, 0, 0); ++i) {
            char sz[16] = "";
            ::SendMessageA(hList, CB_GETLBTEXT, i, (LPARAM)sz);
            items.push_back(sz);
        }
        EXPECT_EQ((std::vector<std::string>{"Value", "Delta", "Speed"}), items);
        EXPECT_EQ("Delta", Selected(hList));
    }
    // DELTA was loaded with automatic scaling, since only VALUE was set manual. Its keep boxes
    // match SetUpGraph's call for DELTA.
    EXPECT_TRUE(Checked(Scaling(IDC_SCALING_AUTO)));
    EXPECT_FALSE(Checked(Scaling(IDC_SCALING_MANUAL)));
    EXPECT_TRUE(Checked(Scaling(IDC_KEEP_LOWEST)));
    EXPECT_FALSE(Checked(Scaling(IDC_KEEP_HIGHEST)));
    EXPECT_EQ("0", TextOf(Scaling(IDC_LOWEST_MARK)));
    EXPECT_TRUE(Checked(Alarms(IDC_HIGH_ALARM_ON)));
    EXPECT_FALSE(Checked(Alarms(IDC_LOW_ALARM_ON)));
    EXPECT_EQ("15", TextOf(Alarms(IDC_HIGH_ALARM)));
    EXPECT_EQ("11", TextOf(Alarms(IDC_LOW_ALARM)));
}

TEST_F(ScalingPagesTest, ManualScalingGreysTheKeepMarkBoxesAndEnablesTheMarkEdits) {
    LoadDisplay();
    Open();
    const HWND hKeep[] = {Scaling(IDC_KEEP_LOWEST), Scaling(IDC_KEEP_HIGHEST)};
    const HWND hMarks[] = {Scaling(IDC_LOWEST_MARK), Scaling(IDC_HIGHEST_MARK)};
    struct Step {
        int nRadio;
        bool bAuto;
    };
    // Going manual, then automatic, then manual again checks both directions of the greying and
    // that it recovers after a round trip.
    for (const Step& step : {Step{IDC_SCALING_MANUAL, false}, Step{IDC_SCALING_AUTO, true},
                             Step{IDC_SCALING_MANUAL, false}}) {
        Click(Scaling(step.nRadio));
        for (HWND hWnd : hKeep)
            EXPECT_EQ(step.bAuto, Enabled(hWnd)) << step.nRadio;
        for (HWND hWnd : hMarks)
            EXPECT_EQ(!step.bAuto, Enabled(hWnd)) << step.nRadio;
    }
    // VALUE opens manual: the state follows the shown mode.
    PickMode(Scaling(IDC_SCALING_MODE), VALUE);
    // The radio clicks above changed DELTA, the mode then shown. SPEED was loaded automatic, so
    // showing it makes the keep boxes usable and the mark edits greyed.
    PickMode(Scaling(IDC_SCALING_MODE), SPEED);
    EXPECT_TRUE(Checked(Scaling(IDC_SCALING_AUTO)));
    EXPECT_TRUE(Enabled(hKeep[0]));
    EXPECT_FALSE(Enabled(hMarks[0]));
    // VALUE was loaded manual, so coming back to it flips both groups again. This shows the radios
    // are read per mode, not carried over from SPEED.
    PickMode(Scaling(IDC_SCALING_MODE), VALUE);
    EXPECT_TRUE(Checked(Scaling(IDC_SCALING_MANUAL)));
    EXPECT_FALSE(Enabled(hKeep[0]));
    EXPECT_TRUE(Enabled(hMarks[0]));
}

TEST_F(ScalingPagesTest, TheXScaleTextFollowsTheTrackbarWhicheverModeIsShown) {
    LoadDisplay(2);
    Open();
    const HWND hTrack = Scaling(IDC_XSCALE);
    EXPECT_EQ("1/2", TextOf(Scaling(IDC_XSCALE_TEXT)));
    // Each right arrow moves the trackbar one step, so two presses take it from 2 through 3 to 4.
    Key(hTrack, VK_RIGHT);
    Key(hTrack, VK_RIGHT);
    EXPECT_EQ(4, (int)::SendMessageA(hTrack, TBM_GETPOS, 0, 0));
    EXPECT_EQ("1/4", TextOf(Scaling(IDC_XSCALE_TEXT)));
    // The x scale is one setting across modes, so changing the shown mode leaves both the trackbar
    // and its text at 4.
    PickMode(Scaling(IDC_SCALING_MODE), SPEED);
    EXPECT_EQ("1/4", TextOf(Scaling(IDC_XSCALE_TEXT)));
    EXPECT_EQ(4, (int)::SendMessageA(hTrack, TBM_GETPOS, 0, 0));
    // End jumps to the top of the range, which the range cases below show to be 10.
    Key(hTrack, VK_END);
    EXPECT_EQ("1/10", TextOf(Scaling(IDC_XSCALE_TEXT)));
    // The member only changes when StoreShownMode copies the shown controls into it; moving the
    // trackbar alone does not.
    m_scaling.StoreShownMode();
    EXPECT_EQ(10, m_scaling.m_nXScale);
}

// nLoaded is what the graph holds, and nShown is what the trackbar, its text, the page member and
// the applied graph must all hold afterwards.
struct XScaleCase {
    int nLoaded;
    int nShown;
};

class XScaleRangeTest : public ScalingPagesTest,
                        public ::testing::WithParamInterface<XScaleCase> {};

TEST_P(XScaleRangeTest, ALoadedXScaleIsShownAndReadBackWithinTheTrackbarsRange) {
    const XScaleCase c = GetParam();
    LoadDisplay(c.nLoaded);
    Open();
    CString strExpected;
    // Builds the expected text in the page's "1/n" form, for example "1/10" when nShown is 10.
    strExpected.Format("1/%i", c.nShown);
    EXPECT_EQ((const char*)strExpected, TextOf(Scaling(IDC_XSCALE_TEXT)));
    EXPECT_EQ(c.nShown, (int)::SendMessageA(Scaling(IDC_XSCALE), TBM_GETPOS, 0, 0));
    EXPECT_EQ(c.nShown, m_scaling.m_nXScale);
    // The clamped value, not the loaded one, is what applying hands back to the graph.
    ApplyDisplayValues(Values(), m_graph);
    EXPECT_EQ(c.nShown, m_graph.GetXScale());
}

// 0 and -3 go up to 1, 40 and 1000 come down to 10, and 7 is inside the range and stays 7.
INSTANTIATE_TEST_SUITE_P(Loaded, XScaleRangeTest,
                         ::testing::Values(XScaleCase{0, 1}, XScaleCase{-3, 1}, XScaleCase{40, 10},
                                           XScaleCase{1000, 10}, XScaleCase{7, 7}));

TEST_F(ScalingPagesTest, SwitchingModesAndBackRestoresTheTypedMarks) {
    LoadDisplay();
    Open();
    const HWND hList = Scaling(IDC_SCALING_MODE);
    PickMode(hList, VALUE);
    // VALUE's marks come from the manual range 1 to 9 that SetUpGraph set.
    EXPECT_EQ("1", TextOf(Scaling(IDC_LOWEST_MARK)));
    EXPECT_EQ("9", TextOf(Scaling(IDC_HIGHEST_MARK)));
    // A negative decimal and a non-number are both kept as text per mode, with no check while the
    // user types.
    Type(Scaling(IDC_LOWEST_MARK), "-2.5");
    Type(Scaling(IDC_HIGHEST_MARK), "abc");

    PickMode(hList, DELTA);
    EXPECT_EQ("0", TextOf(Scaling(IDC_LOWEST_MARK)));
    EXPECT_TRUE(Checked(Scaling(IDC_SCALING_AUTO)));
    // The keep box is changed while DELTA is shown, so only DELTA's entry should change.
    Click(Scaling(IDC_KEEP_HIGHEST));

    PickMode(hList, VALUE);
    EXPECT_EQ("-2.5", TextOf(Scaling(IDC_LOWEST_MARK)));
    EXPECT_EQ("abc", TextOf(Scaling(IDC_HIGHEST_MARK)));
    EXPECT_TRUE(Checked(Scaling(IDC_SCALING_MANUAL)));
    // Switching modes already stored VALUE's typed text in its slot, and DELTA's slot kept its
    // loaded "0".
    EXPECT_STREQ("-2.5", m_scaling.m_astrLowest[VALUE]);
    EXPECT_STREQ("0", m_scaling.m_astrLowest[DELTA]);
    EXPECT_TRUE(m_scaling.m_abKeepHighest[DELTA]);
    EXPECT_FALSE(m_scaling.m_abKeepHighest[VALUE]);

    // OK gives the typed marks to the display: "abc" is 0, below -2.5.
    Type(Scaling(IDC_HIGHEST_MARK), "3");
    // The "3" exists only in the control until this call copies the shown mode into the per-mode
    // members that ApplyDisplayValues reads.
    m_scaling.StoreShownMode();
    ApplyDisplayValues(Values(), m_graph);
    EXPECT_EQ(-2.5, m_graph.GetRangeLow(VALUE));
    EXPECT_EQ(3.0, m_graph.GetRangeHigh(VALUE));
    EXPECT_TRUE(m_graph.GetKeepHighest(DELTA));
}

// Every mode is walked, and the walk ends on VALUE again, so both the first showing of a mode and
// a return to it are checked.
TEST_F(ScalingPagesTest, InAPaneTheRadiosAreGreyedWithAutoScalingForEveryMode) {
    LoadPane();
    Open();
    const HWND hList = Scaling(IDC_SCALING_MODE);
    EXPECT_EQ("Value", Selected(hList));
    for (int m : {VALUE, DELTA, SPEED, VALUE}) {
        SCOPED_TRACE(m);
        PickMode(hList, m);
        EXPECT_TRUE(Checked(Scaling(IDC_SCALING_AUTO)));
        EXPECT_FALSE(Enabled(Scaling(IDC_SCALING_AUTO)));
        EXPECT_FALSE(Enabled(Scaling(IDC_SCALING_MANUAL)));
        EXPECT_TRUE(Enabled(Scaling(IDC_KEEP_LOWEST)));
        EXPECT_FALSE(Enabled(Scaling(IDC_LOWEST_MARK)));
        // Only SPEED was loaded with its highest mark kept, so the box follows the mode.
        EXPECT_EQ(m == SPEED, Checked(Scaling(IDC_KEEP_HIGHEST)));
    }
    // The keep-mark boxes work per mode.
    PickMode(hList, DELTA);
    // The click lands on DELTA's keep-lowest box, and returning to VALUE must show VALUE's own
    // unchanged state.
    Click(Scaling(IDC_KEEP_LOWEST));
    PickMode(hList, VALUE);
    EXPECT_FALSE(Checked(Scaling(IDC_KEEP_LOWEST)));
    EXPECT_TRUE(m_scaling.m_abKeepLowest[DELTA]);
    EXPECT_FALSE(m_scaling.m_abKeepLowest[VALUE]);
}

TEST_F(ScalingPagesTest, AnAlarmEditIsUsableWhileItsMarkIsOnAndKeepsItsText) {
    LoadDisplay();
    Open();
    ShowAlarms();
    const HWND hHigh = Alarms(IDC_HIGH_ALARM), hLow = Alarms(IDC_LOW_ALARM);
    // DELTA was loaded with its high alarm on and its low alarm off, so only the high edit starts
    // usable.
    EXPECT_TRUE(Enabled(hHigh));
    EXPECT_FALSE(Enabled(hLow));
    Click(Alarms(IDC_HIGH_ALARM_ON));
    EXPECT_FALSE(Enabled(hHigh));
    // Greying the edit leaves its text in place, so turning the mark back on shows the same value.
    EXPECT_EQ("15", TextOf(hHigh));
    Click(Alarms(IDC_LOW_ALARM_ON));
    EXPECT_TRUE(Enabled(hLow));
    EXPECT_FALSE(Enabled(hHigh));
    // Another mode shows its own marks' states.
    PickMode(Alarms(IDC_ALARM_MODE), SPEED);
    // SetUpGraph set flags only for DELTA, so SPEED shows both edits greyed even after DELTA's
    // boxes were changed.
    EXPECT_FALSE(Enabled(hLow));
    EXPECT_FALSE(Enabled(hHigh));
}

TEST_F(ScalingPagesTest, AnAlarmTypedBeforeSwitchingModesIsApplied) {
    LoadDisplay();
    Open();
    ShowAlarms();
    PickMode(Alarms(IDC_ALARM_MODE), VALUE);
    Click(Alarms(IDC_LOW_ALARM_ON));
    Type(Alarms(IDC_LOW_ALARM), "7.5");
    PickMode(Alarms(IDC_ALARM_MODE), SPEED);
    // SPEED's low alarm text is 10*2+1 = 21 from SetUpGraph, shown after VALUE's typed 7.5 was put
    // away by the mode switch.
    EXPECT_EQ("21", TextOf(Alarms(IDC_LOW_ALARM)));
    // The alarm page is still showing SPEED, so this call stores SPEED's controls. VALUE's edit
    // was already stored when the mode changed.
    m_alarms.StoreShownMode();
    ApplyDisplayValues(Values(), m_graph);
    EXPECT_EQ(7.5, m_graph.GetLowAlarm(VALUE));
    EXPECT_TRUE(m_graph.IsLowAlarmOn(VALUE));
    EXPECT_EQ(21.0, m_graph.GetLowAlarm(SPEED));
}

TEST_F(ScalingPagesTest, APageLeftForAnotherStillStoresWhatItShows) {
    LoadDisplay();
    Open();
    // Not shown yet: nothing to store, and the loaded values stay.
    m_alarms.m_strHighAlarm = "not shown";
    // The alarm page has no window yet, so this call ignores m_strHighAlarm and DELTA keeps the
    // loaded 15.
    m_alarms.StoreShownMode();
    EXPECT_STREQ("15", m_alarms.m_astrHighAlarm[DELTA]);

    ShowAlarms();
    Type(Alarms(IDC_HIGH_ALARM), "99");
    // Going back to the scaling page leaves the alarm page's window in place, so its typed 99 is
    // still there to store.
    ASSERT_TRUE(m_sheet.SetActivePage(0));
    PumpUntilIdle();
    Type(Scaling(IDC_LOWEST_MARK), "4");
    m_alarms.StoreShownMode();
    m_scaling.StoreShownMode();
    EXPECT_STREQ("99", m_alarms.m_astrHighAlarm[DELTA]);
    EXPECT_STREQ("4", m_scaling.m_astrLowest[DELTA]);
}

} // namespace
