// The docked pane's caption strip: its buttons as drawn, pressed and
// clicked, their tooltips, and the mouse leaving the pane.
#include "tests/win/pane_fixture.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

const COLORREF MARK = RGB(255, 0, 255);

// How many pixels of rc have the colour cr.
int PixelsIn(const Image& image, const RECT& rc, COLORREF cr) {
    int nPixels = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            nPixels += image.At(x, y) == cr;
    return nPixels;
}

class StripTest : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        SetCursorPos(600, 400); // off every bar these tests dock
    }

    // A shown pane of nDisplays graph displays docked to nEdge, which never
    // hides by itself.
    CWnd*& NewDockedPane(int nEdge, int nDisplays) {
        CWnd*& pPane = NewPane(m_strName);
        EXPECT_NE(pPane, nullptr);
        if (!pPane)
            return pPane;
        Pane(pPane)->SetAutoHide(FALSE);
        for (int i = 0; i < nDisplays; ++i)
            NewGraph(pPane);
        pPane->ShowWindow(SW_SHOWNOACTIVATE);
        pPane->SendMessage(PWM_DOCK, 0, nEdge);
        PumpUntilIdle();
        EXPECT_TRUE(Pane(pPane)->IsDocked());
        return pPane;
    }

    static POINT Middle(const RECT& rc) {
        return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }
    static LRESULT Mouse(HWND hWnd, UINT message, POINT pt, UINT nFlags = 0) {
        return SendMessageA(hWnd, message, nFlags, MAKELPARAM(pt.x, pt.y));
    }
    static void Press(CWnd* pPane, POINT pt) { Mouse(*pPane, WM_LBUTTONDOWN, pt, MK_LBUTTON); }
    static void Release(CWnd* pPane, POINT pt) { Mouse(*pPane, WM_LBUTTONUP, pt); }

    // The text the pane gives its tooltip with the cursor at ptClient, as
    // the control asks for it; empty for none.
    static CString TipAt(CVantryWnd* pPane, POINT ptClient) {
        POINT pt = ptClient;
        pPane->ClientToScreen(&pt);
        SetCursorPos(pt.x, pt.y);
        NMTTDISPINFOA info = {};
        info.hdr.hwndFrom = pPane->m_hToolTip;
        info.hdr.idFrom = (UINT_PTR)pPane->m_hWnd;
        info.hdr.code = TTN_NEEDTEXTA;
        info.lpszText = info.szText;
        pPane->SendMessage(WM_NOTIFY, info.hdr.idFrom, (LPARAM)&info);
        return info.lpszText;
    }

    FakeShell m_shell;
};

