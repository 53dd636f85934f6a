// Window objects: message routing, creation and end of life.
#include "tests/win/harness.h"

#include <gtest/gtest.h>

namespace {

// Tests a window-object framework: message-map dispatch, the unpacking done by typed entries,
// notifications from real common controls, derived maps searched before their base, creation
// parameters, self-deletion and failed creation, attach and detach ownership of windows, drawing
// objects and menus, the pre-translation walk, the message pump, and several helpers for window
// classes, tooltips, mouse leave, icons, spin buttons and the tray. Most window tests send or post
// messages to probe classes whose handlers each append one line to a per-object log, then compare
// that log in order with an expected list. g_nDeleted counts probe destructions and is reset by
// the fixture's SetUp, so each WndTest counts its deletions from zero.
const UINT WM_TEST_PING = WM_USER + 7;
// The system gives the number out at run time, and the same string yields the same number within a
// session, so the ON_REGISTERED_MESSAGE entry compares against this variable rather than a
// constant.
const UINT g_nRegistered = RegisterWindowMessageA("VQ_TEST_REGISTERED");

// Incremented by ~CProbeWnd and therefore also by every class derived from it. Tests built with
// plain TEST do not reset it.
int g_nDeleted;

// Records what reached it through its message map.
class CProbeWnd : public CWnd {
public:
    // Lets a test see whether an object was deleted, and how many times, including deletions made
    // by PostNcDestroy's delete this.
    ~CProbeWnd() override { ++g_nDeleted; }

    // A 50 by 40 popup at the screen origin with no parent or owner. lpParam travels in
    // CREATESTRUCT::lpCreateParams to OnCreate, which stores it in lpCreateParams.
    BOOL CreateTopLevel(LPVOID lpParam = nullptr) {
        return CreateEx(0, nullptr, "probe", WS_POPUP, 0, 0, 50, 40, nullptr, nullptr, lpParam);
    }
    // A visible 10 by 10 child whose control id is nID. Its parent must already have a window.
    BOOL CreateChild(CWnd* pParent, UINT nID) {
        return Create(nullptr, "child", WS_VISIBLE, CRect(0, 0, 10, 10), pParent, nID);
    }

    // Each handler appends one line in arrival order. Tests clear the log after creation, because
    // OnCreate has already logged "create" by then.
    std::vector<CString> log;
    // PostNcDestroy deletes the object only when this is set, so set it only on objects made with
    // new.
    BOOL bAutoDelete = FALSE;
    // Makes OnCreate return -1, which makes the Create call fail.
    BOOL bFailCreate = FALSE;
    // The value PreTranslateMessage returns for a ping. TRUE counts as handled: the walk up the
    // parents stops and the message is never dispatched.
    BOOL bSwallowPreTranslate = FALSE;
    // Counts the pings that reached this object's PreTranslateMessage, whether or not they were
    // swallowed.
    int nPreTranslated = 0;
    LPVOID lpCreateParams = nullptr;

    // Ignores everything but WM_TEST_PING by returning FALSE, so other messages carry on to their
    // normal dispatch.
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message != WM_TEST_PING)
            return FALSE;
        ++nPreTranslated;
        return bSwallowPreTranslate;
    }

protected:
    // Runs after the window's last message has been handled, which is the last point at which the
    // object may still be touched.
    void PostNcDestroy() override {
        if (bAutoDelete)
            delete this;
    }

    // Returning -1 before calling the base refuses the creation. Otherwise the handler records the
    // caller's parameter and logs "create" before the base handler runs.
    afx_msg int OnCreate(LPCREATESTRUCT lpcs) {
        if (bFailCreate)
            return -1;
        lpCreateParams = lpcs->lpCreateParams;
        log.push_back("create");
        return CWnd::OnCreate(lpcs);
    }
    // Logs the client size. The test's popup has no frame, so MoveWindow to 30 by 20 logs "size 30
    // 20".
    afx_msg void OnSize(UINT, int cx, int cy) {
        CString str;
        str.Format("size %d %d", cx, cy);
        log.push_back(str);
    }
    // The result depends on wParam so the sender can see that this handler produced it. For
    // example, wParam 3 returns 44.
    afx_msg LRESULT OnPing(WPARAM wParam, LPARAM) {
        CString str;
        str.Format("ping %u", (UINT)wParam);
        log.push_back(str);
        return 41 + wParam;
    }
    // Returns lParam doubled, so lParam 9 returns 18.
    afx_msg LRESULT OnRegistered(WPARAM, LPARAM lParam) {
        log.push_back("registered");
        return lParam * 2;
    }
    afx_msg void OnOpen() { log.push_back("open"); }
    // Receives the id that matched the range entry. Both ends, 200 and 209, are included.
    afx_msg void OnPick(UINT nID) {
        CString str;
        str.Format("pick %u", nID);
        log.push_back(str);
    }
    // The value stored through pResult becomes the result of the WM_NOTIFY SendMessage, which the
    // test checks as 5.
    afx_msg void OnItemClick(NMHDR* pHdr, LRESULT* pResult) {
        CString str;
        str.Format("click %u", (UINT)pHdr->idFrom);
        log.push_back(str);
        *pResult = 5;
    }

    DECLARE_MESSAGE_MAP()
};

