// The test host's own tools: payloads, pixels, registry isolation and the
// shell seam.
#include "tests/win/harness.h"

#include <gtest/gtest.h>

#include <shlwapi.h>

namespace {

// Two private message ids above WM_USER. The receiver reads the first as a pointer to a double
// made with new, and the second as a char string made with malloc.
const UINT WM_TEST_VALUE = WM_USER + 103;
const UINT WM_TEST_TEXT = WM_USER + 109;

// Takes payloads the way the libraries' windows do: frees what it receives.
class CReceiverWnd : public CWnd {
public:
    // Everything received is recorded here in arrival order, so a test can compare it after
    // pumping the queue.
    std::vector<double> values;
    std::vector<CString> texts;
    int nTimerTicks = 0;

protected:
    // Copies the double and then deletes it, so the sender gives up the block once the post
    // succeeds. A null lParam records nothing.
    afx_msg LRESULT OnValue(WPARAM, LPARAM lParam) {
        double* pValue = reinterpret_cast<double*>(lParam);
        if (pValue) {
            values.push_back(*pValue);
            delete pValue;
        }
        return 0;
    }
    // The text is copied into a CString before free releases the block, so the pointer must come
    // from the malloc family.
    afx_msg LRESULT OnText(WPARAM, LPARAM lParam) {
        char* pszText = reinterpret_cast<char*>(lParam);
        if (pszText) {
            texts.push_back(pszText);
            free(pszText);
        }
        return 0;
    }
    afx_msg void OnTimer(UINT_PTR) { ++nTimerTicks; }
    // Paints the whole client area blue and one pixel at (3, 2) yellow. The capture test checks
    // both colours.
    afx_msg void OnPaint() {
        CPaintDC dc(this);
        CRect rc;
        GetClientRect(&rc);
        dc.FillSolidRect(&rc, RGB(0, 0, 255));
        dc.SetPixel(3, 2, RGB(255, 255, 0));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReceiverWnd, CWnd)
ON_MESSAGE(WM_TEST_VALUE, OnValue)
ON_MESSAGE(WM_TEST_TEXT, OnText)
ON_WM_PAINT()
ON_WM_TIMER()
END_MESSAGE_MAP()

TEST(Harness, PostedPayloadsArriveAndAreFreedByTheReceiver) {
    CReceiverWnd wnd;
    // A hidden 10 by 10 popup with no parent is enough to receive posted messages and timers.
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    ASSERT_TRUE(PostDouble(wnd.m_hWnd, WM_TEST_VALUE, 12.5));
    ASSERT_TRUE(PostString(wnd.m_hWnd, WM_TEST_TEXT, "eth0"));
    ASSERT_TRUE(PostDouble(wnd.m_hWnd, WM_TEST_VALUE, -1));
    // Posted messages are only dispatched while the queue is pumped. The values then show the
    // posting order, 12.5 before -1.
    PumpUntilIdle();
    EXPECT_EQ((std::vector<double>{12.5, -1}), wnd.values);
    EXPECT_EQ((std::vector<CString>{"eth0"}), wnd.texts);
    // A post to a window that is gone keeps the block with the sender, who frees it.
    HWND hGone = wnd.m_hWnd;
    wnd.DestroyWindow();
    // After DestroyWindow the handle no longer names a window, so the post fails.
    EXPECT_FALSE(PostString(hGone, WM_TEST_TEXT, "lost"));
}

TEST(Harness, PumpingForAWhileDeliversTimerTicks) {
    CReceiverWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // Nothing is due yet: a period no stall of the machine reaches.
    ASSERT_TRUE(wnd.SetTimer(1, 10000));
    PumpUntilIdle();
    EXPECT_EQ(0, wnd.nTimerTicks);
    wnd.KillTimer(1);
    // Ticks keep coming while it waits; the wait leaves room for stalls.
    ASSERT_TRUE(wnd.SetTimer(1, 20));
    // At 20 ms over 300 ms the ideal count is about 15. The test asks for only 3.
    PumpFor(300);
    EXPECT_GE(wnd.nTimerTicks, 3);
    wnd.KillTimer(1);
}

TEST(Harness, ReadsPixelsOfAMemoryContextAndOfAShownWindow) {
    // FillRect leaves out the right and bottom edges. So the red area (2,1)-(5,3) covers columns 2
    // to 4 and rows 1 to 2, which is 6 pixels, and (5, 2) stays black.
    Image image = RenderToImage(8, 6, [](CDC& dc) {
        CRect rc(0, 0, 8, 6);
        dc.FillSolidRect(&rc, RGB(0, 0, 0));
        CRect rcRed(2, 1, 5, 3);
        CBrush brush(RGB(255, 0, 0));
        dc.FillRect(&rcRed, &brush);
    });
    ASSERT_EQ(8, image.cx);
    EXPECT_EQ(RGB(255, 0, 0), image.At(2, 1));
    EXPECT_EQ(RGB(255, 0, 0), image.At(4, 2));
    EXPECT_EQ(RGB(0, 0, 0), image.At(5, 2));
    EXPECT_EQ(6, image.Count(RGB(255, 0, 0)));

    CReceiverWnd wnd;
    // Topmost and visible, so nothing covers the client area when it is captured.
    ASSERT_TRUE(wnd.CreateEx(WS_EX_TOPMOST, nullptr, "", WS_POPUP | WS_VISIBLE, 40, 40, 20, 10,
                             nullptr, nullptr));
    wnd.UpdateWindow();
    PumpUntilIdle();
    Image shown = CaptureClient(wnd.m_hWnd);
    ASSERT_EQ(20, shown.cx);
    ASSERT_EQ(10, shown.cy);
    EXPECT_EQ(RGB(255, 255, 0), shown.At(3, 2));
    // The 20 by 10 client holds 200 pixels. One is yellow, which leaves 199 blue.
    EXPECT_EQ(199, shown.Count(RGB(0, 0, 255)));
}

TEST(Harness, PrefixHasWinesFontsAndItsSettings) {
    // Measured with Wine's own Tahoma; a fallback font gives other sizes.
    CFont font;
    // The negative height asks for a character height of 9, and "098" must then measure 15 by 11.
    ASSERT_TRUE(font.CreateFont(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY,
                                0, "Tahoma"));
    CSize size;
    RenderToImage(1, 1, [&](CDC& dc) {
        dc.SelectObject(&font);
        size = dc.GetTextExtent("098", 3);
    });
    EXPECT_EQ(CSize(15, 11), size);

    UINT nHoverTime = 0;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETMOUSEHOVERTIME, 0, &nHoverTime, 0));
    // The prefix is expected to set a 50 ms mouse hover time.
    EXPECT_EQ(50u, nHoverTime);

