// The pane's window menu and pane menu, the commands they send, and the
// first-run notice, seen through the menu API, the registry and the windows
// that open and close.
#include "tests/win/pane_fixture.h"

#include <gtest/gtest.h>

#include <shlwapi.h>

#include <vector>

#include "vantry/options/options_sheet.h"
#include "vantry/pane/first_run_dlg.h"

namespace {

// Checks the pane's menus and commands and the first-run notice: the library's menu resource, the
// window menu built at creation, the pane menu whose edge states come from shell app-bar queries,
// the commands sent by WM_COMMAND and WM_SYSCOMMAND, and the notice dialog. PaneCommandsTest
// installs a FakeShell whose answerAppBar callback decides whether docking succeeds and which
// edges another window holds, and whose appBarCalls records the queries made. Tests delete the
// pane's registry key before a command, so a key found afterwards shows the command saved. A
// tracked pane menu is inspected and answered from a timer callback that fires while the menu is
// open.
const UINT ID_CLOSE = 5051, ID_LEFT = 5052, ID_RIGHT = 5053, ID_TOP = 5054, ID_BOTTOM = 5055,
           ID_UNDOCK = 5056, ID_OPTIONS = 5057;

CString MenuText(HMENU hMenu, UINT nItem, UINT nFlags) {
    // The buffer starts empty and holds 127 characters at most.
    char sz[128] = "";
    GetMenuStringA(hMenu, nItem, sz, sizeof sz, nFlags);
    return sz;
}

// Enabled, greyed, checked, as the menu API reports them.
UINT DockStates(HMENU hMenu, UINT nID) {
    // Other state bits are masked off; a missing item makes GetMenuState return -1, which reads
    // here as all three bits set.
    return GetMenuState(hMenu, nID, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
}

// What a look at the tracked pane menu saw: its window's top-left corner,
// its Undock state; then it chooses the item of the key.
struct MenuLook {
    // Set only when the menu window was found; a test asserts it to know the callback ran.
    bool bSeen = false;
    POINT ptMenu = {};
    UINT nUndockState = 0;
    // The character sent to choose an item by its mnemonic.
    WPARAM chKey = 0;
} g_look;

void CALLBACK LookAtTrackedMenu(HWND, UINT, UINT_PTR nIDEvent, DWORD) {
    // Killed at once so the callback runs a single time.
    KillTimer(nullptr, nIDEvent);
    // "#32768" is the class of popup menu windows; the first one found is taken as the tracked
    // menu.
    const HWND hMenuWnd = FindWindowA("#32768", nullptr);
    if (!hMenuWnd)
        return;
    RECT rc;
    GetWindowRect(hMenuWnd, &rc);
    g_look.bSeen = true;
    g_look.ptMenu = {rc.left, rc.top};
    // MN_GETHMENU gives the menu being shown, whose Undock state is read while it is open.
    const HMENU hMenu = (HMENU)SendMessageA(hMenuWnd, MN_GETHMENU, 0, 0);
    g_look.nUndockState = DockStates(hMenu, ID_UNDOCK);
    // Posting the character picks the item whose mnemonic matches and closes the menu.
    PostMessageA(hMenuWnd, WM_CHAR, g_look.chKey, 0);
}

class PaneCommandsTest : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        // Docking works and no other window holds an edge, unless a test
        // says otherwise.
        m_shell.answerAppBar = [](DWORD dwMessage, const APPBARDATA&) {
            // Only ABM_SETAUTOHIDEBAR succeeds; every other query answers 0, so no edge is held by
            // another window.
            return (UINT_PTR)(dwMessage == ABM_SETAUTOHIDEBAR);
        };
    }
    CPaneOptions Saved() const { return CPaneOptions(m_strName); }
    // Removes the whole pane key, so a later RegistryKeyExists shows whether anything was saved
    // since.
    void DeleteKey() const { SHDeleteKeyA(HKEY_CURRENT_USER, m_key.Path()); }
    // Writes a docked record before the pane exists, for tests of what a pane restores.
    void StoreDocked(int nEdge) const {
        CPaneOptions stored(m_strName);
        stored.m_bDocked = 1;
        stored.m_nDockSide = nEdge;
        stored.Exchange(true);
    }
    FakeShell m_shell;
    // The library's menu 5012 as loaded from its resources; its popup's
    // Docking submenu.
    struct LoadedPaneMenu {
        explicit LoadedPaneMenu(HMODULE hModule)
            : hMenu(LoadMenuA(hModule, MAKEINTRESOURCEA(5012))) {}
        ~LoadedPaneMenu() { DestroyMenu(hMenu); }
        // The popup is the menu bar's only item, and Docking is the popup's first.
        HMENU Popup() const { return GetSubMenu(hMenu, 0); }
        HMENU Docking() const { return GetSubMenu(Popup(), 0); }
        HMENU hMenu;
    };
};