// Each entry ties one message, command id, id range or notification code and id to a handler.
// Anything that matches no entry goes to the base map, CWnd.
BEGIN_MESSAGE_MAP(CProbeWnd, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_MESSAGE(WM_TEST_PING, OnPing)
ON_REGISTERED_MESSAGE(g_nRegistered, OnRegistered)
ON_COMMAND(100, OnOpen)
ON_COMMAND_RANGE(200, 209, OnPick)
ON_NOTIFY(NM_CLICK, 300, OnItemClick)
END_MESSAGE_MAP()

// Inherits the probe's map and adds one entry in front of it.
class CDerivedProbeWnd : public CProbeWnd {
protected:
    // Maps the same message as CProbeWnd::OnPing and returns 7, not 41 plus wParam, so the result
    // shows which of the two handlers ran.
    afx_msg LRESULT OnPingAgain(WPARAM, LPARAM) {
        log.push_back("derived ping");
        return 7;
    }
    DECLARE_MESSAGE_MAP()
};

// Chains to CProbeWnd's map, so messages with no entry here, such as the registered one, still
// reach the base handlers.
BEGIN_MESSAGE_MAP(CDerivedProbeWnd, CProbeWnd)
ON_MESSAGE(WM_TEST_PING, OnPingAgain)
END_MESSAGE_MAP()

// Logs what the typed entries hand their handlers; the sender of a scroll by
// its control id, or "none" when it comes without an object. The two maps
// below pick the standard messages and the controls' notifications.
class CTypedProbeWnd : public CProbeWnd {
protected:
    // Formats up to three unsigned values. A format that names fewer leaves the extra arguments
    // unused, and the defaults of 0 fill in the unnamed ones.
    void Add(const char* pszFormat, UINT a = 0, UINT b = 0, UINT c = 0) {
        CString str;
        str.Format(pszFormat, a, b, c);
        log.push_back(str);
    }
    // GetDlgCtrlID gives the id the bar was created with: 12 for the scroll bar and 403 for the
    // vertical trackbar in the tests.
    void AddScroll(const char* pszBar, UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
        CString str;
        if (pScrollBar)
            str.Format("%s %u %u from %d", pszBar, nSBCode, nPos, pScrollBar->GetDlgCtrlID());
        else
            str.Format("%s %u %u from none", pszBar, nSBCode, nPos);
        log.push_back(str);
    }

    // The entry splits lParam into the repeat count from the low word and the flags from the high
    // word. MAKELPARAM(3, 0x14B) with VK_LEFT therefore logs "key 37 3 0x14b".
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
        Add("key %u %u %#x", nChar, nRepCnt, nFlags);
    }
    // The thread id comes from lParam. wParam FALSE with lParam 1234 logs "activate app 0 1234".
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID) {
        Add("activate app %u %u", bActive, dwThreadID);
    }
    afx_msg void OnMouseLeave() { Add("mouse leave"); }
    // Does not call the base handler, so the window is not destroyed by the default close
    // handling; the test checks it still exists afterwards.
    afx_msg void OnClose() { Add("close"); }
    // The TRUE returned here becomes the message result, which the table expects for this case.
    afx_msg BOOL OnQueryNewPalette() {
        Add("query new palette");
        return TRUE;
    }
    // Only the object of this window compares equal to this. The palette change sent with another
    // window's handle logs "none".
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd) {
        Add(pFocusWnd == this ? "palette changed by this" : "palette changed by none");
    }
    // The code comes from wParam's low word and the position from its high word.
    // MAKEWPARAM(SB_THUMBTRACK, 300) logs "hscroll 5 300".
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
        AddScroll("hscroll", nSBCode, nPos, pScrollBar);
    }
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
        AddScroll("vscroll", nSBCode, nPos, pScrollBar);
    }
    afx_msg void OnClicked() { Add("clicked"); }
    // Asks the combo box with id 401 for its selection at the moment of the notification. One step
    // down from item 0 logs "selection 1".
    afx_msg void OnSelChange() {
        Add("selection %u", (UINT)::SendDlgItemMessageA(m_hWnd, 401, CB_GETCURSEL, 0, 0));
    }
    // NMITEMACTIVATE begins with an NMHDR, so the header pointer the entry passes can be cast to
    // the full record.
    afx_msg void OnListClick(NMHDR* pHdr, LRESULT*) {
        Add("click item %u", (UINT) reinterpret_cast<NMITEMACTIVATE*>(pHdr)->iItem);
    }
    // Keeps only the LVIS_SELECTED bit of the new state, so a selected item logs "state 0x2"
    // whatever other state bits come with it.
    afx_msg void OnItemChanged(NMHDR* pHdr, LRESULT*) {
        const NMLISTVIEW* pList = reinterpret_cast<NMLISTVIEW*>(pHdr);
        Add("item %u state %#x", (UINT)pList->iItem, pList->uNewState & LVIS_SELECTED);
    }
};

// Maps only standard window messages to the handlers it inherits from CTypedProbeWnd.
class CMessageProbeWnd : public CTypedProbeWnd {
    DECLARE_MESSAGE_MAP()
};

// Each typed entry selects the handler of the matching name and unpacks wParam and lParam into its
// arguments.
BEGIN_MESSAGE_MAP(CMessageProbeWnd, CTypedProbeWnd)
ON_WM_KEYDOWN()
ON_WM_ACTIVATEAPP()
ON_WM_MOUSELEAVE()
ON_WM_CLOSE()
ON_WM_QUERYNEWPALETTE()
ON_WM_PALETTECHANGED()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
END_MESSAGE_MAP()

class CControlProbeWnd : public CTypedProbeWnd {
    DECLARE_MESSAGE_MAP()
};

// Trackbars report movement as WM_HSCROLL or WM_VSCROLL to their parent. The button and combo box
// entries match by control id, and the two list-view entries match by code together with id 404.
BEGIN_MESSAGE_MAP(CControlProbeWnd, CTypedProbeWnd)
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_BN_CLICKED(400, OnClicked)
ON_CBN_SELCHANGE(401, OnSelChange)
ON_NOTIFY(LVN_ITEMCHANGED, 404, OnItemChanged)
ON_NOTIFY(NM_CLICK, 404, OnListClick)
END_MESSAGE_MAP()

class WndTest : public ::testing::Test {
protected:
    // Runs before each WndTest, so deletion counts start at zero in each test.
    void SetUp() override { g_nDeleted = 0; }
};

// Sends each kind of message directly and then checks the whole log at once, so both which
// handlers ran and their order are tested.
TEST_F(WndTest, MessageMapDispatchesEachKindToItsHandler) {
    CProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel());
    // Once creation succeeds, the handle maps back to this very object.
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd.m_hWnd));
    wnd.log.clear();

    EXPECT_EQ(44, wnd.SendMessage(WM_TEST_PING, 3));
    EXPECT_EQ(18, wnd.SendMessage(g_nRegistered, 0, 9));
    wnd.SendMessage(WM_COMMAND, 100);
    // 199 and 210 lie outside 200 to 209 and log nothing, leaving only "pick 200" and "pick 209".
    for (WPARAM nID : {199, 200, 209, 210}) // the range's ends, and beyond them nobody
        wnd.SendMessage(WM_COMMAND, nID);
    // A control's click counts as a command; its other notifications do not.
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(205, BN_CLICKED), (LPARAM)wnd.m_hWnd);
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(205, EN_CHANGE), (LPARAM)wnd.m_hWnd);
    // The id 300 and the code NM_CLICK together match the ON_NOTIFY entry.
    NMHDR hdr = {wnd.m_hWnd, 300, (UINT)NM_CLICK};
    EXPECT_EQ(5, wnd.SendMessage(WM_NOTIFY, 300, reinterpret_cast<LPARAM>(&hdr)));
    hdr.idFrom = 301;
    // No entry has id 301, so nothing is logged and the result is 0.
    EXPECT_EQ(0, wnd.SendMessage(WM_NOTIFY, 301, reinterpret_cast<LPARAM>(&hdr)));
    EXPECT_EQ(0, wnd.SendMessage(WM_NOTIFY, 300, 0)); // no header: ignored
    // The size change sends WM_SIZE, which produces the log's last line.
    wnd.MoveWindow(0, 0, 30, 20);

    std::vector<CString> expected = {"ping 3",   "registered", "open",      "pick 200",
                                     "pick 209", "pick 205",   "click 300", "size 30 20"};
    EXPECT_EQ(expected, wnd.log);
    wnd.DestroyWindow();
    // Destroying the window also clears the object's handle.
    EXPECT_EQ(nullptr, wnd.m_hWnd);
}

