// Panes as a host drives them: the exports bound by name, the pane messages,
// layout, lifetime and the settings a pane hands its displays.
#include "tests/win/pane_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <utility>

namespace {

// Drives panes through the library's exported creation and deletion functions and the PWM_
// messages a host posts, then reads back styles, window classes, rectangles, pixels, registry
// values and resource counts. NewPane, NewGraph and Register return references to slots that the
// tests expect to read null once their window is gone, which is how lifetime is seen. Posted
// messages act only when PumpUntilIdle drains the queue, so layout and payload checks follow a
// pump. Settings go through CPaneOptions and CPaneColors keyed by the pane name; Exchange(true)
// stores them, and a later pane of that name starts from them.
TEST_F(PaneTest, WindowsAsCreatedByTheExports) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    EXPECT_STREQ(pPane->GetWindowText(), "Vantry");
    // The pane starts hidden: its caption and window menu are set, but WS_VISIBLE is not.
    EXPECT_EQ(pPane->GetStyle() & (WS_CAPTION | WS_SYSMENU | WS_VISIBLE),
              (DWORD)(WS_CAPTION | WS_SYSMENU));
    // A topmost tool window, which keeps it out of the taskbar.
    EXPECT_EQ(pPane->GetExStyle() & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST),
              (DWORD)(WS_EX_TOOLWINDOW | WS_EX_TOPMOST));
    EXPECT_STREQ(Pane(pPane)->m_strName, m_strName);
    const HWND hToolTip = Pane(pPane)->m_hToolTip;
    char szClass[32] = "";
    GetClassNameA(hToolTip, szClass, sizeof szClass);
    EXPECT_STREQ(szClass, "tooltips_class32");
    // The tooltip is owned by the pane, which is why destroying the pane at the end takes the
    // tooltip window with it.
    EXPECT_EQ(GetWindow(hToolTip, GW_OWNER), pPane->m_hWnd);
    // No display yet: the window keeps the size it was created with.
    const CRect rcEmpty = WindowRect(pPane);
    EXPECT_EQ(rcEmpty.TopLeft(), CPoint(100, 100));
    // With no display to place, neither a switch to a row nor a new display size moves or resizes
    // the window.
    pPane->PostMessage(PWM_SET_HORIZONTAL);
    PumpUntilIdle();
    Pane(pPane)->SetDisplaySize(250, 150);
    EXPECT_EQ(WindowRect(pPane), rcEmpty);
    Pane(pPane)->SetDisplaySize(200, 100);

    CWnd* pGraph = NewGraph(pPane);
    // Register gives a plain display the same kind of slot that a NewGraph display gets.
    CWnd* pPlain = Register(m_createDisplay(pPane));
    ASSERT_TRUE(pGraph && pPlain);
    EXPECT_TRUE(pGraph->IsKindOf(RUNTIME_CLASS(CGraphDisplayWnd)));
    EXPECT_TRUE(pPlain->IsKindOf(RUNTIME_CLASS(CDisplayWnd)));
    EXPECT_FALSE(pPlain->IsKindOf(RUNTIME_CLASS(CGraphDisplayWnd)));
    EXPECT_STREQ(pGraph->GetWindowText(), "Graph display");
    EXPECT_STREQ(pPlain->GetWindowText(), "Display");
    // One plain class for all: arrow cursor, no background brush, no icon.
    for (CWnd* pWnd : {pPane, pGraph, pPlain}) {
        EXPECT_EQ(GetClassLongA(*pWnd, GCL_STYLE), 0u);
        EXPECT_EQ((HCURSOR)GetClassLongPtrA(*pWnd, GCLP_HCURSOR), LoadCursor(nullptr, IDC_ARROW));
        EXPECT_EQ(GetClassLongPtrA(*pWnd, GCLP_HBRBACKGROUND), 0);
        EXPECT_EQ(GetClassLongPtrA(*pWnd, GCLP_HICON), 0);
    }
    for (CWnd* pDisplay : {pGraph, pPlain}) {
        // Both kinds are visible children of the pane with a sunken client edge.
        EXPECT_EQ(pDisplay->GetStyle() & (WS_CHILD | WS_VISIBLE), (DWORD)(WS_CHILD | WS_VISIBLE));
        EXPECT_TRUE(pDisplay->GetExStyle() & WS_EX_CLIENTEDGE);
        EXPECT_EQ(pDisplay->GetParent(), pPane);
    }
    // The count covers plain and graph displays alike.
    EXPECT_EQ(Pane(pPane)->GetDisplayCount(), 2);

    // A null name is accepted and gives a pane named "Default".
    CWnd*& pDefault = Register(m_createVantry(nullptr));
    ASSERT_NE(pDefault, nullptr);
    EXPECT_STREQ(Pane(pDefault)->m_strName, "Default");

    pPane->DestroyWindow();
    EXPECT_FALSE(IsWindow(hToolTip));
}

