// Docking a pane to the screen's edges and its auto-hide, driven by the
// host's messages and by the mouse, with a shell that can refuse an edge.
#include "tests/win/pane_fixture.h"

#include <gtest/gtest.h>

#include <shlwapi.h>

#include <climits>
#include <vector>

namespace {

const int kScreenWidth = 1024;
const int kScreenHeight = 768;
const UINT_PTR kSlideTimer = 2;

class DockingTest : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), kScreenWidth);
        ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), kScreenHeight);
        SetCursorPos(kScreenWidth / 2, kScreenHeight / 2);
    }

    // A shown, inactive pane of one 200 x 100 graph display.
    CVantryWnd* NewShownPane(const CalledFrom& = {}) {
        CWnd*& pPane = NewPane(m_strName);
        EXPECT_NE(pPane, nullptr);
        if (!pPane)
            return nullptr;
        NewGraph(pPane);
        pPane->ShowWindow(SW_SHOWNOACTIVATE);
        PumpUntilIdle();
        return Pane(pPane);
    }

    static void Dock(CWnd* pPane, int nEdge) {
        pPane->SendMessage(PWM_DOCK, 0, nEdge);
        PumpUntilIdle();
    }

    CPaneOptions Saved() const { return CPaneOptions(m_strName); }
    bool KeyExists() const { return RegistryKeyExists(m_key.Path()); }
    void DeleteKey() const { SHDeleteKeyA(HKEY_CURRENT_USER, m_key.Path()); }

    // Runs the message loop until the pane is hidden or time is up; the
    // pane's window rectangle after each step of its slide.
    static std::vector<CRect> SlideSteps(CVantryWnd* pPane, DWORD nTimeout) {
        std::vector<CRect> steps;
        const DWORD dwStart = GetTickCount();
        while (!pPane->m_slide.bHidden && GetTickCount() - dwStart < nTimeout) {
            MSG msg;
            if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
                continue;
            }
            AfxDispatchMessage(&msg);
            if (msg.message == WM_TIMER && msg.hwnd == pPane->m_hWnd && msg.wParam == kSlideTimer)
                steps.push_back(WindowRect(pPane));
        }
        return steps;
    }

    // Waits for the auto-hide check and the slide that follows it.
    static BOOL WaitUntilHidden(CVantryWnd* pPane) {
        SlideSteps(pPane, 3000);
        return pPane->m_slide.bHidden;
    }

    const UINT m_nAppBarMessage = RegisterWindowMessageA("_MSG_APP_BAR");
};