// Each row sends one message and expects exactly one log line and the given result.
TEST_F(WndTest, TypedEntriesUnpackTheMessageForTheirHandlers) {
    CMessageProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel());
    // A window with no object, used as the palette changer that is not this window.
    HWND hForeign =
        CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr);
    // Attached so the handle in lParam leads to an object. Its control id, 12, is passed in the
    // HMENU argument.
    CWnd bar;
    ASSERT_TRUE(bar.Attach(CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | SBS_VERT, 0, 0, 5, 20,
                                           wnd.m_hWnd, (HMENU)12, nullptr, nullptr)));
    const struct {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* pszLogged;
        LRESULT lResult;
    } cases[] = {
        {WM_KEYDOWN, VK_LEFT, MAKELPARAM(3, 0x14B), "key 37 3 0x14b", 0},
        {WM_ACTIVATEAPP, FALSE, 1234, "activate app 0 1234", 0},
        {WM_MOUSELEAVE, 0, 0, "mouse leave", 0},
        {WM_CLOSE, 0, 0, "close", 0},
        {WM_QUERYNEWPALETTE, 0, 0, "query new palette", TRUE},
        {WM_PALETTECHANGED, (WPARAM)wnd.m_hWnd, 0, "palette changed by this", 0},
        {WM_PALETTECHANGED, (WPARAM)hForeign, 0, "palette changed by none", 0},
        {WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 300), 0, "hscroll 5 300 from none", 0},
        {WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 7), (LPARAM)bar.m_hWnd, "vscroll 4 7 from 12", 0},
    };
    for (const auto& c : cases) {
        wnd.log.clear();
        EXPECT_EQ(c.lResult, wnd.SendMessage(c.message, c.wParam, c.lParam)) << c.pszLogged;
        EXPECT_EQ(std::vector<CString>{c.pszLogged}, wnd.log);
    }
    EXPECT_TRUE(IsWindow(wnd.m_hWnd)); // the close was handled, not defaulted
    DestroyWindow(hForeign);
}

// Controls notify their parent as a user's input makes them: a button click,
// a selection moved by a key, trackbars moved by keys, a click on a list item
// (the list view's codes are negative).
TEST_F(WndTest, ControlNotificationsReachTheirEntries) {
    CControlProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel());
    // Registers the trackbar and list-view window classes that the children below are created
    // from.
    const INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES | ICC_LISTVIEW_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&icc));
    // Each child is 100 by 80, visible, at the parent's origin, and has its control id passed as
    // the HMENU.
    auto child = [&](LPCSTR lpszClass, DWORD dwStyle, UINT nID) {
        return CreateWindowExA(0, lpszClass, "", WS_CHILD | WS_VISIBLE | dwStyle, 0, 0, 100, 80,
                               wnd.m_hWnd, (HMENU)(UINT_PTR)nID, nullptr, nullptr);
    };
    const HWND hButton = child("BUTTON", BS_PUSHBUTTON, 400);
    const HWND hCombo = child("COMBOBOX", CBS_DROPDOWNLIST, 401);
    const HWND hTrack = child(TRACKBAR_CLASSA, TBS_HORZ, 402);
    CWnd vertical; // an object: the scroll names it
    // Unlike hTrack, this trackbar has an object, so its scroll logs "from 403" while the
    // horizontal one logs "from none".
    ASSERT_TRUE(vertical.Attach(child(TRACKBAR_CLASSA, TBS_VERT, 403)));
    const HWND hList = child(WC_LISTVIEWA, LVS_LIST, 404);
    ASSERT_TRUE(hButton && hCombo && hTrack && hList);
    // Three entries with the first one selected, so VK_DOWN moves the selection to index 1.
    for (LPCSTR psz : {"Value", "Delta", "Speed"})
        SendMessageA(hCombo, CB_ADDSTRING, 0, (LPARAM)psz);
    SendMessageA(hCombo, CB_SETCURSEL, 0, 0);
    // Both trackbars get the range 0 to 10 and start at position 5.
    for (HWND hTrackbar : {hTrack, vertical.m_hWnd}) {
        SendMessageA(hTrackbar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
        SendMessageA(hTrackbar, TBM_SETPOS, TRUE, 5);
    }
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.pszText = const_cast<LPSTR>("item");
    // LVM_INSERTITEMA returns the new item's index, which is 0 here. The item sits at the list's
    // top left, where the later click lands.
    ASSERT_EQ(0, SendMessageA(hList, LVM_INSERTITEMA, 0, (LPARAM)&item));
    // Drains what the setup queued before clearing the log, so only notifications caused by the
    // input below are compared.
    PumpUntilIdle();
    wnd.log.clear();

    // BM_CLICK makes the button send BN_CLICKED to its parent.
    SendMessageA(hButton, BM_CLICK, 0, 0);
    SendMessageA(hCombo, WM_KEYDOWN, VK_DOWN, 0);
    // The key press moves the trackbar by one line (TB_LINEDOWN) and the release ends the move
    // (TB_ENDTRACK). Neither code carries a position, so both lines log 0.
    SendMessageA(hTrack, WM_KEYDOWN, VK_RIGHT, 0);
    SendMessageA(hTrack, WM_KEYUP, VK_RIGHT, 0);
    // Only a key press goes to this trackbar, so it gives a single vscroll line.
    vertical.SendMessage(WM_KEYDOWN, VK_DOWN);
    // The list follows a press until the release, which waits in the queue.
    PostMessageA(hList, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    // The press selects item 0, logging "item 0 state 0x2". The release then yields NM_CLICK,
    // logging "click item 0" after it.
    SendMessageA(hList, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PumpUntilIdle();

    // One line step to the right from 5 gives 6.
    EXPECT_EQ(6, SendMessageA(hTrack, TBM_GETPOS, 0, 0));
    // Trackbar codes: TB_LINEDOWN 1, TB_ENDTRACK 8.
    const std::vector<CString> expected = {
        "clicked",
        "selection 1",
        "hscroll 1 0 from none",
        "hscroll 8 0 from none",
        "vscroll 1 0 from 403",
        "item 0 state 0x2",
        "click item 0",
    };
    EXPECT_EQ(expected, wnd.log);
}

TEST_F(WndTest, DerivedMapIsSearchedBeforeItsBase) {
    CDerivedProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel());
    wnd.log.clear();
    // Only the derived handler runs: the result is 7 rather than 41, and the log holds "derived
    // ping" with no "ping 0".
    EXPECT_EQ(7, wnd.SendMessage(WM_TEST_PING));
    EXPECT_EQ(2, wnd.SendMessage(g_nRegistered, 0, 1)); // still found in the base map
    EXPECT_EQ((std::vector<CString>{"derived ping", "registered"}), wnd.log);
}

TEST_F(WndTest, CreationReachesTheObjectWithItsParameter) {
    CProbeWnd wnd;
    int nHostVariable = 0;
    // Only the address is compared afterwards; the variable is never read through the stored
    // pointer.
    ASSERT_TRUE(wnd.CreateTopLevel(&nHostVariable));
    ASSERT_FALSE(wnd.log.empty());
    // The log's first line shows that OnCreate ran before any other logged handler.
    EXPECT_EQ("create", wnd.log.front());
    EXPECT_EQ(&nHostVariable, wnd.lpCreateParams);
}

TEST_F(WndTest, SelfDeletingObjectIsDeletedOnceWithItsWindow) {
    CProbeWnd* pParent = new CProbeWnd;
    pParent->bAutoDelete = TRUE;
    ASSERT_TRUE(pParent->CreateTopLevel());
    CProbeWnd* pChild = new CProbeWnd;
    pChild->bAutoDelete = TRUE;
    // The child's creation needs the parent's window, so the parent is created first.
    ASSERT_TRUE(pChild->CreateChild(pParent, 1));
    HWND hParent = pParent->m_hWnd;
    HWND hChild = pChild->m_hWnd;

    pParent->DestroyWindow(); // takes the child along
    // Both deletions happen inside DestroyWindow, before it returns, and each object is deleted
    // once.
    EXPECT_EQ(2, g_nDeleted);
    EXPECT_FALSE(IsWindow(hParent));
    // After the deletion neither handle maps to an object any more.
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hParent));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hChild));
    // Pumping afterwards leaves the count at 2, so nothing queued deletes either object a second
    // time.
    PumpUntilIdle();
    EXPECT_EQ(2, g_nDeleted);
}

