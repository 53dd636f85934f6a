// Property sheets of the class library on the common controls' sheet:
// routing of the sheet and its pages, exchange on activation and leaving,
// the modeless layout, keyboard use, and the control wrappers pages use.
#include "tests/win/harness.h"
#include "tests/win/test_resource.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Records what the sheet asks of it, so tests see the order of events.
class CFirstPage : public CPropertyPage {
public:
    // The page is built from its dialog template, whose caption gives the tab the text "First".
    CFirstPage() : CPropertyPage(IDD_TEST_PAGE_FIRST) {}

    // Upper bound for the number's validation; the refused-exchange test lowers it to 10.
    int m_nNumber = 0;
    int m_nMax = 100;
    CString m_strName;
    int m_nCombo = 0;
    int m_nSlider = 0;
    CSliderCtrl m_slider;
    CComboBox m_combo;
    // Names of the page's calls in the order they came, compared whole by the tests.
    std::vector<std::string> events;
    // The scroll code and scroll-bar window of each WM_HSCROLL that reached the map.
    std::vector<std::pair<UINT, CWnd*>> scrolls;

    HWND Item(int nID) const { return ::GetDlgItem(m_hWnd, nID); }

    // The slider's maximum of 10 covers the positions 4 and 9 that the tests set and read back.
    BOOL OnInitDialog() override {
        events.push_back("init");
        // Filled before the exchange, which selects in them.
        for (const char* psz : {"Value", "Delta", "Speed"})
            ::SendMessageA(Item(IDC_COMBO), CB_ADDSTRING, 0, (LPARAM)psz);
        ::SendMessageA(Item(IDC_SLIDER), TBM_SETRANGEMAX, FALSE, 10);
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnSetActive() override {
        events.push_back("set-active");
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override {
        events.push_back("kill-active");
        return CPropertyPage::OnKillActive();
    }
    // OnOK and OnCancel only record; they do not call the base versions.
    void OnOK() override { events.push_back("ok"); }
    void OnCancel() override { events.push_back("cancel"); }

protected:
    // The controls are attached before the other exchanges, so m_combo and m_slider are usable
    // from the first exchange on. The range check follows its own DDX_Text, as validation must
    // come right after the exchange of its field.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_SLIDER, m_slider);
        DDX_Control(pDX, IDC_COMBO, m_combo);
        DDX_Text(pDX, IDC_NUMBER, m_nNumber);
        DDV_MinMaxInt(pDX, m_nNumber, 0, m_nMax);
        DDX_Text(pDX, IDC_NAME, m_strName);
        DDX_CBIndex(pDX, IDC_COMBO, m_nCombo);
        DDX_Slider(pDX, IDC_SLIDER, m_nSlider);
    }
    // The test checks that pScrollBar is the page's own m_slider, the attached wrapper.
    afx_msg void OnHScroll(UINT nSBCode, UINT, CWnd* pScrollBar) {
        scrolls.emplace_back(nSBCode, pScrollBar);
    }
    afx_msg void OnComboChanged() {
        events.push_back("combo " + std::to_string(m_combo.GetCurSel()));
    }
    afx_msg void OnButton() { events.push_back("button"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFirstPage, CPropertyPage)
ON_WM_HSCROLL()
ON_CBN_SELCHANGE(IDC_COMBO, OnComboChanged)
ON_BN_CLICKED(IDC_OWNER_BUTTON, OnButton)
END_MESSAGE_MAP()

// Its tab caption comes from a string resource, not from its template.
class CSecondPage : public CPropertyPage {
public:
    // The second argument is a string resource that becomes the tab caption in place of the
    // template's; the tab reads "Second".
    CSecondPage() : CPropertyPage(IDD_TEST_PAGE_SECOND, IDS_TEST_PAGE_TITLE) {}

    int m_nCheck = 0;
    int m_nResets = 0;

    // Counts cancels: one after Escape or the close box, none after Enter.
    void OnReset() override { ++m_nResets; }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Check(pDX, IDC_CHECK, m_nCheck); }
};

class PropertySheetTest : public ::testing::Test {
protected:
    // Pages are added before the window exists, so Create builds tabs for both.
    void SetUp() override {
        InitCommonControls();
        sheet.AddPage(&first);
        sheet.AddPage(&second);
    }
    void TearDown() override {
        sheet.DestroyWindow();
        PumpUntilIdle();
    }
    // With no parent and popup style, Create makes a modeless sheet. On failure it is neither
    // shown nor pumped.
    BOOL CreateShown() {
        if (!sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW))
            return FALSE;
        sheet.ShowWindow(SW_SHOW);
        PumpUntilIdle();
        return TRUE;
    }
    // The current page is asked of the common control itself, not of the class's bookkeeping.
    HWND CurrentPage() { return (HWND)sheet.SendMessage(PSM_GETCURRENTPAGEHWND); }

    // Records the message boxes the code shows instead of showing them; the refused-exchange test
    // reads them.
    FakeDialogBoxes boxes;
    CPropertySheet sheet{"Sheet"};
    CFirstPage first;
    CSecondPage second;
};

TEST_F(PropertySheetTest, ModelessSheetRoutesItsWindowsAndEndsBelowItsTabs) {
    ASSERT_TRUE(CreateShown());
    EXPECT_EQ(&sheet, CWnd::FromHandlePermanent(sheet.m_hWnd));
    EXPECT_EQ(first.m_hWnd, CurrentPage());
    EXPECT_EQ(&first, CWnd::FromHandlePermanent(first.m_hWnd));
    // Only the start page exists after Create; the second is created on first activation.
    EXPECT_EQ(nullptr, second.m_hWnd) << "a page is created when first shown";
    EXPECT_EQ(0, sheet.GetActiveIndex());
    EXPECT_EQ(&first, sheet.GetActivePage());

    // WS_CHILD is in the mask, so this also proves the sheet is not a child window.
    EXPECT_EQ(WS_POPUP | WS_CAPTION | WS_SYSMENU,
              sheet.GetStyle() & (WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CHILD));
    EXPECT_TRUE(sheet.GetExStyle() & WS_EX_TOOLWINDOW);
    EXPECT_EQ(CString("Sheet"), sheet.GetWindowText());

    CWnd* pTab = sheet.GetTabControl();
    ASSERT_NE(nullptr, pTab);
    EXPECT_EQ((HWND)sheet.SendMessage(PSM_GETTABCONTROL), pTab->m_hWnd);
    EXPECT_EQ((std::vector<CString>{"First", "Second"}), TabTexts(*pTab))
        << "the second from a string resource, not the template";

    // The modeless sheet has none of the standard buttons.
    for (int nID : {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP})
        EXPECT_EQ(nullptr, ::GetDlgItem(sheet, nID)) << "standard button " << nID;
    RECT rcTab = RectIn(*pTab, sheet);
    RECT rcClient;
    sheet.GetClientRect(&rcClient);
    // The gap below the tabs equals their left offset; for example, tabs at left 7 ending at 180
    // need a client height of 187.
    EXPECT_EQ(rcTab.bottom + rcTab.left, rcClient.bottom) << "margin below the tabs as beside";
}

TEST_F(PropertySheetTest, PagesExchangeAtInitOnLeavingAndOnReturning) {
    first.m_nNumber = 7;
    first.m_strName = "router";
    first.m_nCombo = 2;
    first.m_nSlider = 4;
    second.m_nCheck = 1;
    ASSERT_TRUE(CreateShown());
    // The initial exchange put the members into the controls.
    EXPECT_EQ(CString("7"), AfxGetWindowText(first.Item(IDC_NUMBER)));
    EXPECT_EQ(CString("router"), AfxGetWindowText(first.Item(IDC_NAME)));
    EXPECT_EQ(2, first.m_combo.GetCurSel());
    EXPECT_EQ(4, first.m_slider.GetPos());

    ::SetWindowTextA(first.Item(IDC_NAME), "typed");
    first.m_slider.SetPos(9);
    // Leaving the page runs its exchange, so typed text and the moved slider reach the members.
    ASSERT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(1, sheet.GetActiveIndex());
    EXPECT_EQ(&second, sheet.GetActivePage());
    EXPECT_EQ(CString("typed"), first.m_strName);
    EXPECT_EQ(9, first.m_nSlider);
    EXPECT_EQ(BST_CHECKED, ::SendMessageA(::GetDlgItem(second, IDC_CHECK), BM_GETCHECK, 0, 0));

    // What code put into the members meanwhile shows on returning.
    first.m_strName = "from code";
    ASSERT_TRUE(sheet.SetActivePage(0));
    EXPECT_EQ(CString("from code"), AfxGetWindowText(first.Item(IDC_NAME)));
    // Returning runs set-active again but not init, since the page window is kept.
    EXPECT_EQ((std::vector<std::string>{"init", "set-active", "kill-active", "set-active"}),
              first.events);
}

// 99 exceeds the bound of 10, so the leaving exchange fails. The sheet stays on page 0, one
// message box names the range, and the second page is never created.
TEST_F(PropertySheetTest, RefusedExchangeKeepsThePageAndTellsTheUser) {
    first.m_nMax = 10;
    ASSERT_TRUE(CreateShown());
    ::SetWindowTextA(first.Item(IDC_NUMBER), "99");
    sheet.SetActivePage(1);
    EXPECT_EQ(0, sheet.GetActiveIndex());
    EXPECT_EQ(first.m_hWnd, CurrentPage());
    ASSERT_EQ(1u, boxes.messageBoxCalls.size());
    EXPECT_EQ(CString("Please enter an integer between 0 and 10."),
              boxes.messageBoxCalls[0].strText);
    EXPECT_EQ(nullptr, second.m_hWnd);
}

TEST_F(PropertySheetTest, PageMessageMapsGetTheirControlsNotifications) {
    ASSERT_TRUE(CreateShown());
    // The position is set before the notifications are sent by hand.
    first.m_slider.SetPos(3);
    ::SendMessageA(first, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 3),
                   (LPARAM)first.m_slider.m_hWnd);
    ::SendMessageA(first, WM_HSCROLL, TB_ENDTRACK, (LPARAM)first.m_slider.m_hWnd);
    ASSERT_EQ(2u, first.scrolls.size());
    EXPECT_EQ((UINT)TB_THUMBPOSITION, first.scrolls[0].first);
    EXPECT_EQ(&first.m_slider, first.scrolls[0].second);
    EXPECT_EQ((UINT)TB_ENDTRACK, first.scrolls[1].first);