TEST_F(PaneTest, LaysOutAColumnOrARowAndSizesItsWindow) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    CWnd* pFirst = NewGraph(pPane);
    CWnd* pSecond = NewGraph(pPane);
    ASSERT_TRUE(pFirst && pSecond);
    for (CWnd* pDisplay : {pFirst, pSecond}) {
        // Both displays get the same captions and only the first gets a value, so equal rectangles
        // show that layout ignores what a display holds.
        PostString(*pDisplay, PWM_SET_TOP_NAME, "eth0");
        PostString(*pDisplay, PWM_SET_BOTTOM_NAME, "in");
        PostString(*pDisplay, PWM_SET_UNIT, "bytes");
    }
    PostDouble(*pFirst, PWM_ADD_VALUE, 5.0);
    PumpUntilIdle();

    // A new pane stands its displays in a column.
    EXPECT_EQ(ChildRect(pFirst), CRect(1, 2, 201, 102));
    // Worked column: each display is 200 by 100, one pixel in from the left and two down; the next
    // begins 2 below the last bottom, 102 + 2 = 104.
    EXPECT_EQ(ChildRect(pSecond), CRect(1, 104, 201, 204));
    // The window is 8 wider than a display, 200 + 8 = 208, and 2 * 100 + 2 + 6 plus the caption
    // tall.
    EXPECT_EQ(WindowRect(pPane), CRect(100, 100, 308, 308 + m_cyCaption));

    pPane->PostMessage(PWM_SET_HORIZONTAL);
    PumpUntilIdle();
    // In a row each display ends at y 100, so it is 98 tall rather than 100, and the second starts
    // 2 past the first's right edge, 201 + 2 = 203.
    EXPECT_EQ(ChildRect(pFirst), CRect(1, 2, 201, 100));
    EXPECT_EQ(ChildRect(pSecond), CRect(203, 2, 403, 100));
    // Width grows to 410, and height drops to 104 plus the caption.
    EXPECT_EQ(WindowRect(pPane), CRect(100, 100, 510, 204 + m_cyCaption));

    // The gap between the displays is the pane's own face.
    pPane->ShowWindow(SW_SHOWNOACTIVATE);
    PumpUntilIdle();
    const Image image = CaptureClient(*pPane);
    // x 202 lies in the two-pixel gap between 201 and 203.
    EXPECT_EQ(image.At(202, 50), GetSysColor(COLOR_BTNFACE));
    // The right margin beyond the second display is face too.
    EXPECT_EQ(image.At(image.cx - 1, 50), GetSysColor(COLOR_BTNFACE));

    // Nothing of this is saved.
    EXPECT_EQ(CPaneOptions(m_strName).m_nPosition, VERTICAL);

    // A new size lays the row out again at once, with no pump: 1 + 250 + 2 = 253 for the second
    // display, with its bottom at 120.
    Pane(pPane)->SetDisplaySize(250, 120);
    EXPECT_EQ(ChildRect(pSecond), CRect(253, 2, 503, 120));
    SIZE size;
    // Each display is told the new size as well, and reports the full 250 by 120 although in the
    // row it shows 118 rows.
    static_cast<CDisplayWnd*>(pFirst)->GetDisplaySize(size);
    EXPECT_EQ(CSize(size), CSize(250, 120));
}

TEST_F(PaneTest, DeletingDisplaysAndTheLastOneWithItsPane) {
    CWnd*& pPane = NewPane(m_strName);
    CWnd*& pOther = NewPane(m_strName + ".other");
    ASSERT_TRUE(pPane && pOther);
    CWnd*& pFirst = NewGraph(pPane);
    CWnd*& pSecond = NewGraph(pPane);
    CWnd*& pForeign = NewGraph(pOther);
    ASSERT_TRUE(pFirst && pSecond && pForeign);
    // Handles are copied now because the slots are cleared when their windows go.
    const HWND hPane = *pPane, hFirst = *pFirst, hForeign = *pForeign;

    // A display of another pane is refused with 0 and left alive.
    EXPECT_EQ(m_deleteGraphDisplay(pPane, pForeign), 0);
    EXPECT_TRUE(IsWindow(hForeign));
    // A null pane, null display or null parent fails without touching anything: 0 from the delete,
    // nullptr from the creators, and still two displays.
    EXPECT_EQ(m_deleteGraphDisplay(nullptr, pFirst), 0);
    EXPECT_EQ(m_deleteGraphDisplay(pPane, nullptr), 0);
    EXPECT_EQ(m_createDisplay(nullptr), nullptr);
    EXPECT_EQ(m_createGraphDisplay(nullptr), nullptr);
    EXPECT_EQ(Pane(pPane)->GetDisplayCount(), 2);

    // The one left moves up into the first place.
    EXPECT_EQ(m_deleteGraphDisplay(pPane, pFirst), 1);
    EXPECT_FALSE(IsWindow(hFirst));
    EXPECT_EQ(pFirst, nullptr);
    EXPECT_EQ(ChildRect(pSecond), CRect(1, 2, 201, 102));
    // The window shrinks to one display: 100 + 6 plus the caption tall.
    EXPECT_EQ(WindowRect(pPane), CRect(100, 100, 308, 206 + m_cyCaption));

    // Deleting the last display also destroys the pane and clears the pane's slot.
    EXPECT_EQ(m_deleteGraphDisplay(pPane, pSecond), 1);
    EXPECT_EQ(pSecond, nullptr);
    EXPECT_EQ(pPane, nullptr);
    EXPECT_FALSE(IsWindow(hPane));

    // Destroying a pane takes its displays along.
    pOther->DestroyWindow();
    EXPECT_EQ(pOther, nullptr);
    EXPECT_EQ(pForeign, nullptr);
}