// Destroys its window, and so deletes itself, from whichever handler the
// message reaches; any later touch of the object faults.
class CSelfDestroyingWnd : public CWnd, public UnreadableWhenDeleted {
public:
    // DestroyWindow is the last thing to touch the object. After it, PostNcDestroy has deleted
    // this, and only the returned constant remains.
    BOOL OnCommand(WPARAM, LPARAM) override {
        DestroyWindow();
        return TRUE;
    }

protected:
    // Deletes without condition, so every object of this class must come from new.
    void PostNcDestroy() override { delete this; }
    afx_msg LRESULT OnPing(WPARAM, LPARAM) {
        DestroyWindow();
        return 0;
    }
    // The result is written and the window destroyed last, so no member is used after the
    // deletion.
    afx_msg void OnItemClick(NMHDR*, LRESULT* pResult) {
        *pResult = 0;
        DestroyWindow();
    }
    DECLARE_MESSAGE_MAP()
};

// Routes the ping and the click on id 300; the command 100 reaches OnCommand without a map entry.
BEGIN_MESSAGE_MAP(CSelfDestroyingWnd, CWnd)
ON_MESSAGE(WM_TEST_PING, OnPing)
ON_NOTIFY(NM_CLICK, 300, OnItemClick)
END_MESSAGE_MAP()

TEST_F(WndTest, HandlerThatDeletesItsObjectIsTheLastToTouchIt) {
    // hwndFrom is null; only the id and the code have to match the ON_NOTIFY entry.
    NMHDR hdr = {nullptr, 300, (UINT)NM_CLICK};
    const struct {
        const char* pszRoute;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    } routes[] = {
        {"command", WM_COMMAND, 100, 0},
        {"message map entry", WM_TEST_PING, 0, 0},
        {"notification", WM_NOTIFY, 300, (LPARAM)&hdr},
    };
    // Each route deletes its object, so every pass builds a fresh one on the heap.
    for (const auto& route : routes) {
        CSelfDestroyingWnd* pWnd = new CSelfDestroyingWnd;
        ASSERT_TRUE(pWnd->CreateEx(0, nullptr, "doomed", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr));
        const HWND hWnd = pWnd->m_hWnd;
        ::SendMessageA(hWnd, route.message, route.wParam, route.lParam);
        EXPECT_FALSE(IsWindow(hWnd)) << route.pszRoute;
        // The test expects the freed address recorded by UnreadableWhenDeleted to be the object's
        // own, which shows that the object was deleted on this route.
        EXPECT_EQ(static_cast<void*>(pWnd), UnreadableWhenDeleted::s_pFreed) << route.pszRoute;
        UnreadableWhenDeleted::ReleaseFreed();
    }
}

TEST_F(WndTest, FailedCreationLeavesTheObjectToItsCreator) {
    CProbeWnd* pWnd = new CProbeWnd;
    pWnd->bAutoDelete = TRUE;
    pWnd->bFailCreate = TRUE;
    // OnCreate's -1 makes the creation fail.
    EXPECT_FALSE(pWnd->CreateTopLevel());
    // No window was made, so PostNcDestroy did not delete the object even with bAutoDelete set,
    // and the creator must delete it.
    EXPECT_EQ(0, g_nDeleted);
    EXPECT_EQ(nullptr, pWnd->m_hWnd);
    delete pWnd;
    // Deleting it by hand gives the one deletion.
    EXPECT_EQ(1, g_nDeleted);
}

TEST_F(WndTest, ObjectDeletedBeforeItsWindowTakesTheWindowAlong) {
    HWND hWnd;
    {
        // The stack object's destructor runs at the end of the block, while its window still
        // exists.
        CProbeWnd wnd;
        ASSERT_TRUE(wnd.CreateTopLevel());
        hWnd = wnd.m_hWnd;
    }
    // The window went with the object, and its handle no longer maps to one.
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
}

TEST_F(WndTest, AnAttachedWindowOutlivesItsObject) {
    HWND hWnd =
        CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr);
    {
        CWnd wnd;
        // Attach makes this object the handle's permanent one, as the next line checks.
        ASSERT_TRUE(wnd.Attach(hWnd));
        EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(hWnd));
        CWnd other;
        // The handle already has an object, so the second Attach fails.
        EXPECT_FALSE(other.Attach(hWnd)); // one object per handle
    }
    // Leaving the block detaches the object but leaves the window alive, so the test destroys it
    // itself.
    EXPECT_TRUE(IsWindow(hWnd));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    DestroyWindow(hWnd);
}

