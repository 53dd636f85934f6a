// The options sheet opened by its two owners and driven as a user would:
// the pages and tabs of each context, the sheet's own buttons, what OK,
// Cancel, the keyboard and the close box leave in the pane or display, and
// the sheet's life with its owner's.
#include "tests/win/pane_fixture.h"

#include "vantry/options/options_sheet.h"
#include "vantry/res/resource.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Finds a control of a sheet or page by its ID. The result is null when the window has no such
// child.
HWND Item(const CWnd& wnd, int nID) {
    return ::GetDlgItem(wnd.m_hWnd, nID);
}

// Sends a click and then pumps, so the owner's handlers have run before the caller checks
// anything.
void Click(HWND hButton) {
    ::SendMessageA(hButton, BM_CLICK, 0, 0);
    PumpUntilIdle();
}

// A trackbar moved to nPos, with the notification its parent gets then.
void MoveTrackbar(const CWnd& page, int nID, int nPos) {
    HWND hTrack = Item(page, nID);
    ::SendMessageA(hTrack, TBM_SETPOS, TRUE, nPos);
    // Setting the position with TBM_SETPOS does not notify the page, so the scroll messages a drag
    // would end with are sent by hand. A vertical trackbar reports through WM_VSCROLL and a
    // horizontal one through WM_HSCROLL.
    const UINT message = (::GetWindowLongA(hTrack, GWL_STYLE) & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    ::SendMessageA(page.m_hWnd, message, MAKEWPARAM(TB_THUMBPOSITION, nPos), (LPARAM)hTrack);
    ::SendMessageA(page.m_hWnd, message, TB_ENDTRACK, (LPARAM)hTrack);
    PumpUntilIdle();
}

// A list selection changed by the user.
void SelectInList(const CWnd& page, int nID, int nIndex) {
    // CB_SETCURSEL does not notify the parent, so the page gets the CBN_SELCHANGE a user's pick
    // would send. The index is also the mode, since the lists hold the modes in order.
    HWND hList = Item(page, nID);
    ::SendMessageA(hList, CB_SETCURSEL, (WPARAM)nIndex, 0);
    ::SendMessageA(page.m_hWnd, WM_COMMAND, MAKEWPARAM(nID, CBN_SELCHANGE), (LPARAM)hList);
    PumpUntilIdle();
}

// Replaces the whole text at once instead of sending keystrokes, which is enough for pages that
// read their edits when stored.
void TypeText(const CWnd& page, int nID, const char* pszText) {
    ::SetWindowTextA(Item(page, nID), pszText);
    PumpUntilIdle();
}

void ShowTab(CPropertySheet& sheet, int nPage) {
    // Switches pages the way a tab click does. A page's window is created the first time it is
    // shown.
    sheet.SendMessage(PSM_SETCURSEL, (WPARAM)nPage, 0);
    PumpUntilIdle();
}

// The call's result is ignored, so a value that is missing or not a DWORD shows up only as a
// failed comparison in the test.
DWORD ReadDword(const std::string& strKey, const char* pszName) {
    DWORD dwValue = 0xDEADBEEF;
    DWORD cb = sizeof dwValue;
    ::RegGetValueA(HKEY_CURRENT_USER, strKey.c_str(), pszName, RRF_RT_REG_DWORD, nullptr, &dwValue,
                   &cb);
    return dwValue;
}

BOOL CALLBACK CountIfDialog(HWND hWnd, LPARAM lParam) {
    char szClass[16] = "";
    ::GetClassNameA(hWnd, szClass, sizeof szClass);
    // Property sheets and their pages are windows of the system dialog class. Returning TRUE keeps
    // the enumeration going to the last window.
    if (lstrcmpA(szClass, "#32770") == 0)
        ++*reinterpret_cast<int*>(lParam);
    return TRUE;
}

// The thread's top-level dialog windows, sheets among them.
int CountThreadDialogs() {
    int nCount = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), &CountIfDialog, reinterpret_cast<LPARAM>(&nCount));
    return nCount;
}

