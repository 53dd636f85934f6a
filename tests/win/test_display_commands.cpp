// The commands of a graph display's menu, and what becomes of a pane as its
// displays go by any route.
#include "tests/win/pane_fixture.h"

#include <gtest/gtest.h>

#include "vantry/options/history_dialog.h"
#include "vantry/options/options_sheet.h"
#include "vantry/res/resource.h"

#include <functional>
#include <vector>

namespace {

// A graph display whose object faults when anything touches it after it is
// deleted.
class CUnreadableGraph : public CGraphDisplayWnd, public UnreadableWhenDeleted {
public:
    explicit CUnreadableGraph(CWnd* pParent) : CGraphDisplayWnd(pParent) {}
};

class DisplayCommandTest : public PaneTest {
protected:
    // As the menu sends a command: posted, with no control.
    static void Command(CWnd* pDisplay, UINT nID) {
        // Posting rather than sending runs the command from the message loop, as a menu pick does,
        // and PumpUntilIdle lets it and anything it posts finish before the caller checks.
        pDisplay->PostMessage(WM_COMMAND, nID, 0);
        PumpUntilIdle();
    }
    static CGraphDisplayWnd* Graph(CWnd* pWnd) { return static_cast<CGraphDisplayWnd*>(pWnd); }

    // A graph display child of pParent, created as the exports create one.
    static CGraphDisplayWnd* NewUnreadableChild(CWnd* pParent) {
        // Created with the same extended style, class and title as NewGraph's displays, so only
        // the fault-on-touch base differs.
        CUnreadableGraph* pDisplay = new CUnreadableGraph(pParent);
        if (!pDisplay->CreateEx(WS_EX_CLIENTEDGE,
                                AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW)),
                                "Graph display", WS_CHILD | WS_VISIBLE, CRect(), pParent, 0)) {
            // CreateEx failed, so no window will delete the object; it is freed here and the
            // caller gets null.
            delete pDisplay;
            return nullptr;
        }
        return pDisplay;
    }
    // The same on a pane's list, with a host variable.
    CWnd*& NewUnreadableGraph(CWnd* pPane) {
        // Register still runs when creation failed, so the caller gets a variable holding null and
        // its ASSERT stops the test.
        CGraphDisplayWnd* pDisplay = NewUnreadableChild(pPane);
        if (pDisplay)
            Pane(pPane)->AddDisplay(pDisplay);
        // The returned variable is the one the tests expect to turn null once the display is
        // destroyed.
        return Register(pDisplay);
    }
};

TEST_F(DisplayCommandTest, OptionsAndHistoryOpenOnceAndComeForwardWhenAskedAgain) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    CGraphDisplayWnd* pDisplay = Graph(NewGraph(pPane));
    ASSERT_NE(pDisplay, nullptr);
    pPane->ShowWindow(SW_SHOW);
    const struct {
        UINT nID;
        std::function<CWnd*()> open;
    } cases[] = {
        {ID_DISPLAY_OPTIONS, [&] { return static_cast<CWnd*>(pDisplay->m_pOptionsSheet); }},
        {ID_DISPLAY_HISTORY, [&] { return static_cast<CWnd*>(pDisplay->m_pHistoryDlg); }},
    };
    for (const auto& c : cases) {
        // Counted before each command, so opening either window must add at least one thread
        // window.
        const int nBefore = CountThreadWindows();
        Command(pDisplay, c.nID);
        CWnd* pOpen = c.open();
        ASSERT_NE(pOpen, nullptr) << c.nID;
        EXPECT_TRUE(pOpen->IsWindowVisible()) << c.nID;
        const int nOpen = CountThreadWindows();
        EXPECT_GT(nOpen, nBefore) << c.nID;

        ::SetActiveWindow(*pPane);
        ASSERT_NE(GetActiveWindow(), pOpen->m_hWnd) << c.nID;
        Command(pDisplay, c.nID);
        // Asking again keeps the same object, makes it active and adds no window, as the next two
        // checks require.
        EXPECT_EQ(c.open(), pOpen) << c.nID;
        EXPECT_EQ(GetActiveWindow(), pOpen->m_hWnd) << c.nID;
        EXPECT_EQ(CountThreadWindows(), nOpen) << c.nID;
    }
}