TEST_F(DockingTest, EachEdgeGivesItsRectangleOrientationAndSavedState) {
    FakeShell shell;
    CVantryWnd* pPane = NewShownPane();
    ASSERT_TRUE(pPane);
    pPane->SendMessage(PWM_SET_HORIZONTAL);
    // Docked: no caption; a column is 208 wide, a row 107 high (strip
    // included). Inside the window only the orientation counts.
    struct Inside {
        CRect rcDisplay;
        CRect rcClose; // the strip's buttons follow from the window's size
        CRect rcUp;
    };
    const Inside column = {{1, 13, 201, 113}, {189, 0, 200, 11}, {1, 0, 22, 11}};
    const Inside row = {{12, 2, 212, 100}, {0, 2, 11, 13}, {0, 78, 11, 99}};
    const struct {
        int nEdge;
        PaneOrientation orientation;
        CRect rcWindow;
    } cases[] = {
        {ABE_LEFT, VERTICAL, {0, 0, 208, 768}},
        {ABE_TOP, HORIZONTAL, {0, 0, 1024, 107}},
        {ABE_RIGHT, VERTICAL, {816, 0, 1024, 768}},
        {ABE_BOTTOM, HORIZONTAL, {0, 661, 1024, 768}},
    };
    int nPrevious = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nEdge);
        shell.appBarCalls.clear();
        Dock(pPane, c.nEdge);
        ASSERT_TRUE(pPane->IsDocked());
        EXPECT_EQ(pPane->GetDockEdge(), c.nEdge);
        EXPECT_EQ(pPane->GetOrientation(), c.orientation);
        EXPECT_EQ(WindowRect(pPane), c.rcWindow);
        const Inside& inside = c.orientation == VERTICAL ? column : row;
        EXPECT_EQ(ChildRect(pPane->GetDisplay(0)), inside.rcDisplay);
        EXPECT_TRUE(pPane->m_bStripShown);
        EXPECT_EQ(CRect(pPane->m_strip.rcClose), inside.rcClose);
        EXPECT_EQ(CRect(pPane->m_strip.rcUp), inside.rcUp);
        EXPECT_EQ(pPane->GetStyle() & (WS_POPUP | WS_CAPTION | WS_SYSMENU), (DWORD)WS_POPUP);
        const DWORD dwExDocked = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
        EXPECT_EQ(pPane->GetExStyle() & dwExDocked, dwExDocked);

        // Moving to another edge gives up the old bar before taking the new.
        ASSERT_EQ(shell.appBarCalls.size(), nPrevious < 0 ? 1u : 2u);
        const APPBARDATA& abd = shell.appBarCalls.back().data;
        EXPECT_EQ(shell.appBarCalls.back().dwMessage, (DWORD)ABM_SETAUTOHIDEBAR);
        EXPECT_EQ(abd.cbSize, 36u);
        EXPECT_EQ(abd.hWnd, pPane->m_hWnd);
        EXPECT_EQ(abd.uCallbackMessage, m_nAppBarMessage);
        EXPECT_EQ(abd.uEdge, (UINT)c.nEdge);
        EXPECT_EQ(abd.lParam, TRUE);
        if (nPrevious >= 0) {
            const APPBARDATA& old = shell.appBarCalls.front().data;
            EXPECT_EQ(old.uEdge, (UINT)nPrevious);
            EXPECT_EQ(old.lParam, FALSE);
        }
        const CPaneOptions saved = Saved();
        EXPECT_EQ(saved.m_bDocked, 1);
        EXPECT_EQ(saved.m_nPosition, c.orientation);
        EXPECT_EQ(saved.m_nDockSide, c.nEdge);
        nPrevious = c.nEdge;
    }
    // The same edge again: nothing asked of the shell, nothing saved.
    DeleteKey();
    shell.appBarCalls.clear();
    Dock(pPane, ABE_BOTTOM);
    EXPECT_TRUE(shell.appBarCalls.empty());
    EXPECT_FALSE(KeyExists());
    // Orientation requests are for floating panes only.
    pPane->SendMessage(PWM_SET_VERTICAL);
    EXPECT_EQ(pPane->GetOrientation(), HORIZONTAL);

    // Destroying the pane gives the bar up.
    const HWND hPane = pPane->m_hWnd;
    pPane->DestroyWindow();
    ASSERT_FALSE(shell.appBarCalls.empty());
    EXPECT_EQ(shell.appBarCalls.back().data.hWnd, hPane);
    EXPECT_EQ(shell.appBarCalls.back().data.uEdge, (UINT)ABE_BOTTOM);
    EXPECT_EQ(shell.appBarCalls.back().data.lParam, FALSE);
}

TEST_F(DockingTest, RefusedEdgesLeaveThePaneFloatingWithTheEdgesOrientation) {
    FakeShell shell;
    shell.answerAppBar = [](DWORD, const APPBARDATA& abd) {
        return (UINT_PTR)(abd.uEdge != ABE_TOP);
    };
    CVantryWnd* pPane = NewShownPane();
    ASSERT_TRUE(pPane);
    const CRect rcFloating = WindowRect(pPane);
    ASSERT_EQ(pPane->GetOrientation(), VERTICAL);
    shell.appBarCalls.clear(); // the window menu's questions at creation

    Dock(pPane, ABE_TOP);
    EXPECT_FALSE(pPane->IsDocked());
    EXPECT_EQ(shell.appBarCalls.size(), 1u);
    EXPECT_EQ(pPane->GetOrientation(), HORIZONTAL);
    EXPECT_EQ(pPane->GetStyle() & (WS_POPUP | WS_CAPTION | WS_SYSMENU),
              (DWORD)(WS_CAPTION | WS_SYSMENU));
    EXPECT_EQ(WindowRect(pPane).TopLeft(), rcFloating.TopLeft());
    CPaneOptions saved = Saved();
    EXPECT_EQ(saved.m_bDocked, 0);
    EXPECT_EQ(saved.m_nPosition, HORIZONTAL);
}