TEST_F(PaneCommandsTest, TheMenuResourceHoldsTheItemsInOrder) {
    LoadedPaneMenu menu(m_library.Handle());
    ASSERT_NE(menu.hMenu, nullptr);
    // The menu bar has a single item, the popup.
    ASSERT_EQ(GetMenuItemCount(menu.hMenu), 1);
    const struct {
        HMENU hMenu;
        std::vector<std::pair<UINT, const char*>> items; // id 0: separator; -1: submenu
    } menus[] = {
        {menu.Popup(),
         {{(UINT)-1, "&Docking"},
          {ID_OPTIONS, "Vantry &options..."},
          {0, ""},
          {ID_CLOSE, "&Close"}}},
        {menu.Docking(),
         {{ID_LEFT, "Dock to the &left"},
          {ID_RIGHT, "Dock to the &right"},
          {ID_TOP, "Dock to the &top"},
          {ID_BOTTOM, "Dock to the &bottom"},
          {0, ""},
          {ID_UNDOCK, "&Undock"}}},
    };
    for (const auto& m : menus) {
        ASSERT_NE(m.hMenu, nullptr);
        ASSERT_EQ(GetMenuItemCount(m.hMenu), (int)m.items.size());
        for (size_t i = 0; i < m.items.size(); ++i) {
            SCOPED_TRACE(m.items[i].second);
            // GetMenuItemID reports -1 for an item that opens a submenu, which is how the Docking
            // entry is listed.
            EXPECT_EQ(GetMenuItemID(m.hMenu, (int)i), m.items[i].first);
            EXPECT_STREQ(MenuText(m.hMenu, (UINT)i, MF_BYPOSITION), m.items[i].second);
            const UINT nState = GetMenuState(m.hMenu, (UINT)i, MF_BYPOSITION);
            // Entries with id 0 must be separators, and no others may be.
            EXPECT_EQ(m.items[i].first == 0, (nState & MF_SEPARATOR) != 0);
            if (m.items[i].first != 0) {
                // The resource itself greys and checks nothing; those states are set at run time.
                EXPECT_EQ(nState & (MF_GRAYED | MF_CHECKED), 0u);
            }
        }
    }
}

TEST_F(PaneCommandsTest, TheWindowMenuOffersDockingAndOptionsButNoSizing) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_TRUE(pPane);
    const HMENU hMenu = GetSystemMenu(*pPane, FALSE);
    ASSERT_NE(hMenu, nullptr);
    // Minimize, maximize, restore and size are removed from the window menu, as the -1 for a
    // missing item shows.
    for (UINT nID : {SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, SC_SIZE})
        EXPECT_EQ(GetMenuState(hMenu, nID, MF_BYCOMMAND), (UINT)-1) << std::hex << nID;
    EXPECT_NE(GetMenuState(hMenu, SC_CLOSE, MF_BYCOMMAND), (UINT)-1);

    // The window menu's entry carries an ellipsis that the resource's popup entry lacks.
    EXPECT_STREQ(MenuText(hMenu, 0, MF_BYPOSITION), "&Docking...");
    const HMENU hDocking = GetSubMenu(hMenu, 0);
    ASSERT_NE(hDocking, nullptr);
    EXPECT_EQ(GetMenuItemID(hMenu, 1), ID_OPTIONS);
    EXPECT_STREQ(MenuText(hMenu, 1, MF_BYPOSITION), "Vantry &options...");
    EXPECT_EQ(DockStates(hMenu, ID_OPTIONS), 0u);

    // Floating at creation: every edge open, Undock greyed.
    ASSERT_EQ(GetMenuItemCount(hDocking), 6);
    for (UINT nID : {ID_LEFT, ID_RIGHT, ID_TOP, ID_BOTTOM})
        EXPECT_EQ(DockStates(hDocking, nID), 0u) << nID;
    // Undock is greyed while floating.
    EXPECT_EQ(DockStates(hDocking, ID_UNDOCK), (UINT)MF_GRAYED);
    EXPECT_STREQ(MenuText(hDocking, ID_UNDOCK, MF_BYCOMMAND), "&Undock");
}