class OptionsSheetTest : public PaneTest {
public:
    // Its panes are never shown, and it looks at the keys the sheet writes.
    OptionsSheetTest() { m_bNoticeShown = false; }
    // Each test gets a pane with one graph display in it, and both the sheets opened here belong
    // to these two.
    void SetUp() override {
        PaneTest::SetUp();
        pPane = Pane(NewPane(m_strName));
        ASSERT_NE(nullptr, pPane);
        pDisplay = static_cast<CGraphDisplayWnd*>(NewGraph(pPane));
        ASSERT_NE(nullptr, pDisplay);
    }

    // Returns the owner's own pointer after pumping, so a sheet that failed to open or closed at
    // once shows up as null.
    COptionsSheet* OpenDisplaySheet() {
        pDisplay->OpenOptionsSheet();
        PumpUntilIdle();
        return pDisplay->m_pOptionsSheet;
    }
    COptionsSheet* OpenPaneSheet() {
        pPane->ShowOptions();
        PumpUntilIdle();
        return pPane->m_pOptionsSheet;
    }
    // A record's registry path under the fixture's key, for checks on what the pane sheet saves.
    std::string RecordKey(const char* pszRecord) const {
        return std::string(m_key.Path()) + "\\" + pszRecord;
    }

    CVantryWnd* pPane = nullptr;
    CGraphDisplayWnd* pDisplay = nullptr;
};