// What is no edge is no dock request, floating or docked: it never reaches
// the shell (which might take it), and nothing turns, undocks, moves or is
// saved.
TEST_F(DockingTest, WhatIsNoEdgeChangesNothingAndSavesNothing) {
    FakeShell shell;
    CVantryWnd* pPane = NewShownPane();
    ASSERT_TRUE(pPane);
    for (BOOL bDocked : {FALSE, TRUE}) {
        if (bDocked)
            Dock(pPane, ABE_LEFT);
        ASSERT_EQ(pPane->IsDocked(), bDocked);
        ASSERT_EQ(pPane->GetOrientation(), VERTICAL); // not what a row's edge gives
        const CRect rcWindow = WindowRect(pPane);
        for (int nEdge : {7, 9, -1, 4, INT_MIN}) {
            SCOPED_TRACE(testing::Message() << "edge " << nEdge << ", docked " << bDocked);
            DeleteKey();
            shell.appBarCalls.clear();
            Dock(pPane, nEdge);
            EXPECT_EQ(pPane->IsDocked(), bDocked);
            EXPECT_EQ(pPane->GetDockEdge(), bDocked ? ABE_LEFT : -1);
            EXPECT_EQ(pPane->GetOrientation(), VERTICAL);
            EXPECT_EQ(WindowRect(pPane), rcWindow);
            EXPECT_TRUE(shell.appBarCalls.empty());
            EXPECT_FALSE(KeyExists());
        }
    }
}

TEST_F(DockingTest, ADockedPaneReopensDockedEvenAfterTheHostUndocksIt) {
    // Wine's own shell: the real calls work as well as the seam's.
    CPaneOptions stored(m_strName);
    stored.m_bDocked = 1;
    stored.m_nDockSide = ABE_RIGHT;
    stored.Exchange(true);

    CWnd*& pPane = NewPane(m_strName);
    ASSERT_TRUE(pPane);
    EXPECT_TRUE(Pane(pPane)->IsDocked());
    EXPECT_EQ(Pane(pPane)->GetOrientation(), VERTICAL);
    NewGraph(pPane);
    EXPECT_EQ(WindowRect(pPane), CRect(816, 0, 1024, 768));

    // The host's undock is not remembered: the next pane docks again.
    pPane->SendMessage(PWM_UNDOCK);
    EXPECT_FALSE(Pane(pPane)->IsDocked());
    EXPECT_EQ(Saved().m_bDocked, 1);
    pPane->DestroyWindow();
    ASSERT_EQ(pPane, nullptr);
    CWnd*& pNext = NewPane(m_strName);
    ASSERT_TRUE(pNext);
    EXPECT_TRUE(Pane(pNext)->IsDocked());
    EXPECT_EQ(Pane(pNext)->GetDockEdge(), ABE_RIGHT);
}

TEST_F(DockingTest, AStoredSideThatIsNoEdgeOpensFloatingAndSavesNothing) {
    FakeShell shell;
    CPaneOptions stored(m_strName);
    stored.m_bDocked = 1;
    stored.m_nDockSide = 9;
    stored.Exchange(true);
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_TRUE(pPane);
    EXPECT_FALSE(Pane(pPane)->IsDocked());
    EXPECT_EQ(Pane(pPane)->GetOrientation(), VERTICAL);
    // Only the window menu's questions about the edges reached the shell.
    for (const auto& call : shell.appBarCalls)
        EXPECT_EQ(call.dwMessage, (DWORD)ABM_GETAUTOHIDEBAR);
    // A save would have written the pane's state: floating.
    const CPaneOptions saved = Saved();
    EXPECT_EQ(saved.m_bDocked, 1);
    EXPECT_EQ(saved.m_nDockSide, 9);
}