    // Setting the selection from code sends no CBN_SELCHANGE, so the command is sent explicitly.
    // The handler then reads selection 1.
    first.m_combo.SetCurSel(1);
    ::SendMessageA(first, WM_COMMAND, MAKEWPARAM(IDC_COMBO, CBN_SELCHANGE),
                   (LPARAM)first.m_combo.m_hWnd);
    ::SendMessageA(first.Item(IDC_OWNER_BUTTON), BM_CLICK, 0, 0);
    // BM_CLICK makes the button notify the page, which records "button" after the combo's event.
    EXPECT_EQ((std::vector<std::string>{"init", "set-active", "combo 1", "button"}), first.events);
}

TEST_F(PropertySheetTest, KeyboardMovesBetweenControlsAndPages) {
    ASSERT_TRUE(CreateShown());
    ::SetFocus(first.Item(IDC_NUMBER));
    // Tab moves focus to the next control and is not typed into the number field.
    DispatchKeyPress(first.Item(IDC_NUMBER), VK_TAB);
    EXPECT_EQ(first.Item(IDC_NAME), ::GetFocus());
    EXPECT_EQ(CString("0"), AfxGetWindowText(first.Item(IDC_NUMBER))) << "the tab typed nothing";

    // With the flag TRUE the key changes pages. With two pages, a second press wraps back to page
    // 0.
    DispatchKeyPress(::GetFocus(), VK_TAB, TRUE);
    EXPECT_EQ(1, sheet.GetActiveIndex());
    DispatchKeyPress(::GetFocus(), VK_TAB, TRUE);
    EXPECT_EQ(0, sheet.GetActiveIndex());
}