TEST_F(OptionsSheetTest, EachContextShowsItsPagesUnderItsCaption) {
    struct Case {
        const char* pszCaption;
        std::function<COptionsSheet*(OptionsSheetTest&)> open;
        SheetContext nContext;
        std::vector<CString> tabs;
    };
    // Each case gives the caption, how to open the sheet, the context the sheet should record and
    // its tab texts in order.
    const Case cases[] = {
        {"Vantry options",
         [](OptionsSheetTest& t) { return t.OpenPaneSheet(); },
         PANE,
         {"Autohide", "Display size", "Default display scaling", "Default display colors"}},
        {"Graph display options",
         [](OptionsSheetTest& t) { return t.OpenDisplaySheet(); },
         GRAPH_DISPLAY,
         {"Scaling", "Alarm marks", "Colors"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszCaption);
        COptionsSheet* pSheet = c.open(*this);
        ASSERT_NE(nullptr, pSheet);
        EXPECT_EQ(c.nContext, pSheet->m_nContext);
        EXPECT_EQ(CString(c.pszCaption), pSheet->GetWindowText());
        EXPECT_TRUE(pSheet->IsWindowVisible());
        // Both cases expect the pane's window as owner, because the display sits inside the pane.
        EXPECT_EQ(pPane->m_hWnd, ::GetWindow(*pSheet, GW_OWNER))
            << "a display's sheet is owned by the display's top-level window";
        EXPECT_TRUE(pSheet->GetExStyle() & WS_EX_TOOLWINDOW);
        EXPECT_EQ(c.tabs, TabTexts(*pSheet->GetTabControl()));
        EXPECT_EQ(0, pSheet->GetActiveIndex());
        // Each sheet is closed before the next case, so the second one opens fresh instead of
        // reactivating the first.
        pSheet->DestroyWindow();
        PumpUntilIdle();
    }
}

TEST_F(OptionsSheetTest, OwnButtonsSitBelowTheTabsRightAligned) {
    COptionsSheet* pSheet = OpenDisplaySheet();
    ASSERT_NE(nullptr, pSheet);
    const CRect rcTab = RectIn(*pSheet->GetTabControl(), *pSheet);
    const CRect rcCancel = RectIn(Item(*pSheet, IDCANCEL), *pSheet);
    const CRect rcOK = RectIn(Item(*pSheet, IDOK), *pSheet);
    // Cancel is 76 wide and 22 high, flush with the tab control's right edge and 6 below it. OK is
    // the same size, with an 8-pixel gap to its left: 160 - 84 = 76.
    EXPECT_EQ(CRect(rcTab.right - 76, rcTab.bottom + 6, rcTab.right, rcTab.bottom + 28), rcCancel);
    EXPECT_EQ(CRect(rcTab.right - 160, rcTab.bottom + 6, rcTab.right - 84, rcTab.bottom + 28),
              rcOK);
    CRect rcClient;
    pSheet->GetClientRect(&rcClient);
    // The client area ends 33 below the tab control plus a margin equal to the tab control's left
    // offset, so the buttons' bottom edge at 28 leaves 5 more.
    EXPECT_EQ(rcTab.bottom + rcTab.left + 33, rcClient.bottom) << "grown by 33 below the tabs";

    EXPECT_EQ(CString("&OK"), AfxGetWindowText(Item(*pSheet, IDOK)));
    EXPECT_EQ(CString("&Cancel"), AfxGetWindowText(Item(*pSheet, IDCANCEL)));
    EXPECT_EQ((LONG)BS_DEFPUSHBUTTON,
              ::GetWindowLongA(Item(*pSheet, IDOK), GWL_STYLE) & BS_TYPEMASK);
    // Both buttons must use the stock GUI font, compared as the raw handle that WM_GETFONT
    // returns.
    const LRESULT hGuiFont = (LRESULT)::GetStockObject(DEFAULT_GUI_FONT);
    for (int nID : {IDOK, IDCANCEL})
        EXPECT_EQ(hGuiFont, ::SendMessageA(Item(*pSheet, nID), WM_GETFONT, 0, 0)) << nID;
}

TEST_F(OptionsSheetTest, OpeningAgainActivatesTheOpenSheet) {
    // Each owner is opened twice in turn. Activating the pane in between makes the second open's
    // activation visible, and the window count shows no new sheet was made.
    for (auto open : {&OptionsSheetTest::OpenPaneSheet, &OptionsSheetTest::OpenDisplaySheet}) {
        COptionsSheet* pFirst = (this->*open)();
        ASSERT_NE(nullptr, pFirst);
        const int nWindows = CountThreadWindows();
        ::SetActiveWindow(*pPane);
        EXPECT_EQ(pFirst, (this->*open)());
        EXPECT_EQ(nWindows, CountThreadWindows());
        EXPECT_EQ(pFirst->m_hWnd, ::GetActiveWindow());
    }
}

// OK applies what the pages hold, from pages never shown too; every other
// way out applies nothing. Either way the owner's pointer is cleared.
TEST_F(OptionsSheetTest, OkAppliesWhileCancelEscapeAndCloseBoxDoNot) {
    struct Case {
        const char* pszName;
        std::function<void(COptionsSheet&)> close;
        bool bApplied;
    };
    // Each case gives a way out and whether the changes should reach the display.
    const Case cases[] = {
        {"OK button", [](COptionsSheet& s) { Click(Item(s, IDOK)); }, true},
        {"Enter in an edit",
         [](COptionsSheet& s) {
             DispatchKeyPress(Item(s.m_pageScaling, IDC_HIGHEST_MARK), VK_RETURN);
         },
         true},
        {"Cancel button", [](COptionsSheet& s) { Click(Item(s, IDCANCEL)); }, false},
        {"Escape",
         [](COptionsSheet& s) {
             DispatchKeyPress(Item(s.m_pageScaling, IDC_HIGHEST_MARK), VK_ESCAPE);
         },
         false},
        {"close box",
         [](COptionsSheet& s) {
             s.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
             PumpUntilIdle();
         },
         false},
    };
    // Each case starts from an x scale of 2 and a VALUE high alarm of 12.6. It changes the
    // trackbar to 4 and the never-shown alarm page's VALUE slot to "7", so 4 and 7.0 mean applied
    // and 2 and 12.6 mean not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        pDisplay->SetXScale(2);
        pDisplay->SetHighAlarm(VALUE, 12.6);
        COptionsSheet* pSheet = OpenDisplaySheet();
        ASSERT_NE(nullptr, pSheet);
        const HWND hSheet = pSheet->m_hWnd;
        MoveTrackbar(pSheet->m_pageScaling, IDC_XSCALE, 4);
        pSheet->m_pageAlarms.m_astrHighAlarm[VALUE] = "7";
        ::SetFocus(Item(pSheet->m_pageScaling, IDC_HIGHEST_MARK));
        // Focus was put in a scaling edit first, so Enter and Escape reach the sheet through that
        // edit the way a user's keys would.
        c.close(*pSheet);
        EXPECT_FALSE(::IsWindow(hSheet));
        EXPECT_EQ(nullptr, pDisplay->m_pOptionsSheet);
        EXPECT_EQ(c.bApplied ? 4 : 2, pDisplay->GetXScale());
        EXPECT_EQ(c.bApplied ? 7.0 : 12.6, pDisplay->GetHighAlarm(VALUE));
    }
    // A fresh sheet shows what the display holds now.
    pDisplay->SetXScale(9);
    // After the loop's closes, a new sheet must read the display's current 9 instead of anything
    // kept from earlier sheets.
    COptionsSheet* pSheet = OpenDisplaySheet();
    ASSERT_NE(nullptr, pSheet);
    EXPECT_EQ(9, (int)::SendMessageA(Item(pSheet->m_pageScaling, IDC_XSCALE), TBM_GETPOS, 0, 0));
}