TEST_F(DockingTest, AutoHideSlidesAwayInTenStepsAndTheSliverBringsItBack) {
    FakeShell shell;
    CVantryWnd* pPane = NewShownPane();
    ASSERT_TRUE(pPane);
    pPane->SetAutoHideTimeout(50);
    SetCursorPos(100, 300); // over the bar-to-be
    Dock(pPane, ABE_LEFT);
    ASSERT_TRUE(pPane->IsDocked());
    ASSERT_NE(pPane->m_nAutoHideTimer, 0u);
    PumpFor(200);
    EXPECT_FALSE(pPane->m_slide.bHidden || pPane->m_slide.bSliding);
    EXPECT_NE(pPane->m_nAutoHideTimer, 0u); // still watching

    SetCursorPos(600, 300);
    const std::vector<CRect> steps = SlideSteps(pPane, 3000);
    std::vector<int> lefts;
    for (const CRect& rc : steps)
        lefts.push_back(rc.left);
    EXPECT_EQ(lefts, (std::vector<int>{-20, -41, -61, -82, -102, -123, -143, -164, -184, -205}));
    EXPECT_TRUE(pPane->m_slide.bHidden);
    EXPECT_EQ(WindowRect(pPane), CRect(-205, 0, 3, 768));
    EXPECT_EQ(pPane->m_nAutoHideTimer, 0u);
    EXPECT_EQ(pPane->m_nSlideTimer, 0u);

    // Only the frame's own border brings it back, and at once.
    pPane->SendMessage(WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(1, 300));
    EXPECT_TRUE(pPane->m_slide.bHidden);
    EXPECT_EQ(pPane->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(1, 300)), HTBORDER);
    SetCursorPos(1, 300);
    PumpFor(100);
    EXPECT_FALSE(pPane->m_slide.bHidden);
    EXPECT_EQ(WindowRect(pPane), CRect(0, 0, 208, 768));
    SetCursorPos(600, 300);

    // It hides again once the cursor has stayed away; touching it while it
    // slides does not stop the slide.
    pPane->SetAutoHideTimeout(3000); // a running check keeps its period
    EXPECT_TRUE(WaitUntilHidden(pPane));
    pPane->SendMessage(WM_NCMOUSEMOVE, HTBORDER, MAKELPARAM(1, 300));
    pPane->HideBar();
    ASSERT_TRUE(pPane->m_slide.bSliding);
    pPane->SendMessage(WM_NCMOUSEMOVE, HTBORDER, MAKELPARAM(1, 300));
    EXPECT_TRUE(pPane->m_slide.bSliding);
    EXPECT_TRUE(WaitUntilHidden(pPane));
}

TEST_F(DockingTest, FocusAndAutoHideOffKeepThePaneOnScreen) {
    FakeShell shell;
    CVantryWnd* pPane = NewShownPane();
    ASSERT_TRUE(pPane);
    pPane->SetAutoHideTimeout(50);
    Dock(pPane, ABE_TOP);
    SetCursorPos(500, 600);

    pPane->SetAutoHide(FALSE);
    EXPECT_EQ(pPane->m_nAutoHideTimer, 0u);
    PumpFor(200);
    EXPECT_FALSE(pPane->m_slide.bHidden || pPane->m_slide.bSliding);

    // With the keyboard focus it stays, whatever the cursor does.
    ::SetActiveWindow(pPane->m_hWnd);
    ::SetFocus(pPane->m_hWnd);
    ASSERT_EQ(::GetFocus(), pPane->m_hWnd);
    pPane->SetAutoHide(TRUE);
    EXPECT_EQ(pPane->m_nAutoHideTimer, 0u);
    PumpFor(200);
    EXPECT_FALSE(pPane->m_slide.bHidden || pPane->m_slide.bSliding);

    // Losing the focus starts the watch again.
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, AfxRegisterWndClass(0), "other", WS_POPUP | WS_VISIBLE, 300, 300,
                               50, 50, nullptr, nullptr));
    ::SetActiveWindow(other.m_hWnd);
    ::SetFocus(other.m_hWnd);
    EXPECT_NE(pPane->m_nAutoHideTimer, 0u);
    EXPECT_TRUE(WaitUntilHidden(pPane));

    // Turning auto-hide off brings a hidden pane back.
    pPane->SetAutoHide(FALSE);
    EXPECT_FALSE(pPane->m_slide.bHidden);
    EXPECT_EQ(WindowRect(pPane), CRect(0, 0, 1024, 107));
    other.DestroyWindow();
}