    // Windows that go at once without a window manager; a crash that ends
    // its test instead of waiting in a dialog.
    char szManaged[8] = "";
    // Holds the buffer size in bytes, terminator included. SHGetValueA writes back the size it
    // actually read.
    DWORD cbManaged = sizeof szManaged;
    EXPECT_EQ(ERROR_SUCCESS, SHGetValueA(HKEY_CURRENT_USER, "Software\\Wine\\X11 Driver", "Managed",
                                         nullptr, szManaged, &cbManaged));
    EXPECT_STREQ("N", szManaged);
    // The value starts at 1, so the check for 0 can only pass if the read wrote it.
    DWORD dwShowCrashDialog = 1, cbShow = sizeof dwShowCrashDialog;
    EXPECT_EQ(ERROR_SUCCESS, SHGetValueA(HKEY_CURRENT_USER, "Software\\Wine\\WineDbg",
                                         "ShowCrashDialog", nullptr, &dwShowCrashDialog, &cbShow));
    EXPECT_EQ(0u, dwShowCrashDialog);
}

TEST(Harness, RegistryKeyIsEmptyAtStartAndGoneAfterwards) {
    CString strPath = "Software\\VantryTests\\" + UniqueTestName();
    HKEY hKey;
    // RegCreateKeyA also creates the missing parent keys. A subkey now exists before the scoped
    // key is made.
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyA(HKEY_CURRENT_USER, strPath + "\\Sub", &hKey));
    RegCloseKey(hKey);
    {
        ScopedRegistryKey key(strPath);
        // Inside the scope the path cannot be opened. Building ScopedRegistryKey removed the key
        // that was already there, subkey included.
        EXPECT_NE(ERROR_SUCCESS, RegOpenKeyA(HKEY_CURRENT_USER, strPath, &hKey));
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyA(HKEY_CURRENT_USER, strPath + "\\Sub", &hKey));
        RegCloseKey(hKey);
    }
    // It is gone again after the scope ends, even though a subkey was added inside it.
    EXPECT_NE(ERROR_SUCCESS, RegOpenKeyA(HKEY_CURRENT_USER, strPath, &hKey));
}