TEST_F(WndTest, PreTranslationWalksFromTheTargetUpItsParents) {
    CProbeWnd parent;
    ASSERT_TRUE(parent.CreateTopLevel());
    CProbeWnd child;
    ASSERT_TRUE(child.CreateChild(&parent, 1));
    // A plain window of no object: the walk passes through it.
    HWND hGrandChild = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 5, 5, child.m_hWnd, nullptr,
                                       nullptr, nullptr);
    ASSERT_NE(nullptr, hGrandChild);

    // Posted rather than sent, so the message goes through the pump and its pre-translation; a
    // sent message skips the queue.
    PostMessageA(hGrandChild, WM_TEST_PING, 0, 0);
    PumpUntilIdle();
    // The child returns FALSE, so the walk goes on to the parent, and each sees the ping once.
    EXPECT_EQ(1, child.nPreTranslated);
    EXPECT_EQ(1, parent.nPreTranslated);

    // A child that handles it stops the walk and the dispatch.
    child.bSwallowPreTranslate = TRUE;
    child.log.clear();
    // This time the child is the target. Its TRUE stops the walk before the parent and keeps
    // OnPing from running.
    child.PostMessage(WM_TEST_PING, 1);
    PumpUntilIdle();
    EXPECT_EQ(2, child.nPreTranslated);
    EXPECT_EQ(1, parent.nPreTranslated);
    EXPECT_TRUE(child.log.empty());

    child.bSwallowPreTranslate = FALSE;
    // With FALSE returned, the ping is dispatched and OnPing logs its wParam.
    child.PostMessage(WM_TEST_PING, 2);
    PumpUntilIdle();
    EXPECT_EQ((std::vector<CString>{"ping 2"}), child.log);
}

TEST_F(WndTest, PumpLeavesTheQuitToTheOuterLoop) {
    // Sets the thread's quit flag with exit code 7.
    PostQuitMessage(7);
    // The pump returns FALSE when it meets the quit, and the quit is then still there for
    // PeekMessage to remove.
    EXPECT_FALSE(AfxPumpPendingMessages());
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(7u, msg.wParam);
    // With the quit removed, pumping returns TRUE.
    EXPECT_TRUE(AfxPumpPendingMessages());
}

TEST_F(WndTest, RegisteredWindowClassIsReusedForTheSameLook) {
    HCURSOR hArrow = LoadCursorA(nullptr, IDC_ARROW);
    LPCSTR pszFirst = AfxRegisterWndClass(0, hArrow);
    ASSERT_NE(nullptr, pszFirst);
    // The same style and cursor give back the same name pointer. A different style gives a
    // different class name.
    EXPECT_EQ(pszFirst, AfxRegisterWndClass(0, hArrow));
    EXPECT_STRNE(pszFirst, AfxRegisterWndClass(CS_DBLCLKS, hArrow));
    WNDCLASSA wc;
    ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), pszFirst, &wc));
    // No brush was passed, so the class has no background brush.
    EXPECT_EQ(nullptr, wc.hbrBackground);
    EXPECT_EQ(hArrow, wc.hCursor);
}