TEST_F(OptionsSheetTest, ApplyNowCommandIsSwallowed) {
    COptionsSheet* pSheet = OpenDisplaySheet();
    ASSERT_NE(nullptr, pSheet);
    MoveTrackbar(pSheet->m_pageScaling, IDC_XSCALE, 5);
    // The command must neither close the sheet nor apply the trackbar's 5 to the display.
    pSheet->SendMessage(WM_COMMAND, ID_APPLY_NOW, 0);
    PumpUntilIdle();
    EXPECT_EQ(pSheet, pDisplay->m_pOptionsSheet);
    EXPECT_TRUE(::IsWindow(*pSheet));
    EXPECT_NE(5, pDisplay->GetXScale());
}

TEST_F(OptionsSheetTest, OkWithColorsTabActiveAppliesValuesThroughTextRounded) {
    // DELTA's manual top of 12.6 and SPEED's high alarm of 12.6 are only reached through pages
    // that are never shown before OK. The colour set here must come back unchanged.
    pDisplay->SetAutoScale(DELTA, FALSE);
    pDisplay->SetManualRange(DELTA, 1.0, 12.6);
    pDisplay->SetHighAlarm(SPEED, 12.6);
    pDisplay->SetAlarmFlags(SPEED, FALSE, TRUE);
    pDisplay->m_crGraph = RGB(1, 2, 3);
    COptionsSheet* pSheet = OpenDisplaySheet();
    ASSERT_NE(nullptr, pSheet);
    ShowTab(*pSheet, 2);
    ASSERT_EQ(&pSheet->m_pageColors, pSheet->GetActivePage());
    EXPECT_EQ(nullptr, pSheet->m_pageAlarms.m_hWnd) << "the alarm page was never shown";
    Click(Item(*pSheet, IDOK));
    ASSERT_EQ(nullptr, pDisplay->m_pOptionsSheet);
    EXPECT_FALSE(pDisplay->IsAutoScale(DELTA));
    // Both 12.6 values travel as page text, so each comes back as 13, and manual scaling and the
    // alarm flag still arrive.
    EXPECT_EQ(13.0, pDisplay->GetRangeHigh(DELTA)) << "0 digits: 12.6 went through \"13\"";
    EXPECT_EQ(13.0, pDisplay->GetHighAlarm(SPEED));
    EXPECT_TRUE(pDisplay->IsHighAlarmOn(SPEED));
    EXPECT_EQ(RGB(1, 2, 3), pDisplay->m_crGraph);
}

// "&Reset" changes the colour page only: the display keeps its own colours
// until OK, and Cancel leaves them as they were.
TEST_F(OptionsSheetTest, ResetReachesTheDisplayOnlyThroughOk) {
    // Seven distinct colours, so any field that Reset or OK changes by mistake shows up in the
    // field-by-field check.
    const DisplayColorSet own = {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4),
                                 RGB(5, 5, 5), RGB(6, 6, 6), RGB(7, 7, 7)};
    // Cancel runs first, so the OK pass starts from a display that Cancel left with its own
    // colours.
    for (int nButton : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(nButton == IDOK ? "OK" : "Cancel");
        pDisplay->SetColors(own);
        COptionsSheet* pSheet = OpenDisplaySheet();
        ASSERT_NE(nullptr, pSheet);
        ShowTab(*pSheet, 2);
        EXPECT_EQ(own.crGraph, pSheet->m_pageColors.m_crGraph) << "the display's own colours";
        Click(Item(pSheet->m_pageColors, IDC_COLOR_RESET));
        EXPECT_EQ(kDefaultDisplayColors.crHighlightBk,
                  pSheet->m_pageColors.m_crHighlightBackground);
        EXPECT_EQ(own.crHighlightBk, pDisplay->GetColors().crHighlightBk) << "nothing before OK";
        Click(Item(*pSheet, nButton));
        ASSERT_EQ(nullptr, pDisplay->m_pOptionsSheet);
        const DisplayColorSet expected = nButton == IDOK ? kDefaultDisplayColors : own;
        const DisplayColorSet now = pDisplay->GetColors();
        // kDisplayColorSetFields lists member pointers, so every field of the set is compared
        // without naming each one.
        for (auto field : kDisplayColorSetFields)
            EXPECT_EQ(expected.*field, now.*field);
    }
}

