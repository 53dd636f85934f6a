// The router display's user side: its menus, hiding into the tray as an
// icon of both loads, and the preferences dialog, driven as a user and a
// shell would drive them.
#include "tests/win/router_fixture.h"

#include "colourpicker/colour_picker.h"

#include <set>

#include <gtest/gtest.h>

namespace {

const UINT kPreferences = 32771;
const UINT kHideToTray = 32772;
const UINT kRestore = 32773;
const char kPrefsCaption[] = "Router display preferences";

// A shell that keeps one entry per id as the real one does (a second add of
// an id and changes to a missing entry are refused) and keeps the picture of
// the icon of every call as the call saw it.
class RecordingShell : public FakeShell {
public:
    RecordingShell() {
        answerNotify = [this](DWORD dwMessage, const NOTIFYICONDATAA& nid) {
            EXPECT_EQ(88u, nid.cbSize) << "call " << notifyCalls.size();
            icons.push_back(IconImage(nid.hIcon));
            if (dwMessage == NIM_ADD)
                return !bRefuseAdd && entries.insert(nid.uID).second;
            if (dwMessage == NIM_MODIFY)
                return entries.count(nid.uID) != 0;
            return entries.erase(nid.uID) != 0;
        };
    }

    // The icon as it shows on any background, or an empty image for no
    // icon; a pixel that lets the background through fails the test.
    static Image IconImage(HICON hIcon) {
        if (!hIcon)
            return {};
        auto drawOn = [hIcon](COLORREF crBack) {
            return RenderToImage(16, 16, [&](CDC& dc) {
                CRect rc(0, 0, 16, 16);
                dc.FillSolidRect(&rc, crBack);
                DrawIconEx(dc, 0, 0, hIcon, 16, 16, 0, nullptr, DI_NORMAL);
            });
        };
        Image image = drawOn(RGB(255, 0, 255));
        EXPECT_TRUE(ImagesEqual(image, drawOn(RGB(0, 128, 128)))) << "the icon is not opaque";
        ICONINFO info = {};
        EXPECT_TRUE(GetIconInfo(hIcon, &info));
        BITMAP bm = {};
        GetObjectA(info.hbmColor, sizeof bm, &bm);
        EXPECT_EQ(16, bm.bmWidth);
        EXPECT_EQ(16, bm.bmHeight);
        EXPECT_TRUE(info.fIcon);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        return image;
    }

    std::vector<DWORD> Messages() const {
        std::vector<DWORD> messages;
        for (const NotifyCall& call : notifyCalls)
            messages.push_back(call.dwMessage);
        return messages;
    }

    std::vector<Image> icons;
    std::set<UINT> entries;
    bool bRefuseAdd = false;
};

// The icon a user should see: black in a sunken frame (shadow top row and
// left column, highlight bottom row and right column), the CPU bar at x 3
// to 6 and the MEM bar at x 9 to 12 from row nTop down to row 13.
Image ExpectedIcon(int nCpuTop, COLORREF crCpu, int nMemTop, COLORREF crMem) {
    Image image;
    image.cx = image.cy = 16;
    image.pixels.assign(256, kBlack);
    auto put = [&image](int x, int y, COLORREF cr) { image.pixels[(size_t)y * 16 + x] = cr; };
    for (int i = 0; i < 16; ++i) {
        put(i, 0, GetSysColor(COLOR_BTNSHADOW));
        put(0, i, GetSysColor(COLOR_BTNSHADOW));
    }
    for (int i = 0; i < 16; ++i) {
        put(i, 15, GetSysColor(COLOR_BTNHIGHLIGHT));
        put(15, i, GetSysColor(COLOR_BTNHIGHLIGHT));
    }
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 4; ++x) {
            if (y >= nCpuTop)
                put(3 + x, y, crCpu);
            if (y >= nMemTop)
                put(9 + x, y, crMem);
        }
    return image;
}

bool IconGone(HICON hIcon) {
    ICONINFO info = {};
    if (!GetIconInfo(hIcon, &info))
        return true;
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return false;
}