TEST_F(WndTest, WindowTipCoversTheWholeWindow) {
    CProbeWnd top, child;
    ASSERT_TRUE(top.CreateTopLevel());
    ASSERT_TRUE(child.CreateChild(&top, 1));
    // 600 becomes the tip's maximum width, as checked below.
    const HWND hTip = AfxCreateWindowTip(child.m_hWnd, 600);
    ASSERT_NE(nullptr, hTip);
    char szClass[32] = "";
    GetClassNameA(hTip, szClass, sizeof szClass);
    EXPECT_STREQ("tooltips_class32", szClass);
    // Masks three bits: the popup bit set, the child bit clear and the always-tip bit set.
    EXPECT_EQ((DWORD)(WS_POPUP | TTS_ALWAYSTIP),
              GetWindowLongA(hTip, GWL_STYLE) & (WS_POPUP | WS_CHILD | TTS_ALWAYSTIP));
    EXPECT_TRUE(GetWindowLongA(hTip, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // A child cannot own a popup: the system hands it to the top-level window.
    EXPECT_EQ(top.m_hWnd, GetWindow(hTip, GW_OWNER));
    EXPECT_EQ(600, SendMessageA(hTip, TTM_GETMAXTIPWIDTH, 0, 0));
    ASSERT_EQ(1, SendMessageA(hTip, TTM_GETTOOLCOUNT, 0, 0));
    TOOLINFOA ti = {};
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    char szText[80] = "";
    ti.lpszText = szText; // the control tells a callback tool by replacing it
    ASSERT_TRUE(SendMessageA(hTip, TTM_ENUMTOOLSA, 0, (LPARAM)&ti));
    // TTF_IDISHWND makes uId the window's handle. TTF_SUBCLASS lets the tip see the tool window's
    // mouse messages itself.
    EXPECT_EQ((UINT)(TTF_IDISHWND | TTF_SUBCLASS), ti.uFlags & (TTF_IDISHWND | TTF_SUBCLASS));
    EXPECT_EQ(child.m_hWnd, ti.hwnd);
    EXPECT_EQ((UINT_PTR)child.m_hWnd, ti.uId);
    EXPECT_EQ(LPSTR_TEXTCALLBACKA, ti.lpszText); // the window gives each text
    // Wraps the existing tip handle; DestroyWindow then destroys it and clears m_hWnd.
    CToolTipCtrl tip(hTip);
    EXPECT_TRUE(tip.DestroyWindow());
    EXPECT_FALSE(IsWindow(hTip));
    EXPECT_EQ(nullptr, tip.m_hWnd);
}

// A request is made only when none is pending, and it brings one
// notification when the mouse goes.
TEST_F(WndTest, MouseLeaveIsAskedForOnlyWhenNoneIsPending) {
    CMessageProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel());
    wnd.ShowWindow(SW_SHOWNOACTIVATE);
    // The first pass claims that a request is already pending, so none is made and no leave is
    // logged. The second pass starts from FALSE, makes one, and sets bTracking to TRUE.
    for (BOOL bPending : {TRUE, FALSE}) {
        // The point 20, 20 lies inside the 50 by 40 window at the screen origin.
        SetCursorPos(20, 20); // over the window
        PumpUntilIdle();
        wnd.log.clear();
        BOOL bTracking = bPending;
        AfxTrackMouseLeave(wnd, bTracking);
        EXPECT_TRUE(bTracking);
        // Moving the cursor off the window lets a pending request report the leave while PumpFor
        // pumps.
        SetCursorPos(500, 500);
        PumpFor(600);
        EXPECT_EQ(bPending ? std::vector<CString>{} : std::vector<CString>{"mouse leave"}, wnd.log);
    }
}

// Attach takes ownership: what an object holds goes with it, unless Detach
// has handed it back first.
template <class TObject, class THandle>
void ExpectAttachTakesOwnership(THandle (*pfnCreate)(), bool (*pfnAlive)(THandle)) {
    // pfnCreate makes a fresh handle, and pfnAlive tells whether a handle still names a live
    // object of its kind.
    const THandle hKept = pfnCreate(), hGone = pfnCreate();
    ASSERT_TRUE(hKept && hGone);
    {
        TObject kept, gone;
        ASSERT_TRUE(kept.Attach(hKept));
        ASSERT_TRUE(gone.Attach(hGone));
        // gone already holds hGone, so attaching a second handle fails.
        EXPECT_FALSE(gone.Attach(hKept)); // one handle at a time
        // Detach hands the handle back, so kept's destructor leaves it alive.
        EXPECT_EQ(hKept, kept.Detach());
    }
    EXPECT_TRUE(pfnAlive(hKept));
    EXPECT_FALSE(pfnAlive(hGone));
    // The temporary attaches hKept and destroys it at the end of the statement.
    TObject().Attach(hKept);
    EXPECT_FALSE(pfnAlive(hKept));
}

TEST(Ownership, AttachedHandlesGoWithTheirObjectUnlessDetached) {
    {
        SCOPED_TRACE("drawing object");
        ExpectAttachTakesOwnership<CPen, HGDIOBJ>(
            [] { return (HGDIOBJ)CreatePen(PS_SOLID, 1, 0); },
            [](HGDIOBJ h) { return GetObjectType(h) == OBJ_PEN; });
    }
    {
        SCOPED_TRACE("device context");
        // A DC made compatible with the screen is a memory DC, so while it lives it reports
        // OBJ_MEMDC.
        ExpectAttachTakesOwnership<CDC, HDC>([] { return CreateCompatibleDC(nullptr); },
                                             [](HDC h) { return GetObjectType(h) == OBJ_MEMDC; });
    }
    {
        SCOPED_TRACE("menu");
        ExpectAttachTakesOwnership<CMenu, HMENU>([] { return CreatePopupMenu(); },
                                                 [](HMENU h) { return IsMenu(h) != FALSE; });
    }
}

TEST(SelectedObject, SelectsForItsScopeAndThenWhatItReplaced) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    // A new DC's initial pen, to which the outer scope must return.
    const HGDIOBJ hOriginal = GetCurrentObject(dc, OBJ_PEN);
    CPen red(PS_SOLID, 1, RGB(255, 0, 0)), blue(PS_SOLID, 1, RGB(0, 0, 255));
    {
        CSelectedObject outer(&dc, &red);
        EXPECT_EQ(red.m_hObject, GetCurrentObject(dc, OBJ_PEN));
        {
            // Built from raw handles rather than objects.
            CSelectedObject inner(dc.m_hDC, blue.m_hObject);
            EXPECT_EQ(blue.m_hObject, GetCurrentObject(dc, OBJ_PEN));
            // A null object selects nothing, so blue stays current.
            CSelectedObject none(&dc, nullptr);
            EXPECT_EQ(blue.m_hObject, GetCurrentObject(dc, OBJ_PEN));
        }
        // Leaving the inner scope restores red, and leaving the outer one restores the original,
        // in reverse order of selection.
        EXPECT_EQ(red.m_hObject, GetCurrentObject(dc, OBJ_PEN));
    }
    EXPECT_EQ(hOriginal, GetCurrentObject(dc, OBJ_PEN));
    // Neither pen is held any more, so both can go.
    EXPECT_TRUE(red.DeleteObject());
    EXPECT_TRUE(blue.DeleteObject());
}

TEST_F(WndTest, InvalidatingAnObjectWithoutAWindowLeavesOtherWindowsAlone) {
    CProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel());
    wnd.ShowWindow(SW_SHOWNA);
    // Clears the update region, so any later invalidation would show up in GetUpdateRect.
    ValidateRect(wnd.m_hWnd, nullptr);
    CWnd windowless;
    // The object has no window. InvalidateRect with a null handle would invalidate every window,
    // including wnd, so the test expects wnd's update region to stay empty.
    windowless.Invalidate();
    RECT rc;
    EXPECT_FALSE(GetUpdateRect(wnd.m_hWnd, &rc, FALSE));
}

TEST_F(WndTest, StylesChangeBitByBitAndSayWhetherTheyChanged) {
    CProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel());
    const DWORD dwStyle = wnd.GetStyle();
    const DWORD dwBoth = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW;
    // Adding and removing no bits changes nothing, so it returns FALSE.
    EXPECT_FALSE(wnd.ModifyStyleEx(0, 0));
    EXPECT_TRUE(wnd.ModifyStyleEx(0, dwBoth));
    EXPECT_EQ(wnd.GetExStyle() & dwBoth, dwBoth);
    // Removes one of the two added bits and keeps the other.
    EXPECT_TRUE(wnd.ModifyStyleEx(WS_EX_DLGMODALFRAME, 0));
    EXPECT_EQ(wnd.GetExStyle() & dwBoth, (DWORD)WS_EX_TOOLWINDOW);
    EXPECT_TRUE(wnd.ModifyStyle(0, WS_CLIPCHILDREN));
    EXPECT_EQ(wnd.GetStyle(), dwStyle | WS_CLIPCHILDREN);
    // Removing a bit that is not set changes nothing, so it returns FALSE.
    EXPECT_FALSE(wnd.ModifyStyle(WS_SYSMENU, 0)); // not set: nothing changes
}

} // namespace

namespace {

TEST(NullArguments, AreRefusedWithoutHarm) {
    // Each null or empty argument returns a refusal or does nothing; none of the calls may crash.
    EXPECT_FALSE(AfxPreTranslateMessage(nullptr));
    AfxDispatchMessage(nullptr);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(nullptr));

    CWnd wnd;
    EXPECT_FALSE(wnd.Attach(nullptr));
    EXPECT_FALSE(wnd.SubclassWindow(nullptr));
    EXPECT_FALSE(wnd.DestroyWindow());
    EXPECT_EQ(nullptr, wnd.Detach());
    EXPECT_TRUE(wnd.GetWindowText().IsEmpty());