// The pane's buttons against DrawFrameControl and DrawState's own output,
// and a glyph's text-coloured pixels only where it can act.
TEST_F(StripTest, ButtonsAreDrawnWithTheirGlyphsPressedAndDisabledStates) {
    const struct {
        int nEdge;
        int nDisplays;
        StripButton pressed;
        BOOL bCanScrollUp;
        BOOL bCanScrollDown;
    } cases[] = {
        {ABE_LEFT, 1, STRIP_NONE, FALSE, FALSE},
        {ABE_TOP, 1, STRIP_CLOSE, FALSE, FALSE},
        // A press on Down scrolls by one, and Up can act then.
        {ABE_LEFT, 10, STRIP_DOWN, TRUE, TRUE},
        {ABE_TOP, 6, STRIP_UNDOCK, FALSE, TRUE},
    };
    const COLORREF crText = GetSysColor(COLOR_BTNTEXT);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nEdge);
        CWnd*& pWnd = NewDockedPane(c.nEdge, c.nDisplays);
        ASSERT_NE(pWnd, nullptr);
        CVantryWnd* pPane = Pane(pWnd);
        const BOOL bColumn = c.nEdge == ABE_LEFT;
        const PaneStrip& strip = pPane->m_strip;
        // In the buttons' own order.
        const struct {
            StripButton button;
            RECT rcFace;
            HICON hIcon;
            POINT ptOffset;
            SIZE size;
            BOOL bEnabled;
        } glyphs[] = {
            {STRIP_CLOSE, strip.rcClose, pPane->m_hIconClose, {1, 1}, {8, 8}, TRUE},
            {STRIP_UNDOCK, strip.rcUndock, pPane->m_hIconUndock, {1, 1}, {8, 8}, TRUE},
            {STRIP_OPTIONS, strip.rcOptions, pPane->m_hIconOptions, {1, 1}, {8, 8}, TRUE},
            {STRIP_DISPLAY_LIST,
             strip.rcDisplayList,
             pPane->m_hIconDisplayList,
             {1, 1},
             {8, 8},
             TRUE},
            {STRIP_UP, strip.rcUp, bColumn ? pPane->m_hIconUp : pPane->m_hIconLeft,
             bColumn ? POINT{2, 1} : POINT{1, 2}, bColumn ? SIZE{16, 8} : SIZE{8, 16},
             c.bCanScrollUp},
            {STRIP_DOWN, strip.rcDown, bColumn ? pPane->m_hIconDown : pPane->m_hIconRight,
             bColumn ? POINT{2, 1} : POINT{1, 2}, bColumn ? SIZE{16, 8} : SIZE{8, 16},
             c.bCanScrollDown},
        };
        if (c.pressed != STRIP_NONE)
            Press(pPane, Middle(glyphs[c.pressed].rcFace));
        EXPECT_EQ(pPane->m_nFirstVisible, c.pressed == STRIP_DOWN ? 1 : 0);
        EXPECT_EQ(pPane->m_bCanScrollUp, c.bCanScrollUp);
        EXPECT_EQ(pPane->m_bCanScrollDown, c.bCanScrollDown);
        PumpUntilIdle();
        const Image got = CaptureClient(*pPane);

        for (const auto& g : glyphs) {
            SCOPED_TRACE(g.button);
            const RECT& rcFace = g.rcFace;
            const Image expected = RenderToImage(got.cx, got.cy, [&](CDC& dc) {
                RECT rc = rcFace;
                DrawFrameControl(dc, &rc, DFC_BUTTON,
                                 DFCS_BUTTONPUSH | (g.button == c.pressed ? DFCS_PUSHED : 0));
                DrawStateA(dc, GetSysColorBrush(COLOR_BTNTEXT), nullptr, (LPARAM)g.hIcon, 0,
                           rcFace.left + g.ptOffset.x, rcFace.top + g.ptOffset.y, g.size.cx,
                           g.size.cy, DST_ICON | (g.bEnabled ? DSS_MONO : DSS_DISABLED));
            });
            EXPECT_TRUE(ImagesEqual(expected, got, rcFace));
            const LONG x = rcFace.left + g.ptOffset.x, y = rcFace.top + g.ptOffset.y;
            const int nText = PixelsIn(got, {x, y, x + g.size.cx, y + g.size.cy}, crText);
            if (g.bEnabled)
                EXPECT_GT(nText, 0);
            else
                EXPECT_EQ(nText, 0);
        }
        pWnd->DestroyWindow();
        PumpUntilIdle();
    }
}

TEST_F(StripTest, CloseActsOnlyOnAClickThatStartsAndEndsOnIt) {
    CWnd*& pPane = NewDockedPane(ABE_RIGHT, 1);
    ASSERT_NE(pPane, nullptr);
    const HWND hWnd = *pPane;
    const POINT ptClose = Middle(Pane(pPane)->m_strip.rcClose);
    const POINT ptElsewhere = Middle(Pane(pPane)->m_strip.rcUndock);
    Press(pPane, ptClose);
    Release(pPane, ptElsewhere);
    Press(pPane, ptElsewhere);
    Release(pPane, ptClose);
    PumpUntilIdle();
    ASSERT_TRUE(IsWindow(hWnd));
    EXPECT_NE(pPane, nullptr);
    EXPECT_TRUE(Pane(pPane)->IsDocked());

    Press(pPane, ptClose);
    Release(pPane, ptClose);
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(pPane, nullptr);
}

// Looks, while a menu may be tracked, for a shown menu window, and ends
// the tracking.
bool g_bMenuShown;
void CALLBACK EndTrackedMenu(HWND, UINT, UINT_PTR nIDEvent, DWORD) {
    KillTimer(nullptr, nIDEvent);
    const HWND hMenuWnd = FindWindowA("#32768", nullptr);
    g_bMenuShown = hMenuWnd && IsWindowVisible(hMenuWnd);
    EndMenu();
}