// Runs step from a thread timer every 20 ms, also while the code under test
// sits in a modal loop of its own (a menu or a dialog), until step says it
// is done. A loop that never shows what step waits for is ended after 3 s.
class ModalDriver {
public:
    explicit ModalDriver(std::function<bool()> step) : m_step(std::move(step)) {
        s_pDriver = this;
        m_nTimer = SetTimer(nullptr, 0, 20, &OnTick);
    }
    ~ModalDriver() {
        KillTimer(nullptr, m_nTimer);
        s_pDriver = nullptr;
    }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;
    bool Done() const { return m_bDone; }

private:
    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) {
        ModalDriver* pDriver = s_pDriver;
        if (!pDriver || pDriver->m_bDone)
            return;
        if (pDriver->m_step()) {
            pDriver->m_bDone = true;
        } else if (++pDriver->m_nTicks == 150) {
            pDriver->m_bDone = true;
            ADD_FAILURE() << "the modal loop never showed what the test waited for";
            EndMenu();
            if (HWND hDlg = FindWindowA("#32770", kPrefsCaption))
                PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
        }
    }

    static inline ModalDriver* s_pDriver = nullptr;
    std::function<bool()> m_step;
    UINT_PTR m_nTimer = 0;
    int m_nTicks = 0;
    bool m_bDone = false;
};

// What a popup menu showed when it was open.
struct MenuSeen {
    CPoint ptTopLeft;
    std::vector<UINT> ids; // separators are 0
    UINT nDefault = (UINT)-1;
    HWND hForeground = nullptr;
};

::testing::AssertionResult SamePoint(CPoint expected, CPoint got) {
    if (expected == got)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ") instead of ("
                                         << expected.x << ", " << expected.y << ")";
}

HWND OpenMenuWindow() {
    HWND hWnd = FindWindowA("#32768", nullptr);
    return hWnd && IsWindowVisible(hWnd) ? hWnd : nullptr;
}

// Waits for a popup menu, notes what it shows and then presses the keys.
std::function<bool()> ReadMenuThenPress(MenuSeen& seen, std::vector<std::pair<UINT, WPARAM>> keys) {
    return [&seen, keys] {
        HWND hMenuWnd = OpenMenuWindow();
        if (!hMenuWnd)
            return false;
        CRect rc;
        GetWindowRect(hMenuWnd, &rc);
        seen.ptTopLeft = rc.TopLeft();
        HMENU hMenu = (HMENU)SendMessageA(hMenuWnd, MN_GETHMENU, 0, 0);
        for (int i = 0; i < GetMenuItemCount(hMenu); ++i)
            seen.ids.push_back(GetMenuItemID(hMenu, i));
        seen.nDefault = GetMenuDefaultItem(hMenu, FALSE, 0);
        seen.hForeground = GetForegroundWindow();
        for (const auto& key : keys)
            PostMessageA(hMenuWnd, key.first, key.second, 0);
        return true;
    };
}

const std::vector<std::pair<UINT, WPARAM>> kEscape = {{WM_KEYDOWN, VK_ESCAPE}};
const std::vector<std::pair<UINT, WPARAM>> kFirstItem = {{WM_KEYDOWN, VK_DOWN},
                                                         {WM_KEYDOWN, VK_RETURN}};
const std::vector<std::pair<UINT, WPARAM>> kClose = {{WM_CHAR, 'c'}};

// A mouse button as the user presses or releases it at a screen point.
void MouseAt(CPoint ptScreen, DWORD dwFlags) {
    SetCursorPos(ptScreen.x, ptScreen.y);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = dwFlags;
    SendInput(1, &input, sizeof input);
    PumpUntilIdle();
}

class RouterTrayTest : public RouterDisplayTest {
protected:
    LRESULT Hide() {
        LRESULT lResult = pDisplay->SendMessage(RDWM_HIDE_TO_TRAY);
        PumpUntilIdle();
        return lResult;
    }
    LRESULT TrayNotify(WPARAM nId, LPARAM nMouse) {
        LRESULT lResult = pDisplay->SendMessage(RDWM_TRAY_NOTIFY, nId, nMouse);
        PumpUntilIdle();
        return lResult;
    }
    BOOL InTray() { return Stored(pDisplay)[28]; }
    CPoint ToScreen(CPoint pt) const {
        pDisplay->ClientToScreen(&pt);
        return pt;
    }