TEST_F(PaneTest, ADisplayDestroyedDirectlyLeavesTheList) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    CWnd*& pFirst = NewGraph(pPane);
    CWnd*& pSecond = NewGraph(pPane);
    ASSERT_TRUE(pFirst && pSecond);
    // Destroyed behind the pane's back, the display still leaves the count, and the second display
    // moves into the first place at (1, 2).
    pFirst->DestroyWindow();
    EXPECT_EQ(pFirst, nullptr);
    EXPECT_EQ(Pane(pPane)->GetDisplayCount(), 1);
    EXPECT_EQ(ChildRect(pSecond), CRect(1, 2, 201, 102));
    Pane(pPane)->SetDisplaySize(220, 110); // lays out what is left
    // 1 + 220 = 221 and 2 + 110 = 112.
    EXPECT_EQ(ChildRect(pSecond), CRect(1, 2, 221, 112));
    // The export still works on the remaining display and, since that display is the last, ends
    // the pane.
    EXPECT_EQ(m_deleteGraphDisplay(pPane, pSecond), 1);
    EXPECT_EQ(pPane, nullptr);
}

// The pane goes with its last display also when that display is destroyed
// directly, unless a display has been added before the messages are pumped.
TEST_F(PaneTest, ALastDisplayDestroyedDirectlyTakesThePaneUnlessAnotherCame) {
    // Each case uses a fresh pane so the two outcomes can be compared.
    for (bool bAnotherCame : {false, true}) {
        SCOPED_TRACE(bAnotherCame ? "another came" : "none came");
        CWnd*& pPane = NewPane(m_strName);
        ASSERT_NE(pPane, nullptr);
        CWnd*& pDisplay = NewGraph(pPane);
        ASSERT_NE(pDisplay, nullptr);
        const HWND hPane = *pPane;
        pDisplay->DestroyWindow();
        EXPECT_EQ(pDisplay, nullptr);
        if (bAnotherCame) {
            // Right after the direct destroy the pane still exists; its own end waits in the
            // message queue.
            ASSERT_NE(pPane, nullptr);
            EXPECT_NE(NewGraph(pPane), nullptr); // pumps the messages
        }
        PumpUntilIdle();
        // After the pump the pane survives exactly when a display arrived in between.
        EXPECT_EQ(IsWindow(hPane) != FALSE, bAnotherCame);
        EXPECT_EQ(pPane != nullptr, bAnotherCame);
        if (pPane) {
            EXPECT_EQ(Pane(pPane)->GetDisplayCount(), 1);
            pPane->DestroyWindow();
        }
    }
}

TEST_F(PaneTest, OnlyPanesAreTakenForPanes) {
    CWnd host;
    ASSERT_TRUE(
        host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    // Both exports check that they were given a pane: no display is created and the host window is
    // not destroyed.
    EXPECT_EQ(m_createGraphDisplay(&host), nullptr);
    EXPECT_EQ(m_deleteGraphDisplay(&host, &host), 0);
    EXPECT_TRUE(IsWindow(host));
    host.DestroyWindow();
}

// Hook state lives in globals because a hook procedure receives no context of its own.
HHOOK g_hRefuseHook;
const char* g_pszRefusedName;

// Refuses to create the windows of one window name.
LRESULT CALLBACK RefuseWindows(int nCode, WPARAM wParam, LPARAM lParam) {
    // A nonzero return on HCBT_CREATEWND makes the window creation fail.
    if (nCode == HCBT_CREATEWND) {
        const CBT_CREATEWNDA* pCreate = reinterpret_cast<const CBT_CREATEWNDA*>(lParam);
        // Windows without a name pass through, since strcmp cannot take null.
        if (pCreate->lpcs->lpszName && strcmp(pCreate->lpcs->lpszName, g_pszRefusedName) == 0)
            return 1;
    }
    return CallNextHookEx(g_hRefuseHook, nCode, wParam, lParam);
}

TEST_F(PaneTest, WindowsThatCannotBeCreatedLeaveNothing) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    ASSERT_NE(NewGraph(pPane), nullptr);
    const CRect rcPane = WindowRect(pPane);
    // The baseline is taken after one pane and one display exist, so only what failed creations
    // keep is measured.
    const size_t nBefore = CrtHeapBytesInUse();
    // The hook is on this thread only, where the exports create their windows.
    g_hRefuseHook = SetWindowsHookExA(WH_CBT, &RefuseWindows, nullptr, GetCurrentThreadId());
    const std::pair<const char*, std::function<CWnd*()>> creations[] = {
        {"Vantry", [&] { return m_createVantry(m_strName); }},
        {"Graph display", [&] { return m_createGraphDisplay(pPane); }},
        {"Display", [&] { return m_createDisplay(pPane); }},
    };
    for (const auto& creation : creations) {
        g_pszRefusedName = creation.first;
        // Ten failures per kind, so anything a failed creation keeps would add up past the
        // 512-byte allowance.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(creation.second(), nullptr) << creation.first;
    }
    UnhookWindowsHookEx(g_hRefuseHook);
    // Failed display creations leave the list and the pane's window as they were.
    EXPECT_EQ(Pane(pPane)->GetDisplayCount(), 1);
    EXPECT_EQ(WindowRect(pPane), rcPane);
    EXPECT_LE(CrtHeapBytesInUse(), nBefore + 512);
}