// Enter confirms: the pages hear it and the modeless sheet goes; Escape and
// the close box cancel: nothing is confirmed.
TEST_F(PropertySheetTest, EnterConfirmsEscapeAndCloseBoxCancel) {
    // Each case acts on a fresh sheet, because every action destroys it.
    struct Case {
        const char* pszName;
        std::function<void(CPropertySheet&, CFirstPage&)> act;
        std::vector<std::string> eventsAfterShown;
        int nResets;
    };
    const Case cases[] = {
        {"enter",
         [](CPropertySheet&, CFirstPage& page) {
             DispatchKeyPress(page.Item(IDC_NAME), VK_RETURN);
         },
         {"kill-active", "ok"},
         0},
        {"escape",
         [](CPropertySheet&, CFirstPage& page) {
             DispatchKeyPress(page.Item(IDC_NAME), VK_ESCAPE);
         },
         {"cancel"},
         1},
        {"close box",
         [](CPropertySheet& s, CFirstPage&) { s.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0); },
         {"cancel"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CPropertySheet s("Sheet");
        CFirstPage page;
        CSecondPage other;
        s.AddPage(&page);
        s.AddPage(&other);
        ASSERT_TRUE(s.Create());
        // Visiting page 1 creates the second page, so it exists to hear the outcome.
        s.SetActivePage(1);
        s.SetActivePage(0);
        // The events from showing are dropped, so only those of the action are compared.
        page.events.clear();
        ::SetFocus(page.Item(IDC_NAME));
        c.act(s, page);
        // All three windows are gone: the modeless sheet ends on Enter as well as on cancel.
        EXPECT_EQ(nullptr, s.m_hWnd);
        EXPECT_EQ(nullptr, page.m_hWnd);
        EXPECT_EQ(nullptr, other.m_hWnd);
        EXPECT_EQ(c.eventsAfterShown, page.events);
        EXPECT_EQ(c.nResets, other.m_nResets) << "every created page hears the outcome";
    }
}

TEST_F(PropertySheetTest, StartPageAndPagesAddedToTheOpenSheet) {
    // The third argument makes page 1 the start page.
    CPropertySheet s("Sheet", nullptr, 1);
    CFirstPage page;
    CSecondPage other;
    s.AddPage(&page);
    s.AddPage(&other);
    EXPECT_EQ(&other, s.GetActivePage()) << "before the window exists";
    // Index 2 is past the two pages and is refused.
    EXPECT_FALSE(s.SetActivePage(2));
    ASSERT_TRUE(s.Create());
    EXPECT_EQ(other.m_hWnd, (HWND)s.SendMessage(PSM_GETCURRENTPAGEHWND));
    // The start page is created and page 0 is not.
    EXPECT_EQ(nullptr, page.m_hWnd);

    CFirstPage late;
    // A page added to the open sheet also gets a tab in the control.
    s.AddPage(&late);
    EXPECT_EQ(3, s.GetPageCount());
    EXPECT_EQ(3, (int)::SendMessageA(*s.GetTabControl(), TCM_GETITEMCOUNT, 0, 0));
    ASSERT_TRUE(s.SetActivePage(2));
    EXPECT_EQ(&late, CWnd::FromHandlePermanent((HWND)s.SendMessage(PSM_GETCURRENTPAGEHWND)));
    // This sheet is not the fixture's, so it is destroyed here.
    s.DestroyWindow();
}

// A sheet that closes itself while it initialises and deletes itself with
// its window.
class CSelfClosingSheet : public CPropertySheet, public UnreadableWhenDeleted {
public:
    // m_page is constructed before the constructor body runs, so it can be added there.
    CSelfClosingSheet() : CPropertySheet("Sheet") { AddPage(&m_page); }
    // The window is destroyed inside initialisation. PostNcDestroy then deletes the object while
    // Create is still running.
    BOOL OnInitDialog() override {
        CPropertySheet::OnInitDialog();
        DestroyWindow();
        return TRUE;
    }
    void PostNcDestroy() override { delete this; }

    CFirstPage m_page;
};

TEST(PropertySheetLife, SheetClosedWhileInitialisingIsNotTouchedAfterwards) {
    InitCommonControls();
    CSelfClosingSheet* pSheet = new CSelfClosingSheet;
    ASSERT_NE(nullptr, pSheet);
    // Create reports failure, since the window no longer exists when it returns.
    EXPECT_FALSE(pSheet->Create());
    // s_pFreed equal to pSheet shows that the object was deleted during Create.
    EXPECT_EQ(static_cast<void*>(pSheet), UnreadableWhenDeleted::s_pFreed);
    UnreadableWhenDeleted::ReleaseFreed();
    PumpUntilIdle();
}

// ---------------------------------------------------------------- controls

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitCommonControls();
        // A hidden 300 by 200 popup that parents each control.
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, "parent", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    }
    void TearDown() override { parent.DestroyWindow(); }

    CWnd parent;
    // A shared placement for controls whose size does not matter.
    RECT rc = {10, 10, 200, 40};
};