TEST_F(DockingTest, KeyboardFocusStopsTheRunningAutoHideCheck) {
    FakeShell shell;
    CVantryWnd* pPane = NewShownPane();
    ASSERT_TRUE(pPane);
    pPane->SetAutoHideTimeout(50);
    SetCursorPos(500, 700); // over the bar-to-be, so that no check hides it yet
    Dock(pPane, ABE_BOTTOM);
    ASSERT_NE(pPane->m_nAutoHideTimer, 0u);

    ::SetActiveWindow(pPane->m_hWnd);
    ::SetFocus(pPane->m_hWnd);
    ASSERT_EQ(::GetFocus(), pPane->m_hWnd);
    EXPECT_EQ(pPane->m_nAutoHideTimer, 0u);
    SetCursorPos(500, 300);
    PumpFor(200);
    EXPECT_FALSE(pPane->m_slide.bHidden || pPane->m_slide.bSliding);
    EXPECT_EQ(WindowRect(pPane), CRect(0, 661, 1024, 768));
}

TEST_F(DockingTest, UndockingAHiddenPaneShowsItFloatingAtTheBarsCorner) {
    FakeShell shell;
    CVantryWnd* pPane = NewShownPane();
    ASSERT_TRUE(pPane);
    Dock(pPane, ABE_RIGHT);
    pPane->m_slide.nDuration = 0; // hides at once, without a slide
    pPane->HideBar();
    ASSERT_TRUE(pPane->m_slide.bHidden);
    EXPECT_EQ(WindowRect(pPane).left, 1021);

    shell.appBarCalls.clear();
    pPane->SendMessage(PWM_UNDOCK);
    EXPECT_FALSE(pPane->IsDocked());
    EXPECT_FALSE(pPane->m_slide.bHidden);
    EXPECT_EQ(pPane->m_nAutoHideTimer, 0u);
    EXPECT_EQ(pPane->GetStyle() & (WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE),
              (DWORD)(WS_CAPTION | WS_SYSMENU | WS_VISIBLE));
    EXPECT_FALSE(pPane->GetExStyle() & WS_EX_DLGMODALFRAME);
    // One column of one display under a caption.
    EXPECT_EQ(WindowRect(pPane), CRect(816, 0, 1024, 106 + m_cyCaption));
    EXPECT_EQ(ChildRect(pPane->GetDisplay(0)), CRect(1, 2, 201, 102));
    ASSERT_EQ(shell.appBarCalls.size(), 1u);
    EXPECT_EQ(shell.appBarCalls[0].data.uEdge, (UINT)ABE_RIGHT);
    EXPECT_EQ(shell.appBarCalls[0].data.lParam, FALSE);
    // Undocking again changes nothing.
    pPane->SendMessage(PWM_UNDOCK);
    EXPECT_EQ(shell.appBarCalls.size(), 1u);
}

TEST_F(DockingTest, ADockedColumnShowsAWindowOfItsDisplaysAndUndockingShowsThemAll) {
    FakeShell shell;
    CVantryWnd* pPane = NewShownPane();
    ASSERT_TRUE(pPane);
    for (int i = 1; i < 10; ++i)
        NewGraph(pPane);
    Dock(pPane, ABE_LEFT);
    CRect rcClient;
    pPane->GetClientRect(&rcClient);
    ASSERT_EQ(rcClient.Height(), 762); // 7 displays of 100 fit, not 8

    // The last display comes into view with the six before it.
    pPane->SendMessage(PWM_SHOW_DISPLAY, 0, (LPARAM)pPane->GetDisplay(9));
    EXPECT_EQ(pPane->m_nFirstVisible, 3);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(pPane->GetDisplay(i)->IsWindowVisible(), i >= 3) << i;
    EXPECT_EQ(ChildRect(pPane->GetDisplay(3)), CRect(1, 13, 201, 113));
    EXPECT_TRUE(pPane->m_bCanScrollUp);
    EXPECT_FALSE(pPane->m_bCanScrollDown);
    pPane->ScrollUp();
    EXPECT_EQ(ChildRect(pPane->GetDisplay(2)), CRect(1, 13, 201, 113));
    EXPECT_TRUE(pPane->m_bCanScrollDown);

    pPane->SendMessage(PWM_UNDOCK);
    EXPECT_EQ(pPane->m_nFirstVisible, 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(pPane->GetDisplay(i)->IsWindowVisible()) << i;
    EXPECT_EQ(ChildRect(pPane->GetDisplay(9)), CRect(1, 2 + 9 * 102, 201, 102 + 9 * 102));
}

} // namespace