TEST_F(PaneTest, BackReferenceOnlyForAVariableHoldingThePane) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    // A variable that does not hold the pane, given a value that is checked unchanged at the end.
    CWnd* pStranger = reinterpret_cast<CWnd*>(0x1234);
    pPane->PostMessage(PWM_SET_BACKREF, 0, (LPARAM)&pStranger);
    // A null address is posted too; neither request may displace the pane's own back reference.
    pPane->PostMessage(PWM_SET_BACKREF, 0, 0);
    PumpUntilIdle();
    pPane->DestroyWindow();
    // The slot NewPane returned is still cleared on destruction.
    EXPECT_EQ(pPane, nullptr);
    // The pane wrote nothing into the variable that did not hold it.
    EXPECT_EQ(pStranger, reinterpret_cast<CWnd*>(0x1234));
}

TEST_F(PaneTest, ShowDisplayIsIgnoredWhileFloating) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    CWnd* pDisplays[6];
    for (CWnd*& pDisplay : pDisplays)
        pDisplay = NewGraph(pPane);
    // One request names the sixth display and one a value that is no display; a floating pane
    // ignores both.
    pPane->PostMessage(PWM_SHOW_DISPLAY, 0, (LPARAM)pDisplays[5]);
    pPane->PostMessage(PWM_SHOW_DISPLAY, 0, 0x1234);
    PumpUntilIdle();
    // m_nFirstVisible stays 0 and no display is hidden.
    EXPECT_EQ(Pane(pPane)->m_nFirstVisible, 0);
    for (CWnd* pDisplay : pDisplays)
        EXPECT_TRUE(pDisplay->GetStyle() & WS_VISIBLE);
}

TEST_F(PaneTest, DisplaysStartWithThePaneSettingsOfTheirTime) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    // Made before any setting changes, to show that later changes do not reach it.
    auto* pBefore = static_cast<CGraphDisplayWnd*>(NewGraph(pPane));

    CPaneOptions& options = *Pane(pPane)->m_pOptions;
    options.m_cxDisplay = 250;
    options.m_cyDisplay = 150;
    options.m_nXScale = 3;
    options.m_bKeepHighest[SPEED] = 1;
    options.m_bKeepLowest[DELTA] = 1;
    options.m_nPosition = HORIZONTAL;
    // Exchange(true) stores the options under the pane's name, where the second pane below reads
    // them.
    options.Exchange(true);
    CPaneColors& colors = *Pane(pPane)->m_pColors;
    colors.m_colors.crBackground = 0x123456;
    colors.m_colors.crHighlightBk = 0x654321;
    // Colours are stored the same way; the change reaches pAfter because it is built after this
    // point.
    colors.Exchange(true);
    auto* pAfter = static_cast<CGraphDisplayWnd*>(NewGraph(pPane));

    // A second pane of the same name reads what the first saved.
    CWnd*& pTwin = NewPane(m_strName);
    ASSERT_NE(pTwin, nullptr);
    auto* pTwinGraph = static_cast<CGraphDisplayWnd*>(NewGraph(pTwin));
    ASSERT_TRUE(pBefore && pAfter && pTwinGraph);
    // The twin reads the row orientation and 250 by 150; in a row the display ends at y 150, as in
    // the earlier row layout.
    EXPECT_EQ(ChildRect(pTwinGraph), CRect(1, 2, 251, 150));

    for (CGraphDisplayWnd* pGraph : {pAfter, pTwinGraph}) {
        SCOPED_TRACE(pGraph == pAfter ? "same pane" : "second pane");
        EXPECT_EQ(pGraph->m_crBackground, 0x123456u);
        EXPECT_EQ(pGraph->m_crHighlightBk, 0x654321u);
        // The graph colour was not changed and keeps the same value in both.
        EXPECT_EQ(pGraph->m_crGraph, 0x00FF00u);
        EXPECT_EQ(pGraph->GetXScale(), 3);
        EXPECT_TRUE(pGraph->GetKeepHighest(SPEED));
        EXPECT_TRUE(pGraph->GetKeepLowest(DELTA));
        // Only the two flags that were set are on.
        EXPECT_FALSE(pGraph->GetKeepHighest(VALUE));
    }
    // The copy is taken once, at construction.
    EXPECT_EQ(pBefore->m_crBackground, 0x000000u);
    // X scale 2 and no kept highest speed: the values from before the change.
    EXPECT_EQ(pBefore->GetXScale(), 2);
    EXPECT_FALSE(pBefore->GetKeepHighest(SPEED));
}