TEST_F(PaneCommandsTest, AWindowMenuKeepsTheStatesOfItsCreation) {
    StoreDocked(ABE_TOP);
    CWnd*& pPane = NewPane(m_strName);
    // The stored docked record is restored when the pane is created.
    ASSERT_TRUE(pPane && Pane(pPane)->IsDocked());
    // Built before the restore docked the pane: floating states.
    const HMENU hDocking = GetSubMenu(GetSystemMenu(*pPane, FALSE), 0);
    ASSERT_NE(hDocking, nullptr);
    EXPECT_EQ(DockStates(hDocking, ID_TOP), 0u);
    EXPECT_EQ(DockStates(hDocking, ID_UNDOCK), (UINT)MF_GRAYED);
    // A later undock does not update the window menu either.
    pPane->SendMessage(PWM_UNDOCK);
    EXPECT_EQ(DockStates(hDocking, ID_UNDOCK), (UINT)MF_GRAYED);
}

TEST_F(PaneCommandsTest, ThePaneMenuGreysForeignEdgesAndChecksItsOwn) {
    FakeShell& shell = m_shell;
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_TRUE(pPane);
    // The desktop window stands for another window's bar.
    const HWND hForeign = GetDesktopWindow();
    const HWND hPane = *pPane;
    const struct {
        const char* pszCase;
        int nDockedEdge; // -1: floating
        int nForeignEdge;
        std::vector<std::pair<UINT, UINT>> states;
    } cases[] = {
        {"floating",
         -1,
         -1,
         {{ID_LEFT, 0}, {ID_RIGHT, 0}, {ID_TOP, 0}, {ID_BOTTOM, 0}, {ID_UNDOCK, MF_GRAYED}}},
        {"docked left",
         ABE_LEFT,
         -1,
         {{ID_LEFT, MF_CHECKED}, {ID_RIGHT, 0}, {ID_TOP, 0}, {ID_BOTTOM, 0}, {ID_UNDOCK, 0}}},
        {"docked top, a foreign bar at the bottom",
         ABE_TOP,
         ABE_BOTTOM,
         {{ID_LEFT, 0},
          {ID_RIGHT, 0},
          {ID_TOP, MF_CHECKED},
          {ID_BOTTOM, MF_GRAYED},
          {ID_UNDOCK, 0}}},
        {"floating, a foreign bar on the right",
         -1,
         ABE_RIGHT,
         {{ID_LEFT, 0},
          {ID_RIGHT, MF_GRAYED},
          {ID_TOP, 0},
          {ID_BOTTOM, 0},
          {ID_UNDOCK, MF_GRAYED}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        // Each case starts from floating, then docks as the case says.
        pPane->SendMessage(PWM_UNDOCK);
        if (c.nDockedEdge >= 0)
            pPane->SendMessage(PWM_DOCK, 0, c.nDockedEdge);
        // The shell knows the pane's own bar and another window's.
        shell.answerAppBar = [&](DWORD dwMessage, const APPBARDATA& abd) -> UINT_PTR {
            if (dwMessage != ABM_GETAUTOHIDEBAR)
                return 1;
            if ((int)abd.uEdge == c.nForeignEdge)
                return (UINT_PTR)hForeign;
            return (int)abd.uEdge == c.nDockedEdge ? (UINT_PTR)hPane : 0;
        };
        // Calls made while docking are dropped, leaving only those of UpdateDockMenu.
        shell.appBarCalls.clear();
        LoadedPaneMenu menu(m_library.Handle());
        CMenu docking;
        docking.m_hMenu = menu.Docking();
        // UpdateDockMenu checks the docked edge, greys an edge that another window holds, and
        // greys Undock while floating.
        Pane(pPane)->UpdateDockMenu(&docking);
        for (const auto& state : c.states)
            EXPECT_EQ(DockStates(menu.Docking(), state.first), state.second) << state.first;
        // One question per edge, in this order, about the pane.
        std::vector<UINT> edges;
        for (const auto& call : shell.appBarCalls) {
            EXPECT_EQ(call.dwMessage, (DWORD)ABM_GETAUTOHIDEBAR);
            EXPECT_EQ(call.data.cbSize, 36u);
            EXPECT_EQ(call.data.hWnd, hPane);
            edges.push_back(call.data.uEdge);
        }
        // Four queries, one per edge, in this order.
        EXPECT_EQ(edges, (std::vector<UINT>{ABE_TOP, ABE_BOTTOM, ABE_LEFT, ABE_RIGHT}));
    }
}

TEST_F(PaneCommandsTest, ThePaneMenuPopsUpAtTheCursorWithFreshStatesAndSendsCommands) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_TRUE(pPane && NewGraph(pPane));
    const struct {
        const char* pszCase;
        int nDockedEdge;
        WPARAM chKey;
        UINT nUndockState;
    } cases[] = {
        {"floating: the options", -1, 'o', MF_GRAYED},
        {"docked: the options again", ABE_LEFT, 'o', 0},
        {"floating again: closing the pane", -1, 'c', MF_GRAYED},
    };
    COptionsSheet* pSheet = nullptr;
    HWND hSheet = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        ASSERT_TRUE(pPane);
        if (c.nDockedEdge >= 0)
            pPane->SendMessage(PWM_DOCK, 0, c.nDockedEdge);
        else
            pPane->SendMessage(PWM_UNDOCK);
        // The cursor is placed first, as the menu opens there.
        SetCursorPos(300, 250);
        g_look = MenuLook{};
        g_look.chKey = c.chKey;
        // A thread timer with no window, firing after 50 ms while the menu is open.
        SetTimer(nullptr, 0, 50, &LookAtTrackedMenu);
        Pane(pPane)->ShowPaneMenu();
        PumpUntilIdle();
        ASSERT_TRUE(g_look.bSeen);
        // The menu's top-left corner is the cursor position.
        EXPECT_EQ(CPoint(g_look.ptMenu), CPoint(300, 250));
        // The states are taken fresh each time the menu opens: Undock is greyed only while
        // floating.
        EXPECT_EQ(g_look.nUndockState, c.nUndockState);
        // One sheet, opened and then activated.
        if (pPane) {
            ASSERT_TRUE(Pane(pPane)->m_pOptionsSheet);
            // The second options choice reuses the sheet of the first.
            EXPECT_TRUE(!pSheet || Pane(pPane)->m_pOptionsSheet == pSheet);
            pSheet = Pane(pPane)->m_pOptionsSheet;
            hSheet = *pSheet;
        }
    }
    // Closed: the pane gone, and its sheet with it.
    EXPECT_EQ(pPane, nullptr);
    EXPECT_FALSE(IsWindow(hSheet));
}