TEST(Harness, ShellCallsGoToTheFakeWhileItLivesAndToTheShellAfterwards) {
    CReceiverWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    NOTIFYICONDATAA nid = {};
    nid.cbSize = NOTIFYICONDATAA_V1_SIZE;
    nid.hWnd = wnd.m_hWnd;
    nid.uID = 1;
    // The real shell takes one entry per id, and only once.
    auto addAndRemove = [&nid] {
        BOOL bAdded = AfxShellCalls().pfnNotifyIcon(NIM_ADD, &nid);
        BOOL bAddedAgain = AfxShellCalls().pfnNotifyIcon(NIM_ADD, &nid);
        BOOL bDeleted = AfxShellCalls().pfnNotifyIcon(NIM_DELETE, &nid);
        // Encodes add, repeated add and delete as three digits. For example, "101" means added,
        // second add refused, deleted.
        return CString(bAdded ? "1" : "0") + (bAddedAgain ? "1" : "0") + (bDeleted ? "1" : "0");
    };
    EXPECT_EQ(CString("101"), addAndRemove());
    {
        FakeShell shell;
        // ABE_LEFT and ABE_TOP are 0 and 1, so the answer is 1 for them and 0 for ABE_RIGHT and
        // ABE_BOTTOM.
        shell.answerAppBar = [](DWORD, const APPBARDATA& abd) { return (UINT_PTR)(abd.uEdge < 2); };
        APPBARDATA abd = {};
        abd.cbSize = sizeof abd;
        abd.uEdge = ABE_RIGHT;
        EXPECT_EQ(0u, AfxShellCalls().pfnAppBarMessage(ABM_SETAUTOHIDEBAR, &abd));
        abd.uEdge = ABE_LEFT;
        EXPECT_EQ(1u, AfxShellCalls().pfnAppBarMessage(ABM_SETAUTOHIDEBAR, &abd));
        // The fake accepts the repeated add as well and records all three notify calls.
        EXPECT_EQ(CString("111"), addAndRemove());
        ASSERT_EQ(2u, shell.appBarCalls.size());
        // Calls are recorded in order, so the first is the ABE_RIGHT request.
        EXPECT_EQ((UINT)ABE_RIGHT, shell.appBarCalls[0].data.uEdge);
        ASSERT_EQ(3u, shell.notifyCalls.size());
        EXPECT_EQ((DWORD)NIM_ADD, shell.notifyCalls[0].dwMessage);
        EXPECT_EQ(1u, shell.notifyCalls[0].data.uID);
    }
    // Once the fake is destroyed, calls reach the real shell again, which refuses the repeated
    // add.
    EXPECT_EQ(CString("101"), addAndRemove());
}

} // namespace

TEST(Harness, HeapBytesInUseSeesABlockUntilItIsFreed) {
    const size_t nBefore = CrtHeapBytesInUse();
    char* pBlock = static_cast<char*>(malloc(4096));
    ASSERT_NE(pBlock, nullptr);
    // The check allows more than 4096 because the heap may count its own overhead for the block.
    EXPECT_GE(CrtHeapBytesInUse(), nBefore + 4096);
    free(pBlock);
    EXPECT_LT(CrtHeapBytesInUse(), nBefore + 4096);
}

TEST(Harness, ObjectCountsSeeDrawingObjectsAndWindowsUntilTheyGo) {
    const int nGdiBefore = CountGdiObjects();
    HBRUSH hBrush = CreateSolidBrush(RGB(1, 2, 3));
    HPEN hPen = CreatePen(PS_SOLID, 1, RGB(4, 5, 6));
    // One brush and one pen add exactly two objects, and deleting both brings the count back.
    EXPECT_EQ(CountGdiObjects(), nGdiBefore + 2);
    DeleteObject(hBrush);
    DeleteObject(hPen);
    EXPECT_EQ(CountGdiObjects(), nGdiBefore);

    auto newPopup = [] {
        return CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                               nullptr);
    };
    // The system keeps a window of its own on a thread while it has windows.
    HWND hKeep = newPopup();
    // Counting after hKeep exists keeps the system's extra window out of the difference, so the
    // next popup adds exactly one.
    const int nWindowsBefore = CountThreadWindows();
    HWND hWnd = newPopup();
    ASSERT_NE(hWnd, nullptr);
    EXPECT_EQ(CountThreadWindows(), nWindowsBefore + 1);
    DestroyWindow(hWnd);
    EXPECT_EQ(CountThreadWindows(), nWindowsBefore);
    // Destroys the first popup only after the counting is done.
    DestroyWindow(hKeep);
}