// The mnemonic the open menu gets once it shows.
WPARAM g_nMenuKey;

// Timer callback that polls for a window of the system menu class; it does nothing until that menu
// is visible, then kills its timer and types g_nMenuKey into it once.
void CALLBACK TypeMenuKey(HWND, UINT, UINT_PTR nTimer, DWORD) {
    const HWND hMenu = FindWindowA("#32768", nullptr);
    if (!hMenu || !IsWindowVisible(hMenu))
        return;
    KillTimer(nullptr, nTimer);
    PostMessageA(hMenu, WM_CHAR, g_nMenuKey, 0);
}

// The menu a right click opens sends the item the user picks to the display.
TEST_F(DisplayCommandTest, AnItemPickedFromTheMenuReachesTheDisplay) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    CWnd*& pDisplay = NewGraph(pPane);
    ASSERT_NE(pDisplay, nullptr);
    pPane->ShowWindow(SW_SHOW);
    const auto pick = [&](char chKey) {
        g_nMenuKey = chKey;
        // A thread timer is used because SendMessage of WM_RBUTTONUP stays inside the menu's modal
        // loop, where this timer still fires.
        const UINT_PTR nTimer = SetTimer(nullptr, 0, 20, &TypeMenuKey);
        pDisplay->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(10, 10));
        // Killed here as well, in case no menu ever showed and the callback never killed it.
        KillTimer(nullptr, nTimer);
        PumpUntilIdle();
    };
    // 'h' picks History, which must leave the display alive with its dialog open.
    pick('h');
    ASSERT_NE(pDisplay, nullptr);
    EXPECT_NE(Graph(pDisplay)->m_pHistoryDlg, nullptr);
    // 'd' picks Delete; as this is the pane's only display, the pane's variable must be null too.
    pick('d');
    EXPECT_EQ(pDisplay, nullptr);
    EXPECT_EQ(pPane, nullptr);
}

// The display's sheet and history go with it, before it is deleted; the
// display is deleted once, and neither window nor the command's way back
// out of the window procedure touches it afterwards.
TEST_F(DisplayCommandTest, LastDisplayGoesWithItsPaneAndItsOpenWindows) {
    // Each case ends the last display another way: the command deletes only the display, while
    // destroying the pane takes the display with it.
    const struct {
        const char* pszHow;
        std::function<void(CWnd* pPane, CWnd* pDisplay)> end;
    } cases[] = {
        {"delete command",
         [](CWnd*, CWnd* pDisplay) { pDisplay->SendMessage(WM_COMMAND, ID_DISPLAY_DELETE); }},
        {"pane destroyed", [](CWnd* pPane, CWnd*) { pPane->DestroyWindow(); }},
    };
    for (const auto& c : cases) {
        // Counted before the pane exists, so at the end every window this case made, the pane
        // included, must be gone.
        const int nBefore = CountThreadWindows();
        CWnd*& pPane = NewPane(m_strName);
        ASSERT_NE(pPane, nullptr) << c.pszHow;
        CWnd*& pDisplay = NewUnreadableGraph(pPane);
        ASSERT_NE(pDisplay, nullptr) << c.pszHow;
        Command(pDisplay, ID_DISPLAY_OPTIONS);
        Command(pDisplay, ID_DISPLAY_HISTORY);
        ASSERT_TRUE(Graph(pDisplay)->m_pOptionsSheet && Graph(pDisplay)->m_pHistoryDlg);
        const HWND hSheet = *Graph(pDisplay)->m_pOptionsSheet;
        const HWND hHistory = *Graph(pDisplay)->m_pHistoryDlg;
        const HWND hPane = *pPane;
        // Kept as a plain address, since the host variable is nulled and the object may not be
        // read once freed.
        void* pObject = pDisplay;

        c.end(pPane, pDisplay);
        // Gone at once, as with RemoveDisplay.
        EXPECT_EQ(pDisplay, nullptr) << c.pszHow;
        EXPECT_EQ(pPane, nullptr) << c.pszHow;
        // The variables are null at once, but windows can still be destroyed by queued work, so
        // window checks wait for the pump.
        PumpUntilIdle();
        EXPECT_FALSE(IsWindow(hPane)) << c.pszHow;
        EXPECT_FALSE(IsWindow(hSheet)) << c.pszHow;
        EXPECT_FALSE(IsWindow(hHistory)) << c.pszHow;
        // s_pFreed holds the address the display was freed at; comparing it shows the object went,
        // and ReleaseFreed hands the memory back for the next case.
        EXPECT_EQ(UnreadableWhenDeleted::s_pFreed, pObject) << c.pszHow;
        UnreadableWhenDeleted::ReleaseFreed();
        EXPECT_EQ(CountThreadWindows(), nBefore) << c.pszHow;
    }
}

