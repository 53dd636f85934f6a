// The display list dialog of a pane: what it lists, how choosing an entry
// scrolls the docked pane, and when it closes.
#include "tests/win/pane_fixture.h"

#include <gtest/gtest.h>

#include "vantry/options/display_list_dialog.h"
#include "vantry/res/resource.h"

#include <functional>
#include <vector>

namespace {

class DisplayListTest : public PaneTest {
protected:
    // A pane of displays with the given top names ("" for none: no bottom
    // name either).
    CWnd*& NewNamedPane(std::initializer_list<const char*> names) {
        // Each call makes a new pane and starts m_displays afresh, so an index always matches the
        // position of its name in names.
        CWnd*& pPane = NewPane(m_strName);
        EXPECT_NE(pPane, nullptr);
        m_displays.clear();
        for (const char* pszName : names) {
            // A null is still pushed when creation fails, so later indexes keep matching the
            // names.
            CWnd* pDisplay = pPane ? m_createGraphDisplay(pPane) : nullptr;
            EXPECT_NE(pDisplay, nullptr);
            if (pDisplay) {
                // Names are posted, not set, and the pump below applies them before any list is
                // opened; an empty top name is shown as "Unnamed".
                PostString(*pDisplay, PWM_SET_TOP_NAME, pszName);
                PostString(*pDisplay, PWM_SET_BOTTOM_NAME, "");
            }
            m_displays.push_back(pDisplay);
        }
        PumpUntilIdle();
        return pPane;
    }
    static CDisplayListDialog* OpenList(CWnd* pPane) {
        // The dialog may be created or activated through messages, so the pump runs before the
        // pane's pointer is read; null means no list is open.
        Pane(pPane)->ShowDisplayList();
        PumpUntilIdle();
        return Pane(pPane)->m_pDisplayListDlg;
    }
    // The notification the list sends its dialog for a click on nItem.
    static LRESULT Notify(CDisplayListDialog* pDialog, UINT nCode, int nItem) {
        NMITEMACTIVATE nm = {};
        nm.hdr.hwndFrom = pDialog->m_list.m_hWnd;
        nm.hdr.idFrom = IDC_DISPLAY_LIST;
        nm.hdr.code = nCode;
        nm.iItem = nItem;
        return ::SendMessageA(*pDialog, WM_NOTIFY, IDC_DISPLAY_LIST, (LPARAM)&nm);
    }
    // The display a PWM_SHOW_DISPLAY waiting for the pane names, or null.
    static LPARAM QueuedShowDisplay(CWnd* pPane) {
        MSG msg;
        // PM_NOREMOVE leaves the message queued for the pane to handle later; lParam carries the
        // display, and 0 means no such message waits.
        return PeekMessageA(&msg, *pPane, PWM_SHOW_DISPLAY, PWM_SHOW_DISPLAY, PM_NOREMOVE)
                   ? msg.lParam
                   : 0;
    }