TEST_F(StripTest, OptionsShowsThePaneMenuAndDisplayListOpensTheList) {
    CWnd*& pWnd = NewDockedPane(ABE_LEFT, 1);
    ASSERT_NE(pWnd, nullptr);
    CVantryWnd* pPane = Pane(pWnd);
    const POINT ptList = Middle(pPane->m_strip.rcDisplayList);
    Press(pPane, ptList);
    EXPECT_EQ(pPane->m_pDisplayListDlg, nullptr);
    Release(pPane, ptList);
    EXPECT_NE(pPane->m_pDisplayListDlg, nullptr);

    g_bMenuShown = false;
    SetTimer(nullptr, 0, 50, &EndTrackedMenu);
    const POINT ptOptions = Middle(pPane->m_strip.rcOptions);
    Press(pPane, ptOptions);
    Release(pPane, ptOptions);
    PumpFor(100); // the timer's time, had no menu been tracked
    EXPECT_TRUE(g_bMenuShown);
}

TEST_F(StripTest, MoveButtonsActOncePerPressAndOnlyWhenTheyCan) {
    CWnd*& pWnd = NewDockedPane(ABE_LEFT, 10);
    ASSERT_NE(pWnd, nullptr);
    CVantryWnd* pPane = Pane(pWnd);
    const POINT ptUp = Middle(pPane->m_strip.rcUp);
    const POINT ptDown = Middle(pPane->m_strip.rcDown);
    const struct {
        POINT pt;
        int nFirstVisibleAfterPress;
    } clicks[] = {
        {ptUp, 0}, // nothing above the first display
        {ptDown, 1},
        {ptDown, 2},
        {ptUp, 1},
    };
    for (const auto& click : clicks) {
        Press(pPane, click.pt);
        EXPECT_EQ(pPane->m_nFirstVisible, click.nFirstVisibleAfterPress) << click.pt;
        Mouse(*pPane, WM_MOUSEMOVE, click.pt, MK_LBUTTON);
        Release(pPane, click.pt);
        PumpUntilIdle();
        EXPECT_EQ(pPane->m_nFirstVisible, click.nFirstVisibleAfterPress) << click.pt;
        EXPECT_FALSE(pPane->m_stripButtons.IsPressed(STRIP_UP));
        EXPECT_FALSE(pPane->m_stripButtons.IsPressed(STRIP_DOWN));
    }
}

TEST_F(StripTest, TheUndockButtonRemembersItTheHostsUndockDoesNot) {
    CWnd*& pWnd = NewDockedPane(ABE_LEFT, 1);
    ASSERT_NE(pWnd, nullptr);
    CVantryWnd* pPane = Pane(pWnd);
    pPane->SendMessage(PWM_UNDOCK);
    EXPECT_FALSE(pPane->IsDocked());
    EXPECT_TRUE(CPaneOptions(m_strName).m_bDocked);

    pPane->SendMessage(PWM_DOCK, 0, ABE_LEFT);
    ASSERT_TRUE(pPane->IsDocked());
    // Whatever the record held meanwhile, the button stores the orientation.
    pPane->m_pOptions->m_nPosition = HORIZONTAL;
    const POINT ptUndock = Middle(pPane->m_strip.rcUndock);
    Press(pPane, ptUndock);
    EXPECT_TRUE(pPane->IsDocked());
    Release(pPane, ptUndock);
    EXPECT_FALSE(pPane->IsDocked());
    const CPaneOptions saved(m_strName);
    EXPECT_FALSE(saved.m_bDocked);
    EXPECT_EQ(saved.m_nPosition, VERTICAL);
    EXPECT_EQ(saved.m_nDockSide, ABE_LEFT);
}