    CMenu menu;
    EXPECT_FALSE(menu.Attach(nullptr));
    // An empty menu has no submenu, so the returned object's handle is null.
    EXPECT_EQ(nullptr, menu.GetSubMenu(0).GetSafeHmenu());
    EXPECT_FALSE(menu.TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, nullptr));

    CToolTipCtrl tip;
    EXPECT_FALSE(tip.AddWindowTool(nullptr));
    EXPECT_FALSE(tip.AddTool(nullptr, "tip", CRect(0, 0, 5, 5), 1));
    tip.RelayEvent(nullptr);
    tip.Update();
    tip.SetMaxTipWidth(100);
    EXPECT_FALSE(tip.DestroyWindow());

    CFont font;
    EXPECT_FALSE(font.CreateFontIndirect(nullptr));
    // The nulls passed after the fill must leave it intact: all 4 by 4, that is 16, pixels keep
    // the colour 9, 9, 9.
    Image image = RenderToImage(4, 4, [](CDC& dc) {
        CRect rc(0, 0, 4, 4);
        dc.FillSolidRect(&rc, RGB(9, 9, 9));
        EXPECT_EQ(nullptr, dc.SelectObject(static_cast<CGdiObject*>(nullptr)));
        dc.FillRect(nullptr, nullptr);
        dc.FillRect(&rc, nullptr);
    });
    EXPECT_EQ(16, image.Count(RGB(9, 9, 9)));
}

TEST(Menu, DefaultItemIsChosenByCommandOrByPosition) {
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 10, "ten");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 30, "thirty");
    // A new menu has no default item, so the call returns -1.
    EXPECT_EQ((UINT)-1, GetMenuDefaultItem(menu.m_hMenu, FALSE, 0));
    EXPECT_TRUE(menu.SetDefaultItem(30));
    EXPECT_EQ(30u, GetMenuDefaultItem(menu.m_hMenu, FALSE, 0));
    // With TRUE, 0 is a position: the first item, with command 10. The separator sits at position
    // 1.
    EXPECT_TRUE(menu.SetDefaultItem(0, TRUE));
    EXPECT_EQ(10u, GetMenuDefaultItem(menu.m_hMenu, FALSE, 0));
    // No item has command 99, so it fails.
    EXPECT_FALSE(menu.SetDefaultItem(99));
}

// A submenu removed from one menu lives on in another; deleted, it is gone.
TEST(Menu, RemovingASubmenuKeepsItAndDeletingDestroysIt) {
    CMenu menu, sub;
    ASSERT_TRUE(menu.CreatePopupMenu() && sub.CreatePopupMenu());
    sub.AppendMenu(MF_STRING, 10, "ten");
    // Detached so that sub's destructor does not destroy a menu that menu now holds.
    const HMENU hSub = sub.Detach();
    menu.AppendMenu(MF_POPUP, (UINT_PTR)hSub, "sub");
    menu.AppendMenu(MF_STRING, 20, "twenty");
    // RemoveMenu takes the submenu out without destroying it, leaving one item.
    EXPECT_TRUE(menu.RemoveMenu(0, MF_BYPOSITION));
    EXPECT_EQ(menu.GetMenuItemCount(), 1);
    EXPECT_TRUE(IsMenu(hSub));
    menu.InsertMenu(0, MF_BYPOSITION | MF_POPUP, (UINT_PTR)hSub, "sub again");
    // DeleteMenu destroys the submenu along with its item.
    EXPECT_TRUE(menu.DeleteMenu(0, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(hSub));
}

// Over its owner or another window, pushed back inside the work area where
// centring would put it past an edge.
TEST_F(WndTest, CenterWindowCentresOverAWindowInsideTheWorkArea) {
    CRect rcArea;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcArea, 0);
    CProbeWnd over, owner, wnd;
    ASSERT_TRUE(over.CreateTopLevel() && owner.CreateTopLevel());
    // A 100 by 50 popup owned by owner. A null pOver centres it over owner.
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "centred", WS_POPUP, 0, 0, 100, 50, owner, nullptr));
    const struct {
        const char* pszCase;
        CRect rcOver;
        CWnd* pOver;
        CPoint ptExpected;
    } cases[] = {
        {"inside", CRect(200, 150, 500, 350), &over, CPoint(300, 225)},
        {"the owner", CRect(201, 151, 501, 351), nullptr, CPoint(301, 226)},
        {"odd sizes round down", CRect(10, 10, 121, 71), &over, CPoint(15, 15)},
        {"past the right and bottom",
         CRect(rcArea.right - 40, rcArea.bottom - 20, rcArea.right, rcArea.bottom), &over,
         CPoint(rcArea.right - 100, rcArea.bottom - 50)},
        {"past the left and top",
         CRect(rcArea.left - 80, rcArea.top - 60, rcArea.left + 20, rcArea.top + 20), &over,
         CPoint(rcArea.left, rcArea.top)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        (c.pOver ? c.pOver : &owner)->MoveWindow(&c.rcOver, FALSE);
        wnd.CenterWindow(c.pOver);
        CRect rc;
        wnd.GetWindowRect(&rc);
        EXPECT_EQ(rc,
                  CRect(c.ptExpected.x, c.ptExpected.y, c.ptExpected.x + 100, c.ptExpected.y + 50));
    }
}

// Creates into one object twice: the second is refused and makes nothing.
template <class T, class Create>
void ExpectSecondCreateRefused(const char* pszWhat, Create create) {
    SCOPED_TRACE(pszWhat);
    T object;
    ASSERT_TRUE(create(object));
    const HGDIOBJ hFirst = object.m_hObject;
    // Taken before the second create, so an equal count afterwards shows that no drawing object
    // was made.
    const int nObjects = CountGdiObjects();
    EXPECT_FALSE(create(object));
    // The refused create leaves the first handle in place.
    EXPECT_EQ(hFirst, object.m_hObject);
    EXPECT_EQ(nObjects, CountGdiObjects());
}

TEST(DrawingObjects, CreatingIntoAnObjectThatHoldsOneIsRefusedWithoutMakingAnother) {
    ExpectSecondCreateRefused<CPen>("pen", [](CPen& o) { return o.CreatePen(PS_SOLID, 1, 0); });
    ExpectSecondCreateRefused<CBrush>("brush", [](CBrush& o) { return o.CreateSolidBrush(0); });
    ExpectSecondCreateRefused<CFont>("font", [](CFont& o) {
        return o.CreateFont(-10, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                            OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH,
                            "Tahoma");
    });
    LOGFONTA lf = {};
    lf.lfHeight = -10;
    ExpectSecondCreateRefused<CFont>("font from a record",
                                     [&lf](CFont& o) { return o.CreateFontIndirect(&lf); });
    LOGPALETTE lp = {0x300, 1, {{1, 2, 3, 0}}};
    ExpectSecondCreateRefused<CPalette>("palette",
                                        [&lp](CPalette& o) { return o.CreatePalette(&lp); });
    // A DC for the whole screen, to which the compatible bitmap matches its format.
    CClientDC screen(nullptr);
    ExpectSecondCreateRefused<CBitmap>("compatible bitmap", [&screen](CBitmap& o) {
        return o.CreateCompatibleBitmap(&screen, 4, 4);
    });
    // Two 1-bit rows of two pixels. Each row is padded to a WORD, so two words hold them.
    const WORD bits[2] = {};
    ExpectSecondCreateRefused<CBitmap>(
        "bitmap", [&bits](CBitmap& o) { return o.CreateBitmap(2, 2, 1, 1, bits); });
}