    std::vector<CWnd*> m_displays;
};

TEST_F(DisplayListTest, ListsTheDisplaysSortedByNameWithThePanesImage) {
    // Created in the order CPU, Alpha, unnamed; sorting must put them Alpha, CPU, Unnamed.
    CWnd*& pPane = NewNamedPane({"CPU", "Alpha", ""});
    ASSERT_NE(pPane, nullptr);
    CDisplayListDialog* pDialog = OpenList(pPane);
    ASSERT_NE(pDialog, nullptr);
    const HWND hDialog = *pDialog;
    CListCtrl& list = pDialog->m_list;

    const struct {
        const char* pszText;
        CWnd* pDisplay;
    } expected[] = {{"Alpha", m_displays[1]}, {"CPU", m_displays[0]}, {"Unnamed", m_displays[2]}};
    ASSERT_EQ(list.GetItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(list.GetItemText(i, 0), expected[i].pszText) << i;
        EXPECT_EQ(list.GetItemData(i), (DWORD_PTR)expected[i].pDisplay) << i;
        EXPECT_EQ(list.GetItemImage(i), 0) << i;
    }
    // Filled once: a display added now waits for the next opening.
    ASSERT_NE(m_createGraphDisplay(pPane), nullptr);
    EXPECT_EQ(list.GetItemCount(), 3);

    EXPECT_EQ(AfxGetWindowText(hDialog), "Vantry display list");
    EXPECT_EQ(::GetWindow(hDialog, GW_OWNER), pPane->m_hWnd);
    EXPECT_TRUE(pDialog->GetExStyle() & WS_EX_TOOLWINDOW);
    const DWORD dwListStyle = LVS_REPORT | LVS_SINGLESEL | LVS_SORTASCENDING | LVS_SHAREIMAGELISTS |
                              LVS_NOSORTHEADER | WS_TABSTOP;
    EXPECT_EQ(list.GetStyle() & dwListStyle, dwListStyle);
    // The dialog manager draws a control's border as a sunken edge.
    EXPECT_TRUE((list.GetStyle() & WS_BORDER) || (list.GetExStyle() & WS_EX_CLIENTEDGE));
    EXPECT_EQ(list.GetExtendedStyle(),
              (DWORD)(LVS_EX_FULLROWSELECT | LVS_EX_TWOCLICKACTIVATE | LVS_EX_UNDERLINEHOT));
    // Dialog units are mapped with the dialog's own font, so the expected rectangle holds for any
    // font size.
    CRect rcList(4, 3, 178, 150);
    ::MapDialogRect(hDialog, &rcList);
    EXPECT_EQ(RectIn(list, hDialog), rcList);
    CRect rcClient;
    list.GetClientRect(&rcClient);
    EXPECT_EQ(list.GetColumnText(0), "Display");
    // The single column is 16 pixels narrower than the client area.
    EXPECT_EQ(list.GetColumnWidth(0), rcClient.Width() - 16);
    EXPECT_TRUE(pDialog->IsWindowVisible());

    HIMAGELIST hImages = Pane(pPane)->GetImageList()->m_hImageList;
    EXPECT_EQ(list.GetImageList(LVSIL_SMALL), hImages);
    pDialog->DestroyWindow();
    EXPECT_FALSE(IsWindow(hDialog));
    // The list shares the pane's image list under LVS_SHAREIMAGELISTS, so destroying the dialog
    // must leave the pane's one image in place.
    EXPECT_EQ(ImageList_GetImageCount(hImages), 1) << "the list destroyed the pane's images";
}

// A click or a double click on an entry asks the pane for its display and
// closes the list; the docked pane then scrolls that display into view.
TEST_F(DisplayListTest, ChoosingAnEntryScrollsTheDockedPaneToItsDisplay) {
    // FakeShell answers the shell's appbar calls, so docking does not depend on the real taskbar.
    FakeShell shell;
    CWnd*& pPane = NewNamedPane({"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9"});
    ASSERT_NE(pPane, nullptr);
    Pane(pPane)->SetAutoHide(FALSE);
    pPane->ShowWindow(SW_SHOW);
    pPane->SendMessage(PWM_DOCK, 0, ABE_LEFT);
    PumpUntilIdle();
    ASSERT_TRUE(Pane(pPane)->IsDocked());
    CRect rcClient;
    pPane->GetClientRect(&rcClient);
    // Ten displays overflow the docked pane, so the last starts below the client area and only
    // scrolling can bring it into view.
    ASSERT_GT(ChildRect(m_displays[9]).bottom, rcClient.bottom) << "all ten fit on the screen";

    const struct {
        UINT nCode;
        int nItem;
    } cases[] = {{(UINT)NM_CLICK, 9}, {(UINT)NM_DBLCLK, 0}};
    for (const auto& c : cases) {
        CDisplayListDialog* pDialog = OpenList(pPane);
        ASSERT_NE(pDialog, nullptr);
        const HWND hDialog = *pDialog;
        // The dialog is gone and the pane's pointer cleared while the handler runs, before the
        // show request has been handled.
        EXPECT_EQ(Notify(pDialog, c.nCode, c.nItem), 0);
        EXPECT_FALSE(IsWindow(hDialog)) << c.nItem;
        EXPECT_EQ(Pane(pPane)->m_pDisplayListDlg, nullptr) << c.nItem;
        // Checked before the pump: the chosen display is asked for through a posted
        // PWM_SHOW_DISPLAY.
        EXPECT_EQ(QueuedShowDisplay(pPane), (LPARAM)m_displays[c.nItem]) << c.nItem;
        PumpUntilIdle();
        CWnd* pChosen = m_displays[c.nItem];
        EXPECT_TRUE(pChosen->IsWindowVisible()) << c.nItem;
        // The pump handles the request, which must scroll the chosen display to within the client
        // area.
        EXPECT_LE(ChildRect(pChosen).bottom, rcClient.bottom) << c.nItem;
    }
}

// The list view's own click, made with the mouse, reaches the dialog and
// survives the list going with it.
TEST_F(DisplayListTest, AMouseClickOnAnEntryClosesTheList) {
    CWnd*& pPane = NewNamedPane({"CPU", "Alpha"});
    ASSERT_NE(pPane, nullptr);
    pPane->ShowWindow(SW_SHOW);
    CDisplayListDialog* pDialog = OpenList(pPane);
    ASSERT_NE(pDialog, nullptr);
    const HWND hDialog = *pDialog;
    // LVM_GETITEMRECT reads the part to measure from left, so LVIR_LABEL goes there as input.
    RECT rcItem = {LVIR_LABEL, 0, 0, 0};
    ASSERT_TRUE(::SendMessageA(pDialog->m_list, LVM_GETITEMRECT, 1, (LPARAM)&rcItem));
    POINT pt = {(rcItem.left + rcItem.right) / 2, (rcItem.top + rcItem.bottom) / 2};
    pDialog->m_list.ClientToScreen(&pt);
    // The real click below must land on the list, not on a window over it.
    ASSERT_EQ(::WindowFromPoint(pt), pDialog->m_list.m_hWnd);

    SetCursorPos(pt.x, pt.y);
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    // A real click makes the list view raise its own notification, unlike Notify, which sends one
    // made by hand.
    ASSERT_EQ(SendInput(2, inputs, sizeof(INPUT)), 2u);
    // Gives the list's own click handling time to run before the window is checked.
    PumpFor(200);
    EXPECT_FALSE(IsWindow(hDialog));
    EXPECT_EQ(Pane(pPane)->m_pDisplayListDlg, nullptr);
}

TEST_F(DisplayListTest, AClickThatChoosesNoDisplayKeepsTheList) {
    CWnd*& pPane = NewNamedPane({"CPU"});
    ASSERT_NE(pPane, nullptr);
    CDisplayListDialog* pDialog = OpenList(pPane);
    ASSERT_NE(pDialog, nullptr);
    // Inserted straight into the list, with item data 0, so clicking it names no display.
    const int nStray = pDialog->m_list.InsertItem(1, "no display", 0); // item data 0
    ASSERT_GE(nStray, 0);
    // -1 is a click outside every item; neither it nor the stray item may close the list or queue
    // a show request.
    for (int nItem : {-1, nStray}) {
        EXPECT_EQ(Notify(pDialog, (UINT)NM_CLICK, nItem), 0) << nItem;
        EXPECT_EQ(Pane(pPane)->m_pDisplayListDlg, pDialog) << nItem;
        EXPECT_TRUE(IsWindow(*pDialog)) << nItem;
        EXPECT_EQ(QueuedShowDisplay(pPane), 0) << nItem;
    }
}

TEST_F(DisplayListTest, OpeningAgainActivatesTheOpenList) {
    CWnd*& pPane = NewNamedPane({"CPU"});
    ASSERT_NE(pPane, nullptr);
    pPane->ShowWindow(SW_SHOW);
    CDisplayListDialog* pDialog = OpenList(pPane);
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->m_ppSelf, &Pane(pPane)->m_pDisplayListDlg);
    // A null back reference is ignored: the dialog keeps pointing at the pane's member.
    pDialog->SetBackReference(nullptr);
    EXPECT_EQ(pDialog->m_ppSelf, &Pane(pPane)->m_pDisplayListDlg);