TEST_F(PaneTest, SettingsOutOfRangeFromTheRegistry) {
    CPaneOptions saved(m_strName);
    saved.m_nXScale = 0;   // the graph would divide by it
    saved.m_nPosition = 7; // no orientation: the default column
    saved.Exchange(true);
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    // An orientation outside the known values falls back to the column.
    EXPECT_EQ(Pane(pPane)->GetOrientation(), VERTICAL);
    auto* pGraph = static_cast<CGraphDisplayWnd*>(NewGraph(pPane));
    CWnd* pSecond = NewGraph(pPane);
    ASSERT_TRUE(pGraph && pSecond);
    // A zero X scale falls back to 2.
    EXPECT_EQ(pGraph->GetXScale(), 2);
    // The second display sits in a column: 2 + 100 + 2 = 104.
    EXPECT_EQ(ChildRect(pSecond), CRect(1, 104, 201, 204));
}

// A value of the options record as it is stored, read past the record.
DWORD StoredOption(const CString& strPaneKey, const char* pszName) {
    // The options live under the "Default Options" subkey of the pane's key in HKEY_CURRENT_USER.
    const CString strKey = strPaneKey + "\\Default Options";
    HKEY hKey = nullptr;
    // dwValue starts at 0, which is what comes back when the key cannot be opened.
    DWORD dwValue = 0, cbValue = sizeof dwValue;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, strKey, 0, KEY_READ, &hKey) == ERROR_SUCCESS) {
        RegQueryValueExA(hKey, pszName, nullptr, nullptr, (BYTE*)&dwValue, &cbValue);
        RegCloseKey(hKey);
    }
    return dwValue;
}

// Stored display sizes and timeouts that no pane could use: the pane takes
// the nearest it can, its window holds its display, and docked to the top
// it keeps a bar the mouse can reach and saves what it uses.
TEST_F(PaneTest, StoredSizesThatNoPaneCouldUseGiveTheNearestItCan) {
    FakeShell shell;
    const struct Case {
        uint32_t nStored; // display width and height, auto-hide timeout
        BOOL bDockedTop;
        CSize sizeDisplay;
        int nTimeout;
    } cases[] = {
        {0x7FFFFFFF, FALSE, {290, 190}, 60000},  {0x80000000, FALSE, {200, 100}, 1000},
        {(uint32_t)-5, FALSE, {200, 100}, 1000}, {0, FALSE, {200, 100}, 1000},
        {0x7FFFFFFF, TRUE, {290, 190}, 60000},
    };
    // The docked case spans the screen's width.
    const int cxScreen = GetSystemMetrics(SM_CXSCREEN);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.nStored << (c.bDockedTop ? " top" : ""));
        CPaneOptions stored(m_strName);
        // The cast turns 0x80000000 into the most negative int32 and (uint32_t)-5 into -5; the
        // largest positive value gives 290 by 190 and a 60000 timeout, and every other one gives
        // 200 by 100 and 1000.
        stored.m_cxDisplay = stored.m_cyDisplay = stored.m_nAutoHideTimeout = (int32_t)c.nStored;
        stored.m_bDocked = c.bDockedTop;
        stored.m_nDockSide = ABE_TOP;
        // The dock side is stored in every case but takes effect only where m_bDocked is set.
        stored.Exchange(true);

        CWnd*& pPane = NewPane(m_strName);
        ASSERT_NE(pPane, nullptr);
        CWnd* pDisplay = NewGraph(pPane);
        ASSERT_NE(pDisplay, nullptr);
        CVantryWnd* pVantry = Pane(pPane);
        // ASSERT, because the rest of the iteration depends on the docked state.
        ASSERT_EQ(pVantry->IsDocked(), c.bDockedTop);
        EXPECT_EQ(CSize(pVantry->GetDisplaySize()), c.sizeDisplay);
        EXPECT_EQ(pVantry->GetAutoHideTimeout(), c.nTimeout);
        SIZE size;
        static_cast<CDisplayWnd*>(pDisplay)->GetDisplaySize(size);
        EXPECT_EQ(CSize(size), c.sizeDisplay);

        // A column under a caption floating; a row after the strip docked.
        const CRect rcDisplay = ChildRect(pDisplay);
        CRect rcClient;
        pPane->GetClientRect(&rcClient);
        EXPECT_EQ(rcDisplay.Width(), c.sizeDisplay.cx);
        // The display fits inside the client area whatever was stored.
        EXPECT_LE(rcDisplay.bottom, rcClient.bottom);
        EXPECT_LE(rcDisplay.right, rcClient.right);
        if (!c.bDockedTop) {
            EXPECT_EQ(rcDisplay, CRect(1, 2, 1 + c.sizeDisplay.cx, 2 + c.sizeDisplay.cy));
            // Floating: width cx + 8 and height cy + 6 plus the caption, e.g. 290 + 8 = 298 in the
            // largest case.
            EXPECT_EQ(WindowRect(pPane), CRect(100, 100, 108 + c.sizeDisplay.cx,
                                               106 + m_cyCaption + c.sizeDisplay.cy));
            pPane->DestroyWindow();
            continue;
        }
        // Docked to the top, the display starts at x 12, past the strip, and ends at y cy.
        EXPECT_EQ(rcDisplay, CRect(12, 2, 12 + c.sizeDisplay.cx, c.sizeDisplay.cy));
        // The window is the screen's width and 7 + cy tall, 197 for 190.
        EXPECT_EQ(WindowRect(pPane), CRect(0, 0, cxScreen, 7 + c.sizeDisplay.cy));
        // The docked pane wrote back the values it uses, not the ones it read.
        EXPECT_EQ(StoredOption(m_key.Path(), "Display size X"), (DWORD)c.sizeDisplay.cx);
        EXPECT_EQ(StoredOption(m_key.Path(), "Display size Y"), (DWORD)c.sizeDisplay.cy);
        EXPECT_EQ(StoredOption(m_key.Path(), "Auto-hide timeout"), (DWORD)c.nTimeout);
        // Hidden, its frame's edge stays on screen for the mouse.
        pVantry->m_slide.nDuration = 0;
        pVantry->HideBar();
        // Hidden, the window moves up by 4 + cy and keeps its 7 + cy height, leaving rows 0 to 2
        // on screen.
        EXPECT_EQ(WindowRect(pPane), CRect(0, -4 - c.sizeDisplay.cy, cxScreen, 3));
        // Screen row 1 at mid-width lies in those rows and is hit-tested as border.
        EXPECT_EQ(pPane->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(cxScreen / 2, 1)), HTBORDER);
        pPane->DestroyWindow();
    }
}