// The windows the thread destroys, in order, while the hook is set.
std::vector<HWND> g_destroyed;

// CBT hook: HCBT_DESTROYWND arrives before each window is destroyed, so g_destroyed gets the order
// of destruction; the call is always passed on.
LRESULT CALLBACK RecordDestroyed(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HCBT_DESTROYWND)
        g_destroyed.push_back((HWND)wParam);
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

TEST_F(DisplayCommandTest, ADeletedDisplayClosesItsHistoryAndThenItsSheet) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    CWnd*& pDisplay = NewGraph(pPane);
    // A second display keeps the pane alive, so the delete destroys only the first display and its
    // own windows.
    ASSERT_TRUE(pDisplay && NewGraph(pPane));
    Command(pDisplay, ID_DISPLAY_OPTIONS);
    Command(pDisplay, ID_DISPLAY_HISTORY);
    ASSERT_TRUE(Graph(pDisplay)->m_pOptionsSheet && Graph(pDisplay)->m_pHistoryDlg);
    const HWND hSheet = *Graph(pDisplay)->m_pOptionsSheet;
    const HWND hHistory = *Graph(pDisplay)->m_pHistoryDlg;

    g_destroyed.clear();
    // Set on this thread only, just for the delete, and removed straight after.
    const HHOOK hHook = SetWindowsHookExA(WH_CBT, &RecordDestroyed, nullptr, GetCurrentThreadId());
    Command(pDisplay, ID_DISPLAY_DELETE);
    UnhookWindowsHookEx(hHook);
    ASSERT_EQ(pDisplay, nullptr);
    std::vector<HWND> closed;
    // Other windows destroyed meanwhile, such as the display itself, are left out; only the order
    // of the two dialogs is checked.
    for (HWND hWnd : g_destroyed) {
        if (hWnd == hSheet || hWnd == hHistory)
            closed.push_back(hWnd);
    }
    EXPECT_EQ(closed, (std::vector<HWND>{hHistory, hSheet}));
}

TEST_F(DisplayCommandTest, DeletingOneOfTwoKeepsThePaneLaidOutForTheOther) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    // Only the first is unreadable, since it alone is deleted and must be freed exactly once.
    CWnd*& pFirst = NewUnreadableGraph(pPane);
    CWnd*& pSecond = NewGraph(pPane);
    ASSERT_TRUE(pFirst && pSecond);
    void* pObject = pFirst;
    Command(pFirst, ID_DISPLAY_DELETE);
    EXPECT_EQ(pFirst, nullptr);
    EXPECT_EQ(UnreadableWhenDeleted::s_pFreed, pObject);
    UnreadableWhenDeleted::ReleaseFreed();
    ASSERT_NE(pPane, nullptr);
    EXPECT_EQ(Pane(pPane)->GetDisplayCount(), 1);
    // The remaining 200 x 100 display is placed at the same offset in the client area, and the
    // pane's window shrinks to 208 wide by 106 plus the caption height.
    EXPECT_EQ(ChildRect(pSecond), CRect(1, 2, 201, 102));
    EXPECT_EQ(WindowRect(pPane), CRect(100, 100, 308, 206 + m_cyCaption));
}