TEST_F(PaneCommandsTest, DockCommandsDockAndSaveAndTheWindowMenuLeavesUndockToTheSystem) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_TRUE(pPane && NewGraph(pPane));
    // -1 stands for floating in the cases.
    const int kFloating = -1;
    const struct {
        UINT nMessage;
        UINT nID;
        int nFrom;  // the edge docked to before, or kFloating
        int nAfter; // likewise after
        bool bSaved;
    } cases[] = {
        {WM_COMMAND, ID_LEFT, kFloating, ABE_LEFT, true},
        {WM_COMMAND, ID_RIGHT, ABE_LEFT, ABE_RIGHT, true},
        {WM_COMMAND, ID_TOP, kFloating, ABE_TOP, true},
        {WM_COMMAND, ID_BOTTOM, ABE_TOP, ABE_BOTTOM, true},
        {WM_COMMAND, ID_TOP, ABE_TOP, ABE_TOP, false},
        {WM_COMMAND, ID_UNDOCK, ABE_RIGHT, kFloating, false},
        {WM_COMMAND, ID_UNDOCK, kFloating, kFloating, false},
        {WM_SYSCOMMAND, ID_LEFT, kFloating, ABE_LEFT, true},
        {WM_SYSCOMMAND, ID_RIGHT, kFloating, ABE_RIGHT, true},
        {WM_SYSCOMMAND, ID_TOP, ABE_LEFT, ABE_TOP, true},
        {WM_SYSCOMMAND, ID_BOTTOM, kFloating, ABE_BOTTOM, true},
        {WM_SYSCOMMAND, ID_BOTTOM, ABE_BOTTOM, ABE_BOTTOM, false},
        {WM_SYSCOMMAND, ID_UNDOCK, ABE_RIGHT, ABE_RIGHT, false},
        {WM_SYSCOMMAND, ID_CLOSE, ABE_LEFT, ABE_LEFT, false},
        {WM_SYSCOMMAND, ID_CLOSE, kFloating, kFloating, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.nMessage == WM_COMMAND ? "WM_COMMAND " : "WM_SYSCOMMAND ") << c.nID
                     << " from edge " << c.nFrom);
        // Each case starts floating, then docks to its starting edge.
        pPane->SendMessage(PWM_UNDOCK);
        if (c.nFrom != kFloating)
            pPane->SendMessage(PWM_DOCK, 0, c.nFrom);
        // With the key deleted, a key found afterwards means the command saved.
        DeleteKey();
        // WM_COMMAND docks, moves and undocks; WM_SYSCOMMAND docks to an edge but leaves Undock
        // and Close without effect; docking to the current edge saves nothing, and neither does
        // undocking.
        pPane->SendMessage(c.nMessage, c.nID, 0);
        PumpUntilIdle();
        // The pane survives every case, including a Close sent as WM_SYSCOMMAND.
        ASSERT_TRUE(pPane && IsWindow(*pPane));
        CVantryWnd* pVantry = Pane(pPane);
        EXPECT_EQ(pVantry->IsDocked(), c.nAfter != kFloating);
        if (c.nAfter != kFloating) {
            EXPECT_EQ(pVantry->GetDockEdge(), c.nAfter);
        }
        EXPECT_EQ(RegistryKeyExists(m_key.Path()), c.bSaved);
        if (c.bSaved) {
            const CPaneOptions saved = Saved();
            EXPECT_EQ(saved.m_bDocked, 1);
            EXPECT_EQ(saved.m_nDockSide, c.nAfter);
            // A side edge saves a column; top or bottom saves a row.
            EXPECT_EQ(saved.m_nPosition,
                      c.nAfter == ABE_LEFT || c.nAfter == ABE_RIGHT ? VERTICAL : HORIZONTAL);
        }
    }
}