TEST_F(StripTest, TooltipsNameTheButtonsThatCanActWhileDocked) {
    CWnd*& pWnd = NewDockedPane(ABE_TOP, 6);
    ASSERT_NE(pWnd, nullptr);
    CVantryWnd* pPane = Pane(pWnd);
    ASSERT_FALSE(pPane->m_bCanScrollUp);
    ASSERT_TRUE(pPane->m_bCanScrollDown);
    const PaneStrip& strip = pPane->m_strip;
    const struct {
        RECT rc;
        const char* pszText;
    } cases[] = {
        {strip.rcClose, "Close"},
        {strip.rcUndock, "Undock"},
        {strip.rcOptions, "Options"},
        {strip.rcDisplayList, "Show display list"},
        {strip.rcUp, ""},
        {strip.rcDown, "Move display list down"},
        {{40, 40, 41, 41}, ""}, // on a display
    };
    for (const auto& c : cases)
        EXPECT_STREQ(TipAt(pPane, Middle(c.rc)), c.pszText) << c.rc;
    pPane->ScrollDown();
    EXPECT_STREQ(TipAt(pPane, Middle(strip.rcUp)), "Move display list up");

    // The control as the pane made it: one callback tool, the whole pane.
    const HWND hTip = pPane->m_hToolTip;
    EXPECT_EQ(SendMessageA(hTip, TTM_GETMAXTIPWIDTH, 0, 0), 600);
    ASSERT_EQ(SendMessageA(hTip, TTM_GETTOOLCOUNT, 0, 0), 1);
    TOOLINFOA ti = {};
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    char szText[80] = "";
    ti.lpszText = szText; // the control tells a callback tool by replacing it
    ASSERT_TRUE(SendMessageA(hTip, TTM_ENUMTOOLSA, 0, (LPARAM)&ti));
    EXPECT_EQ(ti.uFlags & (TTF_IDISHWND | TTF_SUBCLASS), (UINT)(TTF_IDISHWND | TTF_SUBCLASS));
    EXPECT_EQ(ti.uId, (UINT_PTR)pPane->m_hWnd);
    EXPECT_EQ(ti.lpszText, LPSTR_TEXTCALLBACKA);

    // Floating, the strip is gone and so are its tips.
    const POINT ptClose = Middle(strip.rcClose);
    pPane->SendMessage(PWM_UNDOCK);
    EXPECT_STREQ(TipAt(pPane, ptClose), "");
}

// The control itself asks for the text when the cursor rests on a button.
TEST_F(StripTest, TheTooltipShowsTheNameOfTheButtonUnderTheCursor) {
    CWnd*& pWnd = NewDockedPane(ABE_RIGHT, 2);
    ASSERT_NE(pWnd, nullptr);
    CVantryWnd* pPane = Pane(pWnd);
    const HWND hTip = pPane->m_hToolTip;
    SendMessageA(hTip, TTM_SETDELAYTIME, TTDT_INITIAL, 10); // no need to wait long
    POINT pt = Middle(pPane->m_strip.rcUndock);
    pPane->ClientToScreen(&pt);
    SetCursorPos(pt.x, pt.y);
    PumpFor(500);
    char szText[80] = "";
    GetWindowTextA(hTip, szText, sizeof(szText));
    EXPECT_TRUE(IsWindowVisible(hTip));
    EXPECT_STREQ(szText, "Undock");
}

// The host's loop hands the pane's WM_MOUSELEAVE to its pre-translation,
// which keeps it; a loop that dispatches it reaches the same step.
TEST_F(StripTest, LeavingThePaneReleasesAHeldButtonWithoutActing) {
    CWnd*& pWnd = NewDockedPane(ABE_RIGHT, 2);
    ASSERT_NE(pWnd, nullptr);
    CVantryWnd* pPane = Pane(pWnd);
    const POINT ptClose = Middle(pPane->m_strip.rcClose);
    for (BOOL bDispatched : {FALSE, TRUE}) {
        Press(pPane, ptClose);
        Mouse(*pPane, WM_MOUSEMOVE, ptClose, MK_LBUTTON);
        ASSERT_TRUE(pPane->m_stripButtons.IsPressed(STRIP_CLOSE));
        MSG msg = {pPane->m_hWnd, WM_MOUSELEAVE, 0, 0, 0, {0, 0}};
        if (bDispatched)
            pPane->SendMessage(WM_MOUSELEAVE);
        else
            EXPECT_TRUE(AfxPreTranslateMessage(&msg));
        EXPECT_FALSE(pPane->m_stripButtons.IsPressed(STRIP_CLOSE)) << bDispatched;
        EXPECT_FALSE(pPane->m_bTrackingLeave) << bDispatched;
        Release(pPane, ptClose);
        PumpUntilIdle();
        EXPECT_NE(pWnd, nullptr) << bDispatched;
    }
    // A display's own leave passes on to the display.
    MSG msg = {*pPane->GetDisplay(0), WM_MOUSELEAVE, 0, 0, 0, {0, 0}};
    EXPECT_FALSE(AfxPreTranslateMessage(&msg));
}