    RecordingShell shell;
};

TEST_F(RouterTrayTest, HidingAddsTheFirstFormRecordWithTheTipAndAnIconOfBothLoads) {
    ASSERT_TRUE(Show(NewDisplay()));
    SetThrottles({50, 80, 60, 90});
    SetLoads(100, 0);
    EXPECT_EQ(1, Hide());
    EXPECT_FALSE(pDisplay->IsWindowVisible());
    EXPECT_TRUE(InTray());
    ASSERT_EQ(std::vector<DWORD>{NIM_ADD}, shell.Messages());
    const NOTIFYICONDATAA& nid = shell.notifyCalls[0].data;
    EXPECT_EQ(88u, nid.cbSize);
    EXPECT_EQ(pDisplay->m_hWnd, nid.hWnd);
    EXPECT_EQ(1u, nid.uID);
    EXPECT_EQ(7u, nid.uFlags);
    EXPECT_EQ(0x464u, nid.uCallbackMessage);
    EXPECT_STREQ("core1:\nCPU load: 100%\nMem load: 0%", nid.szTip);
    // A full bar reaches the top row, over the frame.
    EXPECT_TRUE(ImagesEqual(ExpectedIcon(0, kRed, 14, kGreen), shell.icons[0]));

    SetLoads(50, 50);
    ASSERT_EQ(2u, shell.notifyCalls.size());
    EXPECT_EQ((DWORD)NIM_MODIFY, shell.notifyCalls[1].dwMessage);
    EXPECT_EQ(7u, shell.notifyCalls[1].data.uFlags);
    EXPECT_STREQ("core1:\nCPU load: 50%\nMem load: 50%", shell.notifyCalls[1].data.szTip);
    EXPECT_TRUE(ImagesEqual(ExpectedIcon(7, kYellow, 7, kGreen), shell.icons[1]));
    EXPECT_TRUE(IconGone(shell.notifyCalls[0].data.hIcon));

    // Loads outside 0..100 stay inside the icon.
    SetLoads(108, -5);
    EXPECT_TRUE(ImagesEqual(ExpectedIcon(0, kRed, 14, kGreen), shell.icons.back()));
}

TEST_F(RouterTrayTest, EveryChangeInTheTrayHandsTheShellANewIconAndDestroysTheOld) {
    ASSERT_TRUE(Show(NewDisplay()));
    SetLoads(60, 30);
    // Changes that reach the tray while it is hidden, with the number of
    // entry changes each makes.
    const struct {
        const char* pszWhat;
        std::function<void()> change;
        size_t nModifies;
    } changes[] = {
        {"loads", [&] { SetLoads(70, 40); }, 1},
        {"state colours",
         [&] {
             SetColors({RGB(0, 0, 255), kYellow, kRed, kBlack});
         },
         1},
        {"throttles",
         [&] {
             SetThrottles({10, 20, 30, 40});
         },
         2},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.pszWhat);
        shell.notifyCalls.clear();
        shell.icons.clear();
        ASSERT_EQ(1, Hide());
        HICON hAdded = shell.notifyCalls[0].data.hIcon;
        c.change();
        ASSERT_EQ(1 + c.nModifies, shell.notifyCalls.size());
        HICON hPrevious = hAdded;
        for (size_t i = 1; i <= c.nModifies; ++i) {
            const FakeShell::NotifyCall& call = shell.notifyCalls[i];
            EXPECT_EQ((DWORD)NIM_MODIFY, call.dwMessage);
            EXPECT_NE(nullptr, call.data.hIcon);
            EXPECT_NE(hPrevious, call.data.hIcon);
            EXPECT_TRUE(IconGone(hPrevious));
            hPrevious = call.data.hIcon;
        }
        TrayNotify(1, WM_LBUTTONDBLCLK);
        EXPECT_EQ((DWORD)NIM_DELETE, shell.notifyCalls.back().dwMessage);
        EXPECT_TRUE(IconGone(hPrevious));
        EXPECT_TRUE(pDisplay->IsWindowVisible());
        // Out of the tray, changes leave the shell alone.
        const size_t nCalls = shell.notifyCalls.size();
        c.change();
        EXPECT_EQ(nCalls, shell.notifyCalls.size());
    }
    // 70 and 40 reach both red throttles.
    EXPECT_EQ(17, LitSegments(Screen(), kCpuMeter, kRed));
}