TEST_F(PaneCommandsTest, TheOptionsCommandOpensOneSheetAndCloseDestroysThePane) {
    for (UINT nMessage : {WM_COMMAND, WM_SYSCOMMAND}) {
        SCOPED_TRACE(nMessage == WM_COMMAND ? "WM_COMMAND" : "WM_SYSCOMMAND");
        CWnd*& pPane = NewPane(m_strName);
        ASSERT_TRUE(pPane && NewGraph(pPane));
        // Options opens a sheet whose target is the pane, by either message.
        pPane->SendMessage(nMessage, ID_OPTIONS, 0);
        PumpUntilIdle();
        COptionsSheet* pSheet = Pane(pPane)->m_pOptionsSheet;
        ASSERT_TRUE(pSheet);
        EXPECT_EQ(pSheet->m_pTarget, pPane);
        EXPECT_STREQ(pSheet->GetWindowText(), "Vantry options");
        const HWND hSheet = *pSheet;
        const int nWindows = CountThreadWindows();
        // Asking again keeps the same sheet, makes no window and activates it.
        pPane->SendMessage(nMessage, ID_OPTIONS, 0);
        PumpUntilIdle();
        EXPECT_EQ(Pane(pPane)->m_pOptionsSheet, pSheet);
        EXPECT_EQ(CountThreadWindows(), nWindows);
        EXPECT_EQ(GetActiveWindow(), hSheet);

        // Close by WM_COMMAND ends the pane and its sheet with it.
        pPane->SendMessage(WM_COMMAND, ID_CLOSE, 0);
        PumpUntilIdle();
        EXPECT_EQ(pPane, nullptr);
        EXPECT_FALSE(IsWindow(hSheet));
    }
}

// What the registry said about the first run of a pane name as each dialog
// window was being created.
const char* g_pszPaneName;
// One entry per dialog created while the hook is set.
std::vector<int> g_firstTimeAtCreation;

bool IsDialogClass(LPCSTR pszClass) {
    // A class given as an atom is compared with WC_DIALOG, and a named one case-insensitively with
    // "#32770".
    return IS_INTRESOURCE(pszClass) ? pszClass == WC_DIALOG : lstrcmpiA(pszClass, "#32770") == 0;
}