TEST_F(PaneTest, FillsADisplayListWithLentImages) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    struct Names {
        const char* pszTop;
        const char* pszBottom;
    } names[] = {{"eth0", "in"}, {"", ""}, {"lo", ""}, {"", "out"}};
    CWnd* pDisplays[4];
    for (int i = 0; i < 4; ++i) {
        pDisplays[i] = NewGraph(pPane);
        // Empty names are posted too, giving each mix of top and bottom.
        PostString(*pDisplays[i], PWM_SET_TOP_NAME, names[i].pszTop);
        PostString(*pDisplays[i], PWM_SET_BOTTOM_NAME, names[i].pszBottom);
    }
    PumpUntilIdle();

    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP, 0, 0, 200, 200, nullptr,
                              nullptr));
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 200, 200), &host, 1));
    // A stale row that the fill must remove: the list ends with exactly the four displays.
    list.InsertItem(0, "stale", 0);
    Pane(pPane)->FillDisplayList(list);

    // Each display goes in at the top: the list reads back to front.
    const char* texts[] = {"; out", "lo", "Unnamed", "eth0; in"};
    // Texts: both names joined by "; ", the top alone, the bottom after "; ", and "Unnamed" when
    // there is neither.
    ASSERT_EQ(list.GetItemCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(list.GetItemText(i, 0), texts[i]);
        // Item data holds the display, in reverse: row i is display 3 - i.
        EXPECT_EQ(list.GetItemData(i), (DWORD_PTR)pDisplays[3 - i]);
        // Every row uses image 0 of the pane's list.
        EXPECT_EQ(list.GetItemImage(i), 0);
    }
    HIMAGELIST hImages = Pane(pPane)->GetImageList()->m_hImageList;
    EXPECT_EQ(list.GetImageList(LVSIL_SMALL), hImages);
    host.DestroyWindow();
    // The pane's image list outlives the list control and keeps its one image.
    EXPECT_EQ(ImageList_GetImageCount(hImages), 1) << "the list destroyed the pane's images";
}

TEST_F(PaneTest, GlyphsAndImagesComeFromTheLibrary) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    const CVantryWnd& pane = *Pane(pPane);
    struct Glyph {
        HICON hIcon;
        int cx, cy;
    } glyphs[] = {{pane.m_hIconClose, 8, 8},   {pane.m_hIconUndock, 8, 8},
                  {pane.m_hIconOptions, 8, 8}, {pane.m_hIconDisplayList, 8, 8},
                  {pane.m_hIconUp, 16, 8},     {pane.m_hIconDown, 16, 8},
                  {pane.m_hIconLeft, 8, 16},   {pane.m_hIconRight, 8, 16}};
    // Close, undock, options and display-list glyphs are 8 by 8; up and down 16 by 8; left and
    // right 8 by 16.
    for (const Glyph& glyph : glyphs) {
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(glyph.hIcon, &info));
        BITMAP mask = {};
        GetObject(info.hbmMask, sizeof(mask), &mask);
        EXPECT_EQ(mask.bmWidth, glyph.cx);
        // A monochrome icon has no colour bitmap and stacks its AND and XOR masks in one bitmap of
        // double height.
        EXPECT_EQ(mask.bmHeight, info.hbmColor ? glyph.cy : 2 * glyph.cy);
        // GetIconInfo hands out bitmaps that the caller deletes.
        DeleteObject(info.hbmMask);
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
    }
    int cx = 0, cy = 0;
    // The image list that the display list borrows holds 16 by 16 images.
    ASSERT_TRUE(ImageList_GetIconSize(pane.m_imageList.m_hImageList, &cx, &cy));
    EXPECT_EQ(CSize(cx, cy), CSize(16, 16));
}