    ::SetActiveWindow(*pPane);
    ASSERT_NE(GetActiveWindow(), pDialog->m_hWnd);
    const int nWindows = CountThreadWindows();
    EXPECT_EQ(OpenList(pPane), pDialog);
    EXPECT_EQ(GetActiveWindow(), pDialog->m_hWnd);
    EXPECT_EQ(CountThreadWindows(), nWindows);
}

// Escape, the close box and undocking close the list and clear the pane's
// pointer; destroying the pane closes it too.
TEST_F(DisplayListTest, ClosesOnEscapeCloseBoxUndockAndWithThePane) {
    FakeShell shell;
    const struct {
        const char* pszHow;
        std::function<void(CWnd* pPane, CDisplayListDialog*)> close;
    } cases[] = {
        {"escape", [](CWnd*, CDisplayListDialog* p) { DispatchKeyPress(p->m_list, VK_ESCAPE); }},
        {"close box",
         [](CWnd*, CDisplayListDialog* p) { ::SendMessageA(*p, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"undock", [](CWnd* pPane, CDisplayListDialog*) { pPane->SendMessage(PWM_UNDOCK); }},
        {"pane destroyed", [](CWnd* pPane, CDisplayListDialog*) { pPane->DestroyWindow(); }},
    };
    for (const auto& c : cases) {
        CWnd*& pPane = NewNamedPane({"CPU"});
        ASSERT_NE(pPane, nullptr) << c.pszHow;
        Pane(pPane)->SetAutoHide(FALSE);
        // Docked first, because undocking only means something for a docked pane.
        pPane->SendMessage(PWM_DOCK, 0, ABE_TOP);
        // Counted before the list opens, so closing must remove exactly the windows it added.
        const int nWindows = CountThreadWindows();
        CDisplayListDialog* pDialog = OpenList(pPane);
        ASSERT_NE(pDialog, nullptr) << c.pszHow;
        ::SetFocus(pDialog->m_list);
        const HWND hDialog = *pDialog;

        c.close(pPane, pDialog);
        PumpUntilIdle();
        EXPECT_FALSE(IsWindow(hDialog)) << c.pszHow;
        // The pane-destroyed case leaves the pane's variable null; in the others the pane is
        // destroyed so the next case starts with a fresh one.
        if (pPane) {
            EXPECT_EQ(Pane(pPane)->m_pDisplayListDlg, nullptr) << c.pszHow;
            EXPECT_EQ(CountThreadWindows(), nWindows) << c.pszHow;
            pPane->DestroyWindow();
        }
    }
}

// The list serves only the docked pane: undocking closes it while the pane
// still holds its edge, before the edge is given up.
TEST_F(DisplayListTest, UndockClosesTheListBeforeGivingUpTheEdge) {
    FakeShell shell;
    CWnd*& pPane = NewNamedPane({"CPU"});
    ASSERT_NE(pPane, nullptr);
    Pane(pPane)->SetAutoHide(FALSE);
    pPane->SendMessage(PWM_DOCK, 0, ABE_RIGHT);
    ASSERT_TRUE(Pane(pPane)->IsDocked());
    CDisplayListDialog* pDialog = OpenList(pPane);
    ASSERT_NE(pDialog, nullptr);
    const HWND hDialog = *pDialog;
    std::vector<BOOL> listOpenAtRelease;
    // Records whether the list still exists each time the pane asks the shell to clear its
    // auto-hide registration; answering 1 reports success.
    shell.answerAppBar = [&](DWORD dwMessage, const APPBARDATA& abd) {
        if (dwMessage == ABM_SETAUTOHIDEBAR && !abd.lParam)
            listOpenAtRelease.push_back(IsWindow(hDialog));
        return (UINT_PTR)1;
    };
    pPane->SendMessage(PWM_UNDOCK);
    // Exactly one such call, made after the list was already gone.
    EXPECT_EQ(listOpenAtRelease, std::vector<BOOL>{FALSE});
    EXPECT_EQ(Pane(pPane)->m_pDisplayListDlg, nullptr);
}

} // namespace