LRESULT CALLBACK ReadFirstTimeAtCreation(int nCode, WPARAM wParam, LPARAM lParam) {
    // The flag is read from the registry at the moment each dialog window is created.
    if (nCode == HCBT_CREATEWND &&
        IsDialogClass(reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs->lpszClass))
        g_firstTimeAtCreation.push_back(CPaneOptions(g_pszPaneName).m_bFirstTime);
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

class FirstRunTest : public PaneCommandsTest {
protected:
    FirstRunTest() { m_bNoticeShown = false; }

    // A shown, inactive pane of one display, painted.
    CWnd*& NewShownPane(const CalledFrom& = {}) {
        CWnd*& pPane = NewPane(m_strName);
        EXPECT_TRUE(pPane && NewGraph(pPane));
        if (pPane) {
            pPane->ShowWindow(SW_SHOWNOACTIVATE);
            PumpUntilIdle();
        }
        return pPane;
    }
    // Invalidates with erase and paints at once, then pumps anything the paint posted.
    static void Repaint(CWnd* pPane) {
        pPane->Invalidate(TRUE);
        pPane->UpdateWindow();
        PumpUntilIdle();
    }
    static CPoint Centre(HWND hWnd) {
        CRect rc;
        GetWindowRect(hWnd, &rc);
        // The centre of the window rectangle on screen, with the halves truncated by integer
        // division.
        return CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
};

TEST_F(FirstRunTest, ANewNameShowsTheNoticeOnceCentredOverThePaneAfterSavingTheFlag) {
    g_pszPaneName = m_strName;
    g_firstTimeAtCreation.clear();
    // Hooks only this thread, for the pane's creation and first paint.
    const HHOOK hHook =
        SetWindowsHookExA(WH_CBT, &ReadFirstTimeAtCreation, nullptr, GetCurrentThreadId());
    CWnd*& pPane = NewShownPane();
    UnhookWindowsHookEx(hHook);
    ASSERT_TRUE(pPane);
    CFirstRunDlg* pNotice = Pane(pPane)->m_pFirstRunDlg;
    ASSERT_TRUE(pNotice);
    // One dialog was created, and by then the flag had already been saved as 0.
    EXPECT_EQ(g_firstTimeAtCreation, std::vector<int>{0});
    EXPECT_EQ(Saved().m_bFirstTime, 0);
    EXPECT_TRUE(pNotice->IsWindowVisible());
    // The notice is owned by the pane.
    EXPECT_EQ(pNotice->GetParent(), pPane);
    EXPECT_STREQ(pNotice->GetWindowText(), "Vantry");
    const CPoint ptPane = Centre(*pPane), ptNotice = Centre(*pNotice);
    // The centres agree within one pixel, allowing for rounding.
    EXPECT_LE(abs(ptPane.x - ptNotice.x), 1);
    EXPECT_LE(abs(ptPane.y - ptNotice.y), 1);

    // Asked again, the open one comes to the front.
    const int nWindows = CountThreadWindows();
    Pane(pPane)->ShowFirstRunNotice();
    EXPECT_EQ(Pane(pPane)->m_pFirstRunDlg, pNotice);
    EXPECT_EQ(CountThreadWindows(), nWindows);
    EXPECT_EQ(GetActiveWindow(), pNotice->m_hWnd);

    // Closed, it stays away from this pane and from the next of its name.
    pNotice->SendMessage(WM_COMMAND, IDOK);
    PumpUntilIdle();
    // Closing clears the pane's pointer to the notice.
    ASSERT_EQ(Pane(pPane)->m_pFirstRunDlg, nullptr);
    // A repaint does not bring it back.
    Repaint(pPane);
    EXPECT_EQ(Pane(pPane)->m_pFirstRunDlg, nullptr);
    // A second pane of the same name reads the saved flag and shows nothing either.
    CWnd*& pTwin = NewShownPane();
    ASSERT_TRUE(pTwin);
    Repaint(pTwin);
    EXPECT_EQ(Pane(pTwin)->m_pFirstRunDlg, nullptr);
}

TEST_F(FirstRunTest, APaneThatOpensDockedShowsItOnlyOnceTheRecordSaysFloating) {
    StoreDocked(ABE_LEFT);
    CWnd*& pPane = NewShownPane();
    ASSERT_TRUE(pPane && Pane(pPane)->IsDocked());
    Repaint(pPane);
    EXPECT_EQ(Pane(pPane)->m_pFirstRunDlg, nullptr);
    // The flag stays 1: a pane restored docked neither shows the notice nor clears the flag.
    EXPECT_EQ(Saved().m_bFirstTime, 1);

    // The host's undock is not remembered: the record still says docked.
    pPane->SendMessage(PWM_UNDOCK);
    // Floating after the host's undock, with the record unchanged, there is still no notice.
    Repaint(pPane);
    EXPECT_EQ(Pane(pPane)->m_pFirstRunDlg, nullptr);

    // A refused dock leaves it floating and saved so.
    m_shell.answerAppBar = [](DWORD, const APPBARDATA&) { return (UINT_PTR)0; };
    // Every app-bar call now fails, so the dock is refused.
    pPane->SendMessage(PWM_DOCK, 0, ABE_TOP);
    ASSERT_FALSE(Pane(pPane)->IsDocked());
    ASSERT_EQ(Saved().m_bDocked, 0);
    Repaint(pPane);
    // On the next paint, with the record saying floating, the notice opens and the flag is saved
    // as 0.
    EXPECT_TRUE(Pane(pPane)->m_pFirstRunDlg);
    EXPECT_EQ(Saved().m_bFirstTime, 0);
}

TEST_F(FirstRunTest, OkEscapeTheCloseBoxAndThePanesEndCloseTheNotice) {
    // Four ways; the last works through the pane's own destruction.
    const std::pair<const char*, std::function<void(CWnd * &pPane, HWND hNotice)>> ways[] = {
        {"OK", [](CWnd*&, HWND h) { SendMessageA(GetDlgItem(h, IDOK), BM_CLICK, 0, 0); }},
        {"Escape", [](CWnd*&, HWND h) { DispatchKeyPress(h, VK_ESCAPE); }},
        {"close box", [](CWnd*&, HWND h) { SendMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"pane destroyed", [](CWnd*& pPane, HWND) { pPane->DestroyWindow(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.first);
        CWnd*& pPane = NewPane(m_strName);
        ASSERT_TRUE(pPane);
        Pane(pPane)->ShowFirstRunNotice();
        ASSERT_TRUE(Pane(pPane)->m_pFirstRunDlg);
        const HWND hNotice = *Pane(pPane)->m_pFirstRunDlg;
        // Activated so that Escape reaches it.
        SetActiveWindow(hNotice);
        way.second(pPane, hNotice);
        PumpUntilIdle();
        EXPECT_FALSE(IsWindow(hNotice));
        // Where the pane remains, its pointer to the notice is cleared, and the pane is then
        // destroyed before the next iteration.
        if (pPane) {
            EXPECT_EQ(Pane(pPane)->m_pFirstRunDlg, nullptr);
            pPane->DestroyWindow();
        }
    }
}

TEST_F(FirstRunTest, TheNoticeIsLaidOutAsItsTemplateSays) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_TRUE(pPane);
    Pane(pPane)->ShowFirstRunNotice();
    ASSERT_TRUE(Pane(pPane)->m_pFirstRunDlg);
    const HWND hNotice = *Pane(pPane)->m_pFirstRunDlg;
    const DWORD dwStyle = GetWindowLongA(hNotice, GWL_STYLE);
    const DWORD dwFrame = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // A popup with a modal frame, caption and window menu; not a child and not resizable.
    EXPECT_EQ(dwStyle & (dwFrame | WS_CHILD | WS_THICKFRAME), dwFrame);
    // Position and size are mapped each on its own, as the template's are.
    auto dialogRect = [&](int x, int y, int cx, int cy) {
        // CRect here carries x, y, cx, cy; MapDialogRect converts each pair and the sum gives the
        // rectangle, so for (5, 5, 20, 20) the origin and the size are rounded apart.
        CRect rc(x, y, cx, cy);
        MapDialogRect(hNotice, &rc);
        return CRect(rc.left, rc.top, rc.left + rc.right, rc.top + rc.bottom);
    };
    CRect rcClient;
    GetClientRect(hNotice, &rcClient);
    // 186 by 66 dialog units.
    EXPECT_EQ(rcClient.Size(), dialogRect(0, 0, 186, 66).Size());

    std::vector<HWND> controls;
    for (HWND h = GetWindow(hNotice, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        controls.push_back(h);
    // The icon, the text and the OK button, in z order.
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(GetWindowLongA(controls[0], GWL_STYLE) & SS_TYPEMASK, (LONG)SS_ICON);
    // Only the corner is compared, because an icon static sizes itself to its icon.
    EXPECT_EQ(RectIn(controls[0], hNotice).TopLeft(), dialogRect(5, 5, 20, 20).TopLeft());
    EXPECT_NE(SendMessageA(controls[0], STM_GETICON, 0, 0), 0);
    EXPECT_EQ(RectIn(controls[1], hNotice), dialogRect(35, 5, 145, 35));
    // The text is compared exactly as the resource holds it.
    EXPECT_STREQ(AfxGetWindowText(controls[1]),
                 "You execute the Vantry is first time.\nPlease note, that to access options list "
                 "and other useful commands, just righ-click to the title bar of the Vantry "
                 "window.");
    EXPECT_EQ(GetDlgCtrlID(controls[2]), IDOK);
    EXPECT_EQ(RectIn(controls[2], hNotice), dialogRect(67, 45, 50, 14));
    EXPECT_STREQ(AfxGetWindowText(controls[2]), "OK");
    // OK is the default button.
    EXPECT_EQ(GetWindowLongA(controls[2], GWL_STYLE) & BS_TYPEMASK, (LONG)BS_DEFPUSHBUTTON);
}

TEST_F(FirstRunTest, TheIconIsAWhiteBalloonWithABlueLetterI) {
    // Its directory entry: 32 x 32, sixteen colours.
    const HMODULE hModule = m_library.Handle();
    // Resource 5061 as a group icon, whose data is the icon directory.
    const HRSRC hGroup = FindResourceA(hModule, MAKEINTRESOURCEA(5061), RT_GROUP_ICON);
    ASSERT_TRUE(hGroup);
    const BYTE* pGroup = static_cast<const BYTE*>(LockResource(LoadResource(hModule, hGroup)));
    ASSERT_TRUE(pGroup);
    // Bytes 4 and 5 hold the image count, little-endian.
    EXPECT_EQ(pGroup[4] | pGroup[5] << 8, 1); // one image
    // Entries follow the six-byte header: width, height and colour count first, then the bits per
    // pixel at offset 6.
    const BYTE* pEntry = pGroup + 6;
    EXPECT_EQ(pEntry[0], 32);
    EXPECT_EQ(pEntry[1], 32);
    EXPECT_EQ(pEntry[2], 16);
    EXPECT_EQ(pEntry[6] | pEntry[7] << 8, 4); // bits a pixel

    const HICON hIcon =
        (HICON)LoadImageA(hModule, MAKEINTRESOURCEA(5061), IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR);
    ASSERT_TRUE(hIcon);
    // Magenta behind the icon shows where its mask lets the background through.
    const COLORREF BEHIND = RGB(255, 0, 255), WHITE = RGB(255, 255, 255), BLUE = RGB(0, 0, 255),
                   BLACK = 0;
    const Image image = RenderToImage(32, 32, [&](CDC& dc) {
        dc.FillSolidRect(CRect(0, 0, 32, 32), BEHIND);
        // Drawn at its native 32 by 32 with the mask applied.
        DrawIconEx(dc.m_hDC, 0, 0, hIcon, 32, 32, 0, nullptr, DI_NORMAL);
    });
    // The icon is destroyed after drawing; the image keeps the pixels.
    DestroyIcon(hIcon);
    const struct {
        const char* pszWhere;
        int x, y;
        COLORREF cr;
    } points[] = {
        {"the corners show through", 0, 0, BEHIND},
        {"", 31, 31, BEHIND},
        {"", 31, 0, BEHIND},
        {"the balloon's left", 5, 11, WHITE},
        {"its right", 26, 11, WHITE},
        {"between the dot and the stem", 15, 8, WHITE},
        {"its tail", 6, 28, WHITE},
        {"the dot of the i", 15, 5, BLUE},
        {"its stem", 16, 13, BLUE},
        {"its foot", 19, 18, BLUE},
        {"the outline", 15, 1, BLACK},
    };
    for (const auto& point : points)
        EXPECT_EQ(image.At(point.x, point.y), point.cr)
            << point.pszWhere << " " << point.x << "," << point.y;
    // Minimum counts keep a largely blank icon from passing on the few sampled points.
    EXPECT_GT(image.Count(WHITE), 350);
    EXPECT_GT(image.Count(BLUE), 50);
}

} // namespace