// Batches whose deletions are counted, so that "freed once" shows.
int g_nBatchesDeleted;
struct CountedBatch : SampleBatch {
    ~CountedBatch() override { ++g_nBatchesDeleted; }
};

// One block of each payload kind, two of them batches, and the null blocks
// that are ignored.
void PostEveryPayload(HWND hWnd) {
    for (UINT message : {PWM_ADD_SAMPLES, PWM_SET_SAMPLES}) {
        // From the post on, each batch belongs to the receiver; the counted destructor shows
        // whether it is deleted.
        SampleBatch* pBatch = new CountedBatch;
        pBatch->Add(new BatchEntry{7, 100});
        // A null entry alongside the real one.
        pBatch->Add(nullptr);
        ASSERT_TRUE(PostMessageA(hWnd, message, 0, (LPARAM)pBatch));
    }
    ASSERT_TRUE(PostDouble(hWnd, PWM_ADD_VALUE, 5.0));
    ASSERT_TRUE(PostString(hWnd, PWM_SET_TOP_NAME, "eth0"));
    ASSERT_TRUE(PostString(hWnd, PWM_SET_BOTTOM_NAME, "in"));
    ASSERT_TRUE(PostString(hWnd, PWM_SET_UNIT, "bytes"));
    // The same messages with a zero lParam, which a receiver must pass over.
    for (UINT message : {PWM_ADD_SAMPLES, PWM_SET_SAMPLES, PWM_ADD_VALUE, PWM_SET_TOP_NAME,
                         PWM_SET_BOTTOM_NAME, PWM_SET_UNIT})
        ASSERT_TRUE(PostMessageA(hWnd, message, 0, 0));
}

// A plain display acts only on its captions and the pane on none of these;
// both free every block all the same, and each once.
TEST_F(PaneTest, PayloadsAWindowDoesNotActOnAreFreedOnce) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    CWnd* pPlain = Register(m_createDisplay(pPane));
    ASSERT_NE(pPlain, nullptr);
    for (CWnd* pWnd : {pPane, pPlain})
        PostEveryPayload(*pWnd); // first use of what stays allocated
    PumpUntilIdle();
    // Baseline after the warm-up pump.
    const size_t nBefore = CrtHeapBytesInUse();
    g_nBatchesDeleted = 0;
    for (int i = 0; i < 100; ++i) {
        for (CWnd* pWnd : {pPane, pPlain})
            PostEveryPayload(*pWnd);
        PumpUntilIdle();
    }
    // 100 rounds, 2 windows, 2 batches each: 400 deletions.
    EXPECT_EQ(g_nBatchesDeleted, 100 * 2 * 2);
    // Each round holds some 250 bytes of blocks.
    EXPECT_LE(CrtHeapBytesInUse(), nBefore + 512);
    auto* pDisplay = static_cast<CDisplayWnd*>(pPlain);
    // The captions from the posts did reach the plain display.
    EXPECT_STREQ(pDisplay->GetTopName(), "eth0");
    EXPECT_STREQ(pDisplay->GetBottomName(), "in");
}

// Posts still waiting when their window is destroyed would go with the
// queue entries; the window frees them first.
TEST_F(PaneTest, PayloadsStillQueuedWhenTheWindowGoesAreFreed) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    CWnd*& pKept = NewGraph(pPane); // keeps the pane when the others go
    ASSERT_NE(pKept, nullptr);
    // Posts 250 rounds to each target, then destroys without pumping, so the payloads are still
    // queued when the window goes; each round carries two batches, hence 500 per target.
    auto queueAndDestroy = [&](std::initializer_list<CWnd*> targets,
                               const std::function<void()>& destroy) {
        g_nBatchesDeleted = 0;
        const size_t nBefore = CrtHeapBytesInUse();
        for (int i = 0; i < 250; ++i)
            for (CWnd* pWnd : targets)
                PostEveryPayload(*pWnd);
        destroy();
        PumpUntilIdle();
        EXPECT_EQ(g_nBatchesDeleted, 500 * (int)targets.size());
        EXPECT_LE(CrtHeapBytesInUse(), nBefore + 512);
    };
    PostEveryPayload(*pKept); // first use of what stays allocated
    PumpUntilIdle();

    // Both display kinds, each deleted through the export.
    for (CWnd* (*create)(CWnd*) : {m_createGraphDisplay, m_createDisplay}) {
        SCOPED_TRACE(create == m_createDisplay ? "plain display" : "graph display");
        CWnd*& pDisplay = Register(create(pPane));
        ASSERT_NE(pDisplay, nullptr);
        // Only the going window's posts leave the queue.
        const char* pszName = create == m_createDisplay ? "after plain" : "after graph";
        // A caption for the kept display, queued ahead of the going display's posts, must still
        // arrive.
        PostString(*pKept, PWM_SET_TOP_NAME, pszName);
        queueAndDestroy({pDisplay}, [&] { EXPECT_EQ(m_deleteGraphDisplay(pPane, pDisplay), 1); });
        EXPECT_EQ(pDisplay, nullptr);
        EXPECT_STREQ(static_cast<CDisplayWnd*>(pKept)->GetTopName(), pszName);
    }
    SCOPED_TRACE("pane");
    // Destroying the pane covers queued posts to the pane and to its display at once.
    queueAndDestroy({pPane, pKept}, [&] { pPane->DestroyWindow(); });
    EXPECT_EQ(pPane, nullptr);
    EXPECT_EQ(pKept, nullptr);
}

