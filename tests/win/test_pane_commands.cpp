// The pane's window menu and pane menu, the commands they send, and the
// first-run notice, seen through the menu API, the registry and the windows
// that open and close.
#include "tests/win/pane_fixture.h"

#include <gtest/gtest.h>

#include <shlwapi.h>

#include <vector>

#include "vantry/options/options_sheet.h"

namespace {

const UINT ID_CLOSE = 5051, ID_LEFT = 5052, ID_RIGHT = 5053, ID_TOP = 5054, ID_BOTTOM = 5055,
           ID_UNDOCK = 5056, ID_OPTIONS = 5057;

CString MenuText(HMENU hMenu, UINT nItem, UINT nFlags) {
    char sz[128] = "";
    GetMenuStringA(hMenu, nItem, sz, sizeof sz, nFlags);
    return sz;
}

// Enabled, greyed, checked, as the menu API reports them.
UINT DockStates(HMENU hMenu, UINT nID) {
    return GetMenuState(hMenu, nID, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
}

// What a look at the tracked pane menu saw: its window's top-left corner,
// its Undock state; then it chooses the item of the key.
struct MenuLook {
    bool bSeen = false;
    POINT ptMenu = {};
    UINT nUndockState = 0;
    WPARAM chKey = 0;
} g_look;

void CALLBACK LookAtTrackedMenu(HWND, UINT, UINT_PTR nIDEvent, DWORD) {
    KillTimer(nullptr, nIDEvent);
    const HWND hMenuWnd = FindWindowA("#32768", nullptr);
    if (!hMenuWnd)
        return;
    RECT rc;
    GetWindowRect(hMenuWnd, &rc);
    g_look.bSeen = true;
    g_look.ptMenu = {rc.left, rc.top};
    const HMENU hMenu = (HMENU)SendMessageA(hMenuWnd, MN_GETHMENU, 0, 0);
    g_look.nUndockState = DockStates(hMenu, 5056);
    PostMessageA(hMenuWnd, WM_CHAR, g_look.chKey, 0);
}

class PaneCommandsTest : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        // Docking works and no other window holds an edge, unless a test
        // says otherwise.
        m_shell.answerAppBar = [](DWORD dwMessage, const APPBARDATA&) {
            return (UINT_PTR)(dwMessage == ABM_SETAUTOHIDEBAR);
        };
    }
    CPaneOptions Saved() const { return CPaneOptions(m_strName); }
    void DeleteKey() const { SHDeleteKeyA(HKEY_CURRENT_USER, m_key.Path()); }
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
        HMENU Popup() const { return GetSubMenu(hMenu, 0); }
        HMENU Docking() const { return GetSubMenu(Popup(), 0); }
        HMENU hMenu;
    };
};

TEST_F(PaneCommandsTest, TheMenuResourceHoldsTheItemsInOrder) {
    LoadedPaneMenu menu(m_library.Handle());
    ASSERT_NE(menu.hMenu, nullptr);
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
            EXPECT_EQ(GetMenuItemID(m.hMenu, (int)i), m.items[i].first);
            EXPECT_STREQ(MenuText(m.hMenu, (UINT)i, MF_BYPOSITION), m.items[i].second);
            const UINT nState = GetMenuState(m.hMenu, (UINT)i, MF_BYPOSITION);
            EXPECT_EQ(m.items[i].first == 0, (nState & MF_SEPARATOR) != 0);
            if (m.items[i].first != 0) {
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
    for (UINT nID : {SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, SC_SIZE})
        EXPECT_EQ(GetMenuState(hMenu, nID, MF_BYCOMMAND), (UINT)-1) << std::hex << nID;
    EXPECT_NE(GetMenuState(hMenu, SC_CLOSE, MF_BYCOMMAND), (UINT)-1);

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
    EXPECT_EQ(DockStates(hDocking, ID_UNDOCK), (UINT)MF_GRAYED);
    EXPECT_STREQ(MenuText(hDocking, ID_UNDOCK, MF_BYCOMMAND), "&Undock");
}

TEST_F(PaneCommandsTest, AWindowMenuKeepsTheStatesOfItsCreation) {
    StoreDocked(ABE_TOP);
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_TRUE(pPane && Pane(pPane)->IsDocked());
    // Built before the restore docked the pane: floating states.
    const HMENU hDocking = GetSubMenu(GetSystemMenu(*pPane, FALSE), 0);
    ASSERT_NE(hDocking, nullptr);
    EXPECT_EQ(DockStates(hDocking, ID_TOP), 0u);
    EXPECT_EQ(DockStates(hDocking, ID_UNDOCK), (UINT)MF_GRAYED);
    pPane->SendMessage(PWM_UNDOCK);
    EXPECT_EQ(DockStates(hDocking, ID_UNDOCK), (UINT)MF_GRAYED);
}

TEST_F(PaneCommandsTest, ThePaneMenuGreysForeignEdgesAndChecksItsOwn) {
    FakeShell& shell = m_shell;
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_TRUE(pPane);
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
        shell.appBarCalls.clear();
        LoadedPaneMenu menu(m_library.Handle());
        CMenu docking;
        docking.m_hMenu = menu.Docking();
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
        SetCursorPos(300, 250);
        g_look = MenuLook{};
        g_look.chKey = c.chKey;
        SetTimer(nullptr, 0, 50, &LookAtTrackedMenu);
        Pane(pPane)->ShowPaneMenu();
        PumpUntilIdle();
        ASSERT_TRUE(g_look.bSeen);
        EXPECT_EQ(CPoint(g_look.ptMenu), CPoint(300, 250));
        EXPECT_EQ(g_look.nUndockState, c.nUndockState);
        // One sheet, opened and then activated.
        if (pPane) {
            ASSERT_TRUE(Pane(pPane)->m_pOptionsSheet);
            EXPECT_TRUE(!pSheet || Pane(pPane)->m_pOptionsSheet == pSheet);
            pSheet = Pane(pPane)->m_pOptionsSheet;
            hSheet = *pSheet;
        }
    }
    // Closed: the pane gone, and its sheet with it.
    EXPECT_EQ(pPane, nullptr);
    EXPECT_FALSE(IsWindow(hSheet));
}

} // namespace