TEST_F(ControlsTest, SliderKeepsRangesWiderThanSixteenBitsAndClampsPositions) {
    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_VISIBLE | TBS_HORZ, rc, &parent, 1));
    slider.SetRange(1000, 60000);
    EXPECT_EQ(1000, slider.GetRangeMin());
    EXPECT_EQ(60000, slider.GetRangeMax());
    // Positions outside 1000 to 60000 are clamped: 100 becomes 1000, 70000 becomes 60000.
    const std::pair<int, int> cases[] = {{100, 1000}, {5000, 5000}, {70000, 60000}};
    for (auto [nSet, nExpected] : cases) {
        slider.SetPos(nSet);
        EXPECT_EQ(nExpected, slider.GetPos()) << "set " << nSet;
    }
}

// A range set after the position, as a page does after its showing exchange:
// the thumb stands where the same position in the new range puts it.
TEST_F(ControlsTest, SliderThumbFollowsANewRange) {
    struct Case {
        int nPosBefore;
        int nMin, nMax;
    };
    // After the new range, 4 stays 4, 40 becomes 10, 0 becomes 1, and 5000 stays. Each thumb must
    // stand where a fresh slider with that range puts the same position.
    const Case cases[] = {{4, 1, 10}, {40, 1, 10}, {0, 1, 10}, {5000, 1000, 60000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nPosBefore);
        CSliderCtrl slider;
        CSliderCtrl fresh;
        ASSERT_TRUE(slider.Create(WS_VISIBLE | TBS_HORZ, rc, &parent, 1));
        ASSERT_TRUE(fresh.Create(WS_VISIBLE | TBS_HORZ, rc, &parent, 2));
        slider.SetRange(0, 100000, TRUE);
        slider.SetPos(c.nPosBefore);
        slider.SetRange(c.nMin, c.nMax, TRUE);
        fresh.SetRange(c.nMin, c.nMax, TRUE);
        // The fresh slider takes the old slider's clamped position, so only the thumb placement is
        // compared.
        fresh.SetPos(slider.GetPos());
        RECT rcThumb = {};
        RECT rcExpected = {};
        slider.SendMessage(TBM_GETTHUMBRECT, 0, (LPARAM)&rcThumb);
        fresh.SendMessage(TBM_GETTHUMBRECT, 0, (LPARAM)&rcExpected);
        EXPECT_EQ(rcExpected.left, rcThumb.left) << "position " << slider.GetPos();
        slider.DestroyWindow();
        fresh.DestroyWindow();
    }
}