// The captions in the label colour in bands of their own height at the top
// and the bottom; without names the display is all background.
TEST_F(PaneTest, APlainDisplayPaintsItsCaptions) {
    CWnd*& pPane = NewPane(m_strName);
    ASSERT_NE(pPane, nullptr);
    auto* pDisplay = static_cast<CDisplayWnd*>(Register(m_createDisplay(pPane)));
    ASSERT_NE(pDisplay, nullptr);
    const COLORREF BACKGROUND = 0x101010, LABEL = 0x00FF00, LABEL_BK = 0x202020;
    // The first three colours are the background, the label colour and the label background; the
    // rest are not checked here.
    pDisplay->SetColors({BACKGROUND, LABEL, LABEL_BK, 0x00C000, 0xFFFFFF, 0x0000FF, 0x808080});
    // ApplyColors puts the set colours into use.
    pDisplay->ApplyColors();
    pPane->ShowWindow(SW_SHOWNOACTIVATE);
    PostString(*pDisplay, PWM_SET_TOP_NAME, "eth0");
    PostString(*pDisplay, PWM_SET_BOTTOM_NAME, "in");
    PumpUntilIdle();
    Image image = CaptureClient(*pDisplay);
    ASSERT_GT(image.cy, 60);
    // Pixel rows above yTopBand belong to the top band; rows from yBottomBand on belong to the
    // bottom band.
    const int yTopBand = pDisplay->m_rcContent.top - 1; // the band and one row
    const int yBottomBand = pDisplay->m_rcContent.bottom + 1;
    EXPECT_GE(yTopBand, 8);
    // The bottom band is as tall as the top.
    EXPECT_EQ(image.cy - yBottomBand, yTopBand);
    int nTop = 0, nBottom = 0, nBetween = 0, xMin = image.cx, xMax = -1;
    for (int y = 0; y < image.cy; ++y) {
        for (int x = 0; x < image.cx; ++x) {
            if (image.At(x, y) != LABEL)
                continue;
            (y < yTopBand ? nTop : y >= yBottomBand ? nBottom : nBetween)++;
            if (y < yTopBand) {
                xMin = std::min(xMin, x);
                xMax = std::max(xMax, x);
            }
        }
    }
    EXPECT_GT(nTop, 10);
    EXPECT_GT(nBottom, 5);
    EXPECT_EQ(nBetween, 0);
    // The left and right margins of the top name differ by 3 pixels at most.
    EXPECT_LE(std::abs(xMin - (image.cx - 1 - xMax)), 3) << "top name centred";
    EXPECT_GT(image.Count(LABEL_BK), 0); // the texts' cells

    PostString(*pDisplay, PWM_SET_TOP_NAME, "");
    PostString(*pDisplay, PWM_SET_BOTTOM_NAME, "");
    PumpUntilIdle();
    image = CaptureClient(*pDisplay);
    // With both names empty no band is drawn and the content fills the whole height.
    EXPECT_EQ(image.Count(BACKGROUND), image.cx * image.cy);
    EXPECT_EQ(pDisplay->m_rcContent.bottom - pDisplay->m_rcContent.top, image.cy);
}

TEST_F(PaneTest, APaneLeavesNothingBehind) {
    // One round: a pane, three graph displays, destruction and a pump.
    auto round = [&](const CalledFrom& = {}) {
        CWnd* pPane = m_createVantry(m_strName);
        ASSERT_NE(pPane, nullptr);
        for (int i = 0; i < 3; ++i)
            ASSERT_NE(m_createGraphDisplay(pPane), nullptr);
        pPane->DestroyWindow();
        PumpUntilIdle();
    };
    round(); // first use of classes and resources
    const size_t nBefore = CrtHeapBytesInUse();
    const int nGdiBefore = CountGdiObjects();
    const int nWindowsBefore = CountThreadWindows();
    // Twenty rounds against the baseline; GDI objects and windows must match exactly, and the heap
    // must stay within 512 bytes.
    for (int i = 0; i < 20; ++i)
        round();
    EXPECT_LE(CrtHeapBytesInUse(), nBefore + 512);
    EXPECT_EQ(CountGdiObjects(), nGdiBefore);
    EXPECT_EQ(CountThreadWindows(), nWindowsBefore);
}

} // namespace