TEST(Icon, ShowsTheColourWhereTheMaskIsBlackAndKeepsCopiesOfBothBitmaps) {
    CClientDC screen(nullptr);
    CBitmap color;
    ASSERT_TRUE(color.CreateCompatibleBitmap(&screen, 8, 8));
    {
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        // Selected only for this block, so the bitmap is deselected again before the icon uses it.
        CSelectedObject selected(&dc, &color);
        CRect rcLeft(0, 0, 4, 8);
        CRect rcRight(4, 0, 8, 8);
        dc.FillSolidRect(&rcLeft, RGB(255, 0, 0));
        dc.FillSolidRect(&rcRight, RGB(0, 0, 0)); // black where the mask lets through
    }
    // One word per row, leftmost pixel in the top bit: the left half opaque.
    const WORD rows[8] = {0xF00F, 0xF00F, 0xF00F, 0xF00F, 0xF00F, 0xF00F, 0xF00F, 0xF00F};
    CBitmap mask;
    ASSERT_TRUE(mask.CreateBitmap(8, 8, 1, 1, rows));
    // Built from the two bitmaps, which are then deleted before drawing, so the icon must hold
    // copies of its own.
    HICON hIcon = AfxCreateIcon(&color, &mask);
    ASSERT_NE(nullptr, hIcon);
    // The colour bitmap still exists after the icon is made.
    EXPECT_NE(0u, GetObjectType(color.m_hObject));
    color.DeleteObject();
    mask.DeleteObject();
    Image image = RenderToImage(8, 8, [hIcon](CDC& dc) {
        CRect rc(0, 0, 8, 8);
        dc.FillSolidRect(&rc, RGB(0, 255, 0));
        DrawIconEx(dc, 0, 0, hIcon, 8, 8, 0, nullptr, DI_NORMAL);
    });
    // 32 pixels, that is 4 columns by 8 rows, make up the red left half. The black right half
    // under the transparent mask leaves the green background.
    EXPECT_EQ(32, image.Count(RGB(255, 0, 0)));
    // Pixel 3,7 is the left half's last column in the bottom row; pixel 4,0 is the first column of
    // the right half.
    EXPECT_EQ(RGB(255, 0, 0), image.At(3, 7));
    EXPECT_EQ(RGB(0, 255, 0), image.At(4, 0));
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(hIcon, &info));
    EXPECT_TRUE(info.fIcon);
    // GetIconInfo hands back new bitmaps, which the caller deletes.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(hIcon);
    // Without a mask no icon is made.
    EXPECT_EQ(nullptr, AfxCreateIcon(&color, nullptr));
    EXPECT_EQ(nullptr, AfxCreateIcon(&color, &mask)); // both gone
}

TEST(SpinButton, StepsWithinItsRangeAndWritesTheNumberIntoItsBuddy) {
    InitCommonControls();
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 200, 50, nullptr, nullptr));
    CWnd edit;
    // Created first, so the spin's auto-buddy style picks this edit, the sibling before it.
    ASSERT_TRUE(edit.Create("EDIT", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 20), &parent, 1));
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT |
                                UDS_AUTOBUDDY | UDS_NOTHOUSANDS,
                            CRect(0, 0, 12, 20), &parent, 2));
    EXPECT_TRUE(spin.IsKindOf(RUNTIME_CLASS(CSpinButtonCtrl)));
    EXPECT_EQ(edit.m_hWnd, spin.GetBuddy());
    int nLower = 0, nUpper = 0;
    spin.GetRange32(nLower, nUpper);
    EXPECT_EQ(100, nLower); // the control's own default: 100 at the bottom
    EXPECT_EQ(0, nUpper);

    spin.SetRange32(-5, 5000);
    spin.GetRange32(nLower, nUpper);
    EXPECT_EQ(-5, nLower);
    EXPECT_EQ(5000, nUpper);
    // The buddy-int style writes the position into the edit. The no-thousands style keeps 1234
    // free of a separator.
    spin.SetPos32(1234);
    EXPECT_EQ(CString("1234"), edit.GetWindowText()); // no thousands separator
    // The call returns the previous position, 1234, while 9999 is held at the upper bound of 5000.
    EXPECT_EQ(1234, spin.SetPos32(9999));             // held at the top
    EXPECT_EQ(5000, spin.GetPos32());
    edit.SetWindowText("-3"); // what the user typed counts
    EXPECT_EQ(-3, spin.GetPos32());

    // Returns the old buddy and leaves the spin with none.
    EXPECT_EQ(edit.m_hWnd, spin.SetBuddy(nullptr));
    EXPECT_EQ(nullptr, spin.GetBuddy());
    parent.DestroyWindow();
}

TEST(ShellCalls, TrayRecordGoesToTheShellInItsFirstFormOf88Bytes) {
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    AFX_NOTIFYICONDATA nid = {};
    nid.cbSize = sizeof nid;
    nid.hWnd = wnd.m_hWnd;
    nid.uID = 7;
    nid.uFlags = NIF_TIP;
    lstrcpyA(nid.szTip, "tip");
    // The record's size is 88 bytes, which is what the shell is handed.
    EXPECT_EQ(88u, nid.cbSize);
    {
        // For the lifetime of shell, AfxNotifyIcon's calls go to it and are recorded. The answer
        // is TRUE only for NIM_ADD, so the delete reports FALSE.
        FakeShell shell;
        shell.answerNotify = [](DWORD dwMessage, const NOTIFYICONDATAA&) {
            return dwMessage == NIM_ADD;
        };
        EXPECT_TRUE(AfxNotifyIcon(NIM_ADD, &nid));
        EXPECT_FALSE(AfxNotifyIcon(NIM_DELETE, &nid));
        ASSERT_EQ(2u, shell.notifyCalls.size());
        // The record reaches the shell with its size, id and tip unchanged.
        EXPECT_EQ(88u, shell.notifyCalls[0].data.cbSize);
        EXPECT_EQ(7u, shell.notifyCalls[0].data.uID);
        EXPECT_STREQ("tip", shell.notifyCalls[0].data.szTip);
    }
    // The real shell takes it.
    EXPECT_TRUE(AfxNotifyIcon(NIM_ADD, &nid));
    EXPECT_TRUE(AfxNotifyIcon(NIM_DELETE, &nid));
    wnd.DestroyWindow();
}

} // namespace