// Edits on the scaling and alarm pages are kept when the user goes on to
// another page before OK, not only those of the page active at OK.
TEST_F(OptionsSheetTest, EditsOnPagesLeftBeforeOkAreApplied) {
    COptionsSheet* pSheet = OpenDisplaySheet();
    ASSERT_NE(nullptr, pSheet);
    CWnd& scaling = pSheet->m_pageScaling;
    // The scaling page opens on the display's mode, VALUE here, so the manual radio and marks
    // belong to VALUE.
    Click(Item(scaling, IDC_SCALING_MANUAL));
    TypeText(scaling, IDC_LOWEST_MARK, "2");
    TypeText(scaling, IDC_HIGHEST_MARK, "40");
    ShowTab(*pSheet, 1);
    CWnd& alarms = pSheet->m_pageAlarms;
    Click(Item(alarms, IDC_LOW_ALARM_ON));
    TypeText(alarms, IDC_LOW_ALARM, "3");
    // Moving to the colours tab leaves neither edited page active at OK.
    ShowTab(*pSheet, 2);
    Click(Item(*pSheet, IDOK));
    ASSERT_EQ(nullptr, pDisplay->m_pOptionsSheet);
    EXPECT_FALSE(pDisplay->IsAutoScale(VALUE));
    EXPECT_EQ(2.0, pDisplay->GetRangeLow(VALUE));
    EXPECT_EQ(40.0, pDisplay->GetRangeHigh(VALUE));
    EXPECT_TRUE(pDisplay->IsLowAlarmOn(VALUE));
    EXPECT_EQ(3.0, pDisplay->GetLowAlarm(VALUE));
}

TEST_F(OptionsSheetTest, DeltaDisplayOpensWithDeltaSelectedOnBothPages) {
    pDisplay->SetMode(DELTA);
    COptionsSheet* pSheet = OpenDisplaySheet();
    ASSERT_NE(nullptr, pSheet);
    // The alarm page only gets a window once its tab has been shown, and its list is read through
    // that window.
    ShowTab(*pSheet, 1);
    for (auto [pPage, nID] : {std::pair<CWnd*, int>{&pSheet->m_pageScaling, IDC_SCALING_MODE},
                              {&pSheet->m_pageAlarms, IDC_ALARM_MODE}}) {
        HWND hList = Item(*pPage, nID);
        const int nSel = (int)::SendMessageA(hList, CB_GETCURSEL, 0, 0);
        char sz[16] = "";
        ::SendMessageA(hList, CB_GETLBTEXT, (WPARAM)nSel, (LPARAM)sz);
        EXPECT_STREQ("Delta", sz) << nID;
    }
}