// The real cursor this time: a move over the pane asks for the notification,
// and each one that comes lets the next move ask again.
TEST_F(StripTest, TheCursorGoingAwayReleasesAHeldButtonEveryTime) {
    CWnd*& pWnd = NewDockedPane(ABE_RIGHT, 2);
    ASSERT_NE(pWnd, nullptr);
    CVantryWnd* pPane = Pane(pWnd);
    const POINT ptClose = Middle(pPane->m_strip.rcClose);
    POINT ptScreen = ptClose;
    pPane->ClientToScreen(&ptScreen);
    for (int nRound = 0; nRound < 2; ++nRound) {
        SetCursorPos(ptScreen.x, ptScreen.y);
        PumpUntilIdle();
        Press(pPane, ptClose);
        Mouse(*pPane, WM_MOUSEMOVE, ptClose, MK_LBUTTON);
        ASSERT_TRUE(pPane->m_stripButtons.IsPressed(STRIP_CLOSE)) << nRound;
        SetCursorPos(600, 400);
        PumpFor(600);
        EXPECT_FALSE(pPane->m_stripButtons.IsPressed(STRIP_CLOSE)) << nRound;
        EXPECT_FALSE(pPane->m_bTrackingLeave) << nRound;
    }
    EXPECT_NE(pWnd, nullptr);
}

// Paints a mark over the client area behind the pane's back, lets the step
// run and tells where the pane painted again.
// Nothing is pumped: the real cursor lies off the pane, and its leave
// notification would release the buttons meanwhile.
template <class Step> Image RepaintedBy(CVantryWnd* pPane, Step step) {
    pPane->UpdateWindow();
    {
        CClientDC dc(pPane);
        CRect rc;
        pPane->GetClientRect(&rc);
        CBrush brush;
        brush.CreateSolidBrush(MARK);
        FillRect(dc.m_hDC, &rc, (HBRUSH)brush.GetSafeHandle());
    }
    step();
    return CaptureClient(*pPane);
}

bool Marked(const Image& image, const RECT& rc) {
    return PixelsIn(image, rc, MARK) == (rc.right - rc.left) * (rc.bottom - rc.top);
}

bool Unmarked(const Image& image, const RECT& rc) {
    return PixelsIn(image, rc, MARK) == 0;
}

TEST_F(StripTest, APressedFlagChangeRepaintsOnlyItsButton) {
    CWnd*& pWnd = NewDockedPane(ABE_LEFT, 1);
    ASSERT_NE(pWnd, nullptr);
    CVantryWnd* pPane = Pane(pWnd);
    const PaneStrip& strip = pPane->m_strip;
    const POINT ptClose = Middle(strip.rcClose);

    Image image = RepaintedBy(pPane, [&] { Press(pPane, ptClose); });
    EXPECT_TRUE(Unmarked(image, strip.rcClose));
    const RECT rcBetween = {strip.rcDown.right + 1, 0, strip.rcDisplayList.left - 1, 11};
    for (const RECT& rc : {strip.rcUndock, strip.rcOptions, strip.rcDisplayList, strip.rcUp,
                           strip.rcDown, rcBetween})
        EXPECT_TRUE(Marked(image, rc)) << rc;

    // Held over it: nothing changes, nothing is painted.
    image = RepaintedBy(pPane, [&] { Mouse(*pPane, WM_MOUSEMOVE, ptClose, MK_LBUTTON); });
    EXPECT_TRUE(Marked(image, strip.rcStrip));

    image = RepaintedBy(pPane, [&] { Mouse(*pPane, WM_MOUSEMOVE, {100, 50}, MK_LBUTTON); });
    EXPECT_TRUE(Unmarked(image, strip.rcClose));
    EXPECT_TRUE(Marked(image, strip.rcUndock));

    // The mouse leaving repaints the whole strip.
    image = RepaintedBy(pPane, [&] { pPane->SendMessage(WM_MOUSELEAVE); });
    EXPECT_TRUE(Unmarked(image, strip.rcStrip));
}

} // namespace