// A display that no pane lists goes alone; its parent stays as it was.
TEST_F(DisplayCommandTest, DeleteOfADisplayNoPaneListsDestroysOnlyIt) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP, 0, 0, 300, 200, nullptr,
                              nullptr));
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    // A listed display keeps the pane from being empty, so the last check can show the delete left
    // the pane's list at one.
    ASSERT_NE(NewGraph(pPane), nullptr);
    const struct {
        const char* pszParent;
        CWnd* pParent;
    } cases[] = {{"plain window", &host}, {"pane that does not list it", pPane}};
    for (const auto& c : cases) {
        CGraphDisplayWnd* pDisplay = NewUnreadableChild(c.pParent);
        ASSERT_NE(pDisplay, nullptr) << c.pszParent;
        CWnd* pHostVariable = pDisplay;
        // Set directly because no pane's AddDisplay registered this display; the delete must still
        // clear the host's variable.
        pDisplay->m_ppSelf = &pHostVariable;
        const HWND hDisplay = *pDisplay;
        Command(pDisplay, ID_DISPLAY_DELETE);
        EXPECT_FALSE(IsWindow(hDisplay)) << c.pszParent;
        EXPECT_EQ(pHostVariable, nullptr) << c.pszParent;
        EXPECT_EQ(UnreadableWhenDeleted::s_pFreed, static_cast<void*>(pDisplay)) << c.pszParent;
        UnreadableWhenDeleted::ReleaseFreed();
        EXPECT_TRUE(IsWindow(*c.pParent)) << c.pszParent;
    }
    EXPECT_EQ(Pane(pPane)->GetDisplayCount(), 1);
    host.DestroyWindow();
}

// A host destroying display windows itself leaves the pane as RemoveDisplay
// would: laid out for the rest, or gone with the last once the queue has
// been handled.
TEST_F(DisplayCommandTest, HostDestroyingDisplayWindowsLeavesThePaneAsRemovalWould) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    CWnd*& pFirst = NewGraph(pPane);
    CWnd*& pSecond = NewGraph(pPane);
    ASSERT_TRUE(pFirst && pSecond);
    const HWND hPane = *pPane;

    ::DestroyWindow(*pFirst);
    PumpUntilIdle();
    EXPECT_EQ(pFirst, nullptr);
    ASSERT_NE(pPane, nullptr);
    EXPECT_EQ(ChildRect(pSecond), CRect(1, 2, 201, 102));
    EXPECT_EQ(WindowRect(pPane), CRect(100, 100, 308, 206 + m_cyCaption));

    ::DestroyWindow(*pSecond);
    // The display's own variable is cleared during destruction, while the pane, now empty, stays
    // until the pump runs its queued handling.
    EXPECT_EQ(pSecond, nullptr);
    PumpUntilIdle();
    EXPECT_FALSE(IsWindow(hPane));
    EXPECT_EQ(pPane, nullptr);
}

TEST_F(DisplayCommandTest, ADisplayAddedBeforeThePaneActsKeepsIt) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    CWnd*& pDisplay = NewGraph(pPane);
    ASSERT_NE(pDisplay, nullptr);
    ::DestroyWindow(*pDisplay);
    ASSERT_NE(m_createGraphDisplay(pPane), nullptr);
    PumpUntilIdle();
    ASSERT_NE(pPane, nullptr);
    EXPECT_TRUE(IsWindow(*pPane));
    EXPECT_EQ(Pane(pPane)->GetDisplayCount(), 1);
}

} // namespace