TEST_F(ControlsTest, ComboBoxItemsAndSelection) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, {10, 10, 200, 100}, &parent, 2));
    // An empty combo box has no selection.
    EXPECT_EQ(CB_ERR, combo.GetCurSel());
    for (const char* psz : {"Value", "Delta", "Speed"})
        combo.AddString(psz);
    EXPECT_EQ(3, combo.GetCount());
    EXPECT_EQ(CString("Delta"), combo.GetLBText(1));
    // An index past the last item gives an empty string.
    EXPECT_EQ(CString(), combo.GetLBText(3));
    EXPECT_EQ(2, combo.SetCurSel(2));
    EXPECT_EQ(2, combo.GetCurSel());
    // An index past the end is refused with CB_ERR.
    EXPECT_EQ(CB_ERR, combo.SetCurSel(5));
    // -1 clears the selection, and the call still returns CB_ERR.
    EXPECT_EQ(CB_ERR, combo.SetCurSel(-1));
    EXPECT_EQ(CB_ERR, combo.GetCurSel());
}

TEST_F(ControlsTest, EditReplacesTheSelectionAndLimitsTyping) {
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_AUTOHSCROLL, rc, &parent, 3));
    edit.SetWindowText("12.60");
    // This selects from index 3 to the end, "60", which "4" then replaces.
    edit.SetSel(3, -1);
    edit.ReplaceSel("4");
    EXPECT_EQ(CString("12.4"), edit.GetWindowText());

    edit.SetWindowText("");
    // With a limit of 3, typing five characters keeps only the first three.
    edit.LimitText(3);
    for (char ch : std::string("12345"))
        edit.SendMessage(WM_CHAR, (WPARAM)ch, 1);
    EXPECT_EQ(CString("123"), edit.GetWindowText());
}

} // namespace