// The pane's sheet saves both records even when nothing changed; existing
// displays take the new size but keep their colours.
TEST_F(OptionsSheetTest, PaneOkSavesBothRecordsAndResizesDisplaysOnly) {
    // Neither record exists beforehand, so every value read below was written by these OKs.
    ASSERT_FALSE(RegistryKeyExists(RecordKey("Default Options").c_str()));
    ASSERT_FALSE(RegistryKeyExists(RecordKey("Default Colors").c_str()));
    const COLORREF crGraph = pDisplay->m_crGraph;
    COptionsSheet* pSheet = OpenPaneSheet();
    ASSERT_NE(nullptr, pSheet);
    Click(Item(*pSheet, IDOK));
    ASSERT_EQ(nullptr, pPane->m_pOptionsSheet);
    // The first OK changes nothing and still writes the size, auto-hide and graph colour records.
    EXPECT_EQ(200u, ReadDword(RecordKey("Default Options"), "Display size X"));
    EXPECT_EQ(3000u, ReadDword(RecordKey("Default Options"), "Auto-hide timeout"));
    EXPECT_EQ(crGraph, ReadDword(RecordKey("Default Colors"), "Display Graph"));

    pSheet = OpenPaneSheet();
    ASSERT_NE(nullptr, pSheet);
    ShowTab(*pSheet, 1);
    MoveTrackbar(pSheet->m_pageDisplays, IDC_DISPLAY_WIDTH, 250);
    MoveTrackbar(pSheet->m_pageDisplays, IDC_DISPLAY_HEIGHT, 150);
    // The colour page's member is set directly, which changes only the default record, not the
    // existing display.
    pSheet->m_pageColors.m_crGraph = RGB(200, 0, 0);
    Click(Item(*pSheet, IDOK));
    SIZE size;
    pDisplay->GetDisplaySize(size);
    EXPECT_EQ(250, size.cx);
    EXPECT_EQ(150, size.cy);
    // The existing display takes the new size but keeps its graph colour, while the default record
    // gets the new one.
    EXPECT_EQ(crGraph, pDisplay->m_crGraph);
    EXPECT_EQ(250u, ReadDword(RecordKey("Default Options"), "Display size X"));
    EXPECT_EQ(150u, ReadDword(RecordKey("Default Options"), "Display size Y"));
    EXPECT_EQ((DWORD)RGB(200, 0, 0), ReadDword(RecordKey("Default Colors"), "Display Graph"));
}

TEST_F(OptionsSheetTest, PaneSheetLocksAutoScalingForEveryMode) {
    COptionsSheet* pSheet = OpenPaneSheet();
    ASSERT_NE(nullptr, pSheet);
    // Tab 2 of the pane's sheet is its default scaling page.
    ShowTab(*pSheet, 2);
    CWnd& scaling = pSheet->m_pageScaling;
    for (int nMode : {VALUE, DELTA, SPEED}) {
        SelectInList(scaling, IDC_SCALING_MODE, nMode);
        EXPECT_EQ(BST_CHECKED, ::SendMessageA(Item(scaling, IDC_SCALING_AUTO), BM_GETCHECK, 0, 0))
            << nMode;
        EXPECT_FALSE(::IsWindowEnabled(Item(scaling, IDC_SCALING_MANUAL))) << nMode;
    }
}

// The owner closes its open sheet as its own window goes; the sheet clears
// the owner's pointer first and no window is left behind.
TEST_F(OptionsSheetTest, DestroyingTheOwnerClosesItsSheet) {
    pDisplay->m_bAutoDelete = FALSE; // kept, to look at its pointer afterwards
    // The dialog count before opening is the baseline that both destructions must return to.
    const int nDialogs = CountThreadDialogs();
    COptionsSheet* pSheet = OpenDisplaySheet();
    ASSERT_NE(nullptr, pSheet);
    const HWND hSheet = pSheet->m_hWnd;
    // A second display is made before the first is destroyed, so the pane still has a display
    // whose sheet can be opened later.
    CGraphDisplayWnd* pSecond = static_cast<CGraphDisplayWnd*>(NewGraph(pPane));
    ASSERT_NE(nullptr, pSecond);

    // Destroying the display must close its sheet and clear its pointer before the C++ object,
    // kept by m_bAutoDelete, is deleted by hand.
    pDisplay->DestroyWindow();
    PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(hSheet));
    EXPECT_EQ(nullptr, pDisplay->m_pOptionsSheet);
    EXPECT_EQ(nDialogs, CountThreadDialogs());
    delete pDisplay;
    pDisplay = nullptr;

    // A pane going with its own sheet and a display's sheet open.
    ASSERT_NE(nullptr, OpenPaneSheet());
    // The display's sheet pointer is read with no pump in between, so it is set by the time
    // OpenOptionsSheet returns.
    pSecond->OpenOptionsSheet();
    const HWND hPaneSheet = pPane->m_pOptionsSheet->m_hWnd;
    const HWND hDisplaySheet = pSecond->m_pOptionsSheet->m_hWnd;
    // Destroying the pane must take down both its own sheet and the sheet of the display inside
    // it.
    pPane->DestroyWindow();
    PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(hPaneSheet));
    EXPECT_FALSE(::IsWindow(hDisplaySheet));
    EXPECT_EQ(nDialogs, CountThreadDialogs());
}

} // namespace