TEST_F(RouterTrayTest, RefusedAddLeavesTheDisplayVisibleAndNothingBehind) {
    ASSERT_TRUE(Show(NewDisplay()));
    shell.bRefuseAdd = true;
    const int nGdiBefore = CountGdiObjects();
    EXPECT_EQ(1, Hide());
    ASSERT_EQ(std::vector<DWORD>{NIM_ADD}, shell.Messages());
    EXPECT_TRUE(pDisplay->IsWindowVisible());
    EXPECT_FALSE(InTray());
    EXPECT_TRUE(IconGone(shell.notifyCalls[0].data.hIcon));
    EXPECT_EQ(nGdiBefore, CountGdiObjects());
    SetLoads(10, 10);
    TrayNotify(1, WM_LBUTTONDBLCLK);
    EXPECT_EQ(1u, shell.notifyCalls.size());
}

TEST_F(RouterTrayTest, HidingAgainKeepsTheEntryAndAStoredFlagGetsOneAdded) {
    ASSERT_TRUE(Show(NewDisplay()));
    Hide();
    SetLoads(20, 20);
    // The tip is rebuilt on hiding, so a new name shows.
    pDisplay->SetWindowText("core2");
    Hide();
    EXPECT_EQ((std::vector<DWORD>{NIM_ADD, NIM_MODIFY, NIM_MODIFY}), shell.Messages());
    EXPECT_STREQ("core2:\nCPU load: 20%\nMem load: 20%", shell.notifyCalls.back().data.szTip);
    EXPECT_TRUE(InTray());
    EXPECT_FALSE(pDisplay->IsWindowVisible());
    TrayNotify(1, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(pDisplay->IsWindowVisible());
    EXPECT_EQ((DWORD)NIM_DELETE, shell.notifyCalls.back().dwMessage);
    EXPECT_TRUE(shell.entries.empty());

    // A display loaded with the flag set has no entry: a change asks for
    // one that does not exist, and hiding adds it.
    Bytes bytes = Stored(pDisplay);
    PutInt(bytes, 28, 1);
    Load(pDisplay, bytes);
    shell.notifyCalls.clear();
    SetLoads(30, 30);
    Hide();
    EXPECT_EQ((std::vector<DWORD>{NIM_MODIFY, NIM_MODIFY, NIM_ADD}), shell.Messages());
    EXPECT_EQ(std::set<UINT>{1}, shell.entries);
    EXPECT_FALSE(pDisplay->IsWindowVisible());

    // Loading a cleared flag while in the tray keeps it restorable.
    PutInt(bytes, 28, 0);
    Load(pDisplay, bytes);
    TrayNotify(1, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(pDisplay->IsWindowVisible());
    EXPECT_TRUE(shell.entries.empty());
}

TEST_F(RouterTrayTest, TrayCallbackRestoresOnADoubleClickOfItsOwnIconOnly) {
    ASSERT_TRUE(Show(NewDisplay()));
    Hide();
    const struct {
        WPARAM nId;
        LPARAM nMouse;
    } ignored[] = {{1, WM_LBUTTONDOWN}, {1, WM_LBUTTONUP},     {1, WM_MOUSEMOVE},
                   {1, WM_RBUTTONDOWN}, {2, WM_LBUTTONDBLCLK}, {0, WM_LBUTTONDBLCLK}};
    for (const auto& c : ignored) {
        EXPECT_EQ(1, TrayNotify(c.nId, c.nMouse)) << c.nId << ", " << c.nMouse;
        EXPECT_FALSE(pDisplay->IsWindowVisible()) << c.nId << ", " << c.nMouse;
    }
    EXPECT_EQ(1, TrayNotify(1, WM_LBUTTONDBLCLK));
    EXPECT_TRUE(pDisplay->IsWindowVisible());
    EXPECT_FALSE(InTray());
    EXPECT_EQ(1, TrayNotify(1, WM_LBUTTONDBLCLK)); // not in the tray: nothing to do
    EXPECT_EQ((std::vector<DWORD>{NIM_ADD, NIM_DELETE}), shell.Messages());
}

TEST_F(RouterTrayTest, TrayMenuOpensAtTheCursorWithRestoreInBoldAndClosesTheDisplay) {
    ASSERT_TRUE(Show(NewDisplay()));
    Hide();
    const CPoint ptCursor(300, 200);
    SetCursorPos(ptCursor.x, ptCursor.y);
    HWND hDisplay = pDisplay->m_hWnd;
    MenuSeen seen;
    ModalDriver driver(ReadMenuThenPress(seen, kClose));
    EXPECT_EQ(1, TrayNotify(1, WM_RBUTTONUP));
    ASSERT_TRUE(driver.Done());
    EXPECT_EQ((std::vector<UINT>{kRestore, 0, kPreferences, 0, 32774}), seen.ids);
    EXPECT_EQ(kRestore, seen.nDefault);
    EXPECT_EQ(hDisplay, seen.hForeground);
    EXPECT_TRUE(SamePoint(ptCursor, seen.ptTopLeft));
    // "&Close": the display is gone, and its entry with it.
    EXPECT_EQ(nullptr, pDisplay);
    EXPECT_FALSE(IsWindow(hDisplay));
    EXPECT_EQ((std::vector<DWORD>{NIM_ADD, NIM_DELETE}), shell.Messages());
    EXPECT_TRUE(IconGone(shell.notifyCalls[0].data.hIcon));
}

TEST_F(RouterTrayTest, DisplayDestroyedInTheTrayTakesItsEntryAlong) {
    ASSERT_TRUE(Show(NewDisplay()));
    Hide();
    pDisplay->DestroyWindow();
    EXPECT_EQ(nullptr, pDisplay);
    EXPECT_EQ((std::vector<DWORD>{NIM_ADD, NIM_DELETE}), shell.Messages());
    EXPECT_TRUE(IconGone(shell.notifyCalls[0].data.hIcon));
}

TEST_F(RouterTrayTest, ContextMenuOpensOnAPressOnAMeterAndOnAReleaseElsewhere) {
    ASSERT_TRUE(Show(NewDisplay()));
    const std::vector<UINT> kContextIds = {kHideToTray, 0, kPreferences, 0, 32774};
    const struct {
        DWORD dwDown;
        DWORD dwUp;
    } buttons[] = {{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
                   {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP}};
    // A press on the CPU meter: the menu is at the press.
    for (const auto& b : buttons) {
        MenuSeen seen;
        ModalDriver driver(ReadMenuThenPress(seen, kEscape));
        const CPoint ptMeter = ToScreen({60, 40});
        MouseAt(ptMeter, b.dwDown);
        ASSERT_TRUE(driver.Done());
        EXPECT_TRUE(SamePoint(ptMeter, seen.ptTopLeft));
        EXPECT_EQ(kContextIds, seen.ids);
        EXPECT_EQ((UINT)-1, seen.nDefault);
        MouseAt(ptMeter, b.dwUp);
    }
    // On the background nothing opens on the press; the release opens it
    // where it happens, for either button.
    for (const auto& b : buttons) {
        MenuSeen seen;
        ModalDriver driver(ReadMenuThenPress(seen, kEscape));
        MouseAt(ToScreen({20, 30}), b.dwDown);
        EXPECT_FALSE(driver.Done());
        const CPoint ptRelease = ToScreen({100, 60});
        MouseAt(ptRelease, b.dwUp);
        ASSERT_TRUE(driver.Done());
        EXPECT_TRUE(SamePoint(ptRelease, seen.ptTopLeft));
        EXPECT_EQ(kContextIds, seen.ids);
    }
    // Its first item hides the display into the tray.
    MenuSeen seen;
    ModalDriver driver(ReadMenuThenPress(seen, kFirstItem));
    MouseAt(ToScreen({100, 60}), MOUSEEVENTF_RIGHTDOWN);
    MouseAt(ToScreen({100, 60}), MOUSEEVENTF_RIGHTUP);
    ASSERT_TRUE(driver.Done());
    EXPECT_FALSE(pDisplay->IsWindowVisible());
    EXPECT_EQ(std::vector<DWORD>{NIM_ADD}, shell.Messages());
}

TEST_F(RouterTrayTest, DrawingObjectsStayFlatOverHideRefreshRestoreCycles) {
    ASSERT_TRUE(Show(NewDisplay()));
    auto cycle = [this](int i) {
        Hide();
        SetLoads(i % 120, 100 - i % 100);
        SetColors({RGB(i % 256, 0, 0), kYellow, kRed, kBlack});
        TrayNotify(1, WM_LBUTTONDBLCLK);
    };
    cycle(0); // the first cycle may make objects that live on (fonts, say)
    const int nBefore = CountGdiObjects();
    for (int i = 1; i <= 1000; ++i)
        cycle(i);
    EXPECT_EQ(nBefore, CountGdiObjects());
    EXPECT_EQ(4004u, shell.notifyCalls.size());
}

// The preferences dialog while it runs, as the user sees and uses it.
struct PrefsDialog {
    HWND hDlg;

    static HWND Find() {
        HWND hDlg = FindWindowA("#32770", kPrefsCaption);
        return hDlg && IsWindowVisible(hDlg) ? hDlg : nullptr;
    }
    CString Text(int nId) const { return AfxGetWindowText(GetDlgItem(hDlg, nId)); }
    void Type(int nId, const char* pszText) const { SetDlgItemTextA(hDlg, nId, pszText); }
    // As the picker's palette reports a colour the user accepted.
    void Pick(int nId, COLORREF crColour) const {
        SendMessageA(GetDlgItem(hDlg, nId), WM_COLOURPICK_ACCEPTED, crColour, 0);
    }
    void Press(int nId) const { PostMessageA(hDlg, WM_COMMAND, nId, 0); }
};

class RouterPrefsTest : public RouterTrayTest {
protected:
    // Opens the dialog from the display's command and runs step once it shows.
    void RunDialog(std::function<void(const PrefsDialog&)> step) {
        ModalDriver driver([&step] {
            HWND hDlg = PrefsDialog::Find();
            if (hDlg)
                step(PrefsDialog{hDlg});
            return hDlg != nullptr;
        });
        pDisplay->SendMessage(WM_COMMAND, kPreferences);
        PumpUntilIdle();
        EXPECT_TRUE(driver.Done());
        EXPECT_EQ(nullptr, PrefsDialog::Find());
    }

    FakeDialogBoxes boxes;
};

TEST_F(RouterPrefsTest, DefaultThrottlesAreRefusedUntilInRangeThenColoursAndThrottlesApplyInOrder) {
    ASSERT_TRUE(Show(NewDisplay()));
    SetLoads(70, 70);
    Hide();
    const COLORREF crNormal = RGB(0, 0, 200);
    const COLORREF crYellow = RGB(200, 100, 0);
    const COLORREF crRed = RGB(150, 0, 150);
    // Each refusal fixes the next field in the order they are checked.
    const struct {
        int nId;
        const char* pszText;
    } fixes[] = {{6009, "80"}, {6007, "50"}, {6010, "90"}, {6008, "60"}};
    std::vector<int> focused;
    HWND hDlgSeen = nullptr;
    boxes.answerMessageBox = [&](const FakeDialogBoxes::MessageBoxCall&) {
        const size_t n = boxes.messageBoxCalls.size() - 1;
        focused.push_back(GetDlgCtrlID(GetFocus()));
        if (n < 4) {
            SetDlgItemTextA(hDlgSeen, fixes[n].nId, fixes[n].pszText);
            PostMessageA(hDlgSeen, WM_COMMAND, IDOK, 0);
        }
        return IDOK;
    };
    RunDialog([&](const PrefsDialog& dlg) {
        hDlgSeen = dlg.hDlg;
        for (int nId : {6007, 6008, 6009, 6010})
            EXPECT_EQ(CString("9999"), dlg.Text(nId)) << nId;
        for (int nId : {6003, 6004}) {
            EXPECT_EQ(CString("0"), dlg.Text(nId)) << nId;
            EXPECT_TRUE(GetWindowLongA(GetDlgItem(dlg.hDlg, nId), GWL_STYLE) & ES_READONLY);
        }
        for (int nId : {6020, 6021})
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg.hDlg, nId))) << nId;
        for (int nId : {6015, 6016, 6017, 6019})
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg.hDlg, nId))) << nId;
        dlg.Type(6003, "55"); // read-only for the user, and never applied
        dlg.Pick(6012, crNormal);
        dlg.Pick(6013, crYellow);
        dlg.Pick(6014, crRed);
        dlg.Press(IDOK);
    });
    ASSERT_EQ(4u, boxes.messageBoxCalls.size());
    for (const auto& call : boxes.messageBoxCalls)
        EXPECT_EQ(CString("Please enter an integer between 0 and 100."), call.strText);
    // At each refusal the focus is still on the field refused before it.
    EXPECT_EQ((std::vector<int>{6009, 6007, 6010}),
              std::vector<int>(focused.begin() + 1, focused.end()));

    const Bytes expected = {0,  0, 200, 0, 200, 100, 0, 0, 150, 0, 150, 0, 50, 0, 0, 0,
                            80, 0, 0,   0, 60,  0,   0, 0, 90,  0, 0,   0, 1,  0, 0, 0};
    EXPECT_EQ(expected, Stored(pDisplay));
    // Colours first (the states keep their colours), then the CPU throttles
    // (both states evaluated, MEM still against the old throttles), then the
    // MEM throttles.
    ASSERT_EQ((std::vector<DWORD>{NIM_ADD, NIM_MODIFY, NIM_MODIFY, NIM_MODIFY}), shell.Messages());
    EXPECT_TRUE(ImagesEqual(ExpectedIcon(5, kGreen, 5, kGreen), shell.icons[1]));
    EXPECT_TRUE(ImagesEqual(ExpectedIcon(5, crYellow, 5, crNormal), shell.icons[2]));
    EXPECT_TRUE(ImagesEqual(ExpectedIcon(5, crYellow, 5, crYellow), shell.icons[3]));

    TrayNotify(1, WM_LBUTTONDBLCLK);
    Image image = Screen();
    EXPECT_EQ(17, LitSegments(image, kCpuMeter, crYellow));
    EXPECT_EQ(17, LitSegments(image, kMemMeter, crYellow));
}

TEST_F(RouterPrefsTest, CancelDiscardsEveryChangeColoursIncluded) {
    ASSERT_TRUE(Show(NewDisplay()));
    SetThrottles({50, 80, 60, 90});
    SetLoads(85, 10);
    const Bytes before = Stored(pDisplay);
    const Image imageBefore = Screen();
    RunDialog([](const PrefsDialog& dlg) {
        EXPECT_EQ(CString("80"), dlg.Text(6009));
        EXPECT_EQ(CString("60"), dlg.Text(6008));
        dlg.Type(6009, "10");
        dlg.Type(6008, "500");
        dlg.Pick(6014, RGB(1, 2, 3));
        dlg.Press(IDCANCEL);
    });
    EXPECT_TRUE(boxes.messageBoxCalls.empty());
    EXPECT_EQ(before, Stored(pDisplay));
    pDisplay->Invalidate();
    PumpUntilIdle();
    EXPECT_TRUE(ImagesEqual(imageBefore, Screen()));
    EXPECT_TRUE(shell.notifyCalls.empty());
}

} // namespace
