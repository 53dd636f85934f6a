// The colour picker in a dialog, as a user drives it: opening, browsing,
// accepting and cancelling by mouse and keyboard, the colour dialog, the
// drawing of button and palette, and the notifications to the parent.
#include "tests/win/harness.h"
#include "tests/win/test_resource.h"

#include "colourpicker/colour_palette_wnd.h"
#include "colourpicker/colour_picker.h"

#include <gtest/gtest.h>

namespace {

// One picker notification as the dialog receives it: the message, the colour from wParam and the
// control ID from lParam. Equality compares all three, so whole logs can be checked as sequences.
struct Notification {
    UINT message;
    COLORREF crColour;
    int nID;
    bool operator==(const Notification& other) const {
        return message == other.message && crColour == other.crColour && nID == other.nID;
    }
};

// Prints a notification by name in gtest failure output. The table index assumes the five messages
// are numbered consecutively from WM_COLOURPICK_CHANGED, the same range OnWndMsg records, so only
// messages in that range may be printed.
std::ostream& operator<<(std::ostream& os, const Notification& n) {
    static const char* const names[] = {"CHANGED", "OPENED", "CLOSED", "ACCEPTED", "CANCELLED"};
    return os << names[n.message - WM_COLOURPICK_CHANGED] << "(" << std::hex << n.crColour
              << std::dec << ", " << n.nID << ")";
}

// Expected-log builders for the dialog's own picker, whose ID is always IDC_PICKER; the
// second-module test spells out its entries because its button carries another ID.
Notification Changed(COLORREF cr) {
    return {WM_COLOURPICK_CHANGED, cr, IDC_PICKER};
}
Notification Opened(COLORREF cr) {
    return {WM_COLOURPICK_OPENED, cr, IDC_PICKER};
}
Notification Closed(COLORREF cr) {
    return {WM_COLOURPICK_CLOSED, cr, IDC_PICKER};
}
Notification Accepted(COLORREF cr) {
    return {WM_COLOURPICK_ACCEPTED, cr, IDC_PICKER};
}
Notification Cancelled(COLORREF cr) {
    return {WM_COLOURPICK_CANCELLED, cr, IDC_PICKER};
}

// Notifications in the order the dialog received them.
typedef std::vector<Notification> Log;

// A modeless dialog with one picker, exchanged with m_crColour; it records
// what the picker tells it.
class CPickerDialog : public CDialog {
public:
    // Subclassed onto the dialog's IDC_PICKER control by DDX_Control on the first exchange.
    CColourPicker m_picker;
    // Loaded into the picker when the dialog is created and read back by UpdateData(TRUE); set it
    // before Open to choose the colour the picker opens with.
    COLORREF m_crColour = RGB(0, 0, 0);
    Log log;
    // Runs after a notification is recorded.
    std::function<void(const Notification&)> onNotify;

    // Creating the modeless dialog runs DoDataExchange, so the picker is attached and shows
    // m_crColour. The dialog is then moved to a known screen spot without resizing and pumped so
    // it has painted before any capture.
    BOOL Open(int x = 100, int y = 100) {
        if (!Create(IDD_TEST_PICKER))
            return FALSE;
        SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        PumpUntilIdle();
        return TRUE;
    }

protected:
    // The control must be subclassed before DDX_CurrentColour can reach it as a picker, so this
    // order matters.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_PICKER, m_picker);
        DDX_CurrentColour(pDX, IDC_PICKER, m_crColour);
    }
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        // The five notifications are caught here, before any message map sees them. Each is
        // logged, then onNotify runs (it may destroy the dialog), and the message is answered with
        // 0.
        if (message >= WM_COLOURPICK_CHANGED && message <= WM_COLOURPICK_CANCELLED) {
            Notification n = {message, (COLORREF)wParam, (int)lParam};
            log.push_back(n);
            if (onNotify)
                onNotify(n);
            *pResult = 0;
            return TRUE;
        }
        return CDialog::OnWndMsg(message, wParam, lParam, pResult);
    }
};

// BM_CLICK makes the picker act as if clicked, which opens its palette before SendMessage returns.
// FromHandlePermanent yields null when nothing holds the capture or the holder has no object of
// its own, which is how a failed open shows.
CColourPaletteWnd* OpenPalette(CPickerDialog& dlg) {
    SendMessageA(dlg.m_picker.m_hWnd, BM_CLICK, 0, 0);
    // The palette holds the capture while it is open.
    return static_cast<CColourPaletteWnd*>(CWnd::FromHandlePermanent(GetCapture()));
}

// Opens d with crColour in its picker, then the picker's palette; null when
// either fails.
CColourPaletteWnd* OpenWithPalette(CPickerDialog& d, COLORREF crColour) {
    // The colour must be set before Open, because creation is what exchanges it into the picker.
    d.m_crColour = crColour;
    return d.Open() ? OpenPalette(d) : nullptr;
}

CPoint ScreenCentre(const CColourPaletteWnd* pPalette, const RECT& rcClient) {
    // Halves with integer division before mapping to the screen; for example a client rectangle
    // (10, 20, 31, 41) gives (20, 30).
    CPoint pt((rcClient.left + rcClient.right) / 2, (rcClient.top + rcClient.bottom) / 2);
    ClientToScreen(pPalette->m_hWnd, &pt);
    return pt;
}

// Moves the mouse over a client point of the palette, as the system reports it.
void HoverAt(CColourPaletteWnd* pPalette, const RECT& rcClient) {
    CPoint pt = ScreenCentre(pPalette, rcClient);
    // The real cursor is moved too, so that any position query by the palette agrees with the
    // posted move, whose coordinates are client-relative.
    SetCursorPos(pt.x, pt.y);
    ScreenToClient(pPalette->m_hWnd, &pt);
    PostMessageA(pPalette->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    PumpUntilIdle();
}

// Releases the left button at a screen point; the palette has the capture.
void ReleaseAt(HWND hPalette, CPoint ptScreen) {
    SetCursorPos(ptScreen.x, ptScreen.y);
    CPoint pt = ptScreen;
    ScreenToClient(hPalette, &pt);
    // Only the button-up is posted. While the palette holds the capture it gets this even for a
    // point outside its window, which is how a click outside is played.
    PostMessageA(hPalette, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    PumpUntilIdle();
}

void PressKey(HWND hWnd, UINT nKey) {
    // Only WM_KEYDOWN, repeat count 1, posted straight to the window, so no dialog keyboard
    // handling or WM_CHAR is involved.
    PostMessageA(hWnd, WM_KEYDOWN, nKey, 1);
    PumpUntilIdle();
}

CRect CellRect(const CColourPaletteWnd* pPalette, int nIndex) {
    return pPalette->Geometry().CellRect(nIndex);
}

// The system's drop-down arrow in rcArrow with the given DFCS_ state, on a
// picture as large as shown.
Image ArrowPicture(const Image& shown, const CRect& rcArrow, UINT nState) {
    // Only the pixels inside rcArrow are ever compared, so the rest of this blank picture does not
    // matter.
    return RenderToImage(shown.cx, shown.cy, [&](CDC& dc) {
        CRect rc = rcArrow;
        DrawFrameControl(dc, &rc, DFC_SCROLL, DFCS_SCROLLDOWN | nState);
    });
}

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kYellow = RGB(255, 255, 0);
const COLORREF kBrightGreen = RGB(0, 255, 0);
// A colour the tests expect in no palette cell, so a palette opened on it chooses the dialog cell.
const COLORREF kUnlisted = RGB(1, 2, 3);

class PickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registers the common control classes, which the palette's tooltip window needs.
        InitCommonControls();
        // Away from every palette, which would otherwise see the mouse
        // wherever an earlier test left it.
        SetCursorPos(0, 0);
    }
    void TearDown() override {
        if (dlg.m_hWnd)
            dlg.DestroyWindow();
        PumpUntilIdle();
    }

    // Declared before dlg, so it is built first and destroyed last: any colour dialog or message
    // box the picker raises, even while the dialog is torn down, gets the fake's answer (Cancel by
    // default).
    FakeDialogBoxes boxes;
    CPickerDialog dlg;
};

TEST_F(PickerTest, AttachingMakesAnOwnerDrawnButtonWithItsArrow) {
    ASSERT_TRUE(dlg.Open());
    EXPECT_TRUE(dlg.m_picker.IsKindOf(RUNTIME_CLASS(CButton)));
    EXPECT_EQ((DWORD)BS_OWNERDRAW, dlg.m_picker.GetStyle() & BS_TYPEMASK);
    CRect rcClient;
    dlg.m_picker.GetClientRect(&rcClient);
    CSize sizeEdge(GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE));
    // The arrow must equal the shared geometry helper's result for this client size and the
    // system's edge and thumb metrics, and must not be empty.
    EXPECT_EQ(PickerArrowRect(rcClient.Size(), sizeEdge, GetSystemMetrics(SM_CXHTHUMB),
                              GetSystemMetrics(SM_CYVTHUMB)),
              dlg.m_picker.m_rcArrow);
    EXPECT_FALSE(dlg.m_picker.m_rcArrow.IsRectEmpty());
}

TEST_F(PickerTest, CreatedByItsClassRecordAndWindowItComputesTheArrowToo) {
    const CRuntimeClass* pClass = RUNTIME_CLASS(CColourPicker);
    EXPECT_STREQ("CColourPicker", pClass->m_lpszClassName);
    // The picker's class record carries this schema value, checked as it stands.
    EXPECT_EQ(0xFFFFu, pClass->m_wSchema);
    ASSERT_TRUE(dlg.Open());
    // Made through the class record rather than by dialog subclassing. The defaults checked below
    // are the button face as colour, a dialog cell label and no automatic cell.
    CObject* pObject = pClass->CreateObject();
    ASSERT_NE(nullptr, pObject);
    ASSERT_TRUE(pObject->IsKindOf(pClass));
    CColourPicker* pPicker = static_cast<CColourPicker*>(pObject);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), pPicker->GetCurrentColour());
    EXPECT_EQ(CString("More Colours..."), pPicker->m_strDialogCell);
    EXPECT_TRUE(pPicker->m_strAutoCell.IsEmpty());
    // Created as a plain push button, yet it must turn itself owner-drawn and compute the arrow
    // for its 80 x 30 client area just as a subclassed picker does.
    ASSERT_TRUE(pPicker->Create("", WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 80, 30), &dlg, 77));
    EXPECT_EQ((DWORD)BS_OWNERDRAW, pPicker->GetStyle() & BS_TYPEMASK);
    EXPECT_EQ(PickerArrowRect(CSize(80, 30),
                              CSize(GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE)),
                              GetSystemMetrics(SM_CXHTHUMB), GetSystemMetrics(SM_CYVTHUMB)),
              pPicker->m_rcArrow);
    pPicker->DestroyWindow();
    // The object came from CreateObject and is not owned by the dialog, so the test deletes it
    // after destroying its window.
    delete pPicker;
}

TEST_F(PickerTest, ClickOpensPaletteAndReturnAcceptsTheOpeningColour) {
    CColourPaletteWnd* pPalette = OpenWithPalette(dlg, kRed);
    ASSERT_NE(nullptr, pPalette);
    HWND hPalette = pPalette->m_hWnd;
    EXPECT_TRUE(dlg.m_picker.m_bPaletteOpen);
    EXPECT_EQ(Log({Opened(kRed)}), dlg.log);
    // The opening red matches cell 16, so that cell is chosen while no cell is hot yet.
    EXPECT_EQ(16, pPalette->m_nChosen);
    EXPECT_EQ(CELL_NONE, pPalette->m_nHot);

    // Placed under the button, owned by the dialog, sized to the grid and
    // the dialog cell.
    CRect rcPicker;
    dlg.m_picker.GetWindowRect(&rcPicker);
    CRect rcPalette;
    GetWindowRect(hPalette, &rcPalette);
    EXPECT_EQ(CPoint(rcPicker.left, rcPicker.bottom), rcPalette.TopLeft());
    EXPECT_EQ(rcPalette, pPalette->m_rcWindow);
    EXPECT_EQ(dlg.m_hWnd, GetWindow(hPalette, GW_OWNER));
    // Eight columns plus a margin on each side set the width. Forty cells make five rows, and the
    // dialog cell below makes the window taller than those rows alone.
    EXPECT_EQ(8 * pPalette->m_nCellSize + 2 * pPalette->m_nMargin, rcPalette.Width());
    EXPECT_GT(rcPalette.Height(), 5 * pPalette->m_nCellSize + 2 * pPalette->m_nMargin);

    // The Red cell shows the chosen look: highlight around a red square.
    PumpUntilIdle();
    Image image = CaptureClient(hPalette);
    CRect rcRed = CellRect(pPalette, 16);
    // The highlight one pixel inside the red cell marks it chosen; the unchosen black cell shows
    // plain button face there.
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), image.At(rcRed.left + 1, rcRed.top + 1));
    EXPECT_EQ(kRed, image.At(rcRed.left + rcRed.Width() / 2, rcRed.top + rcRed.Height() / 2));
    CRect rcBlack = CellRect(pPalette, 0);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), image.At(rcBlack.left + 1, rcBlack.top + 1));
    // The dialog cell under its etched separator, not chosen.
    const CRect& rcDialog = pPalette->m_rcDialogCell;
    const int m = pPalette->m_nMargin;
    // The etched separator is two lines along the dialog cell's top, shadow above highlight,
    // sampled two margins in from its left.
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), image.At(rcDialog.left + 2 * m, rcDialog.top));
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), image.At(rcDialog.left + 2 * m, rcDialog.top + 1));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), image.At(rcDialog.left + 3, rcDialog.top + 2 * m + 3));

    // Return accepts the chosen cell even with nothing hot. No Changed follows Accepted, because
    // the colour is the one the palette opened with.
    PressKey(hPalette, VK_RETURN);
    EXPECT_FALSE(IsWindow(hPalette));
    EXPECT_FALSE(dlg.m_picker.m_bPaletteOpen);
    EXPECT_EQ(Log({Opened(kRed), Closed(kRed), Accepted(kRed)}), dlg.log);
    EXPECT_EQ(kRed, dlg.m_picker.GetCurrentColour());
}

TEST_F(PickerTest, ClickingACellAcceptsItsColourAndNotifiesInOrder) {
    CColourPaletteWnd* pPalette = OpenWithPalette(dlg, kRed);
    ASSERT_NE(nullptr, pPalette);
    HWND hPalette = pPalette->m_hWnd;
    // Hovering makes cell 26 hot and reports Changed(kYellow) at once. Releasing over it accepts;
    // because yellow differs from the opening red, a final Changed follows Accepted.
    HoverAt(pPalette, CellRect(pPalette, 26));
    EXPECT_EQ(26, pPalette->m_nHot);
    ReleaseAt(hPalette, ScreenCentre(pPalette, CellRect(pPalette, 26)));

    EXPECT_FALSE(IsWindow(hPalette));
    EXPECT_EQ(
        Log({Opened(kRed), Changed(kYellow), Closed(kYellow), Accepted(kYellow), Changed(kYellow)}),
        dlg.log);
    // The parent reads the accepted colour back through the normal exchange.
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(kYellow, dlg.m_crColour);
}

TEST_F(PickerTest, EscapeOrAClickOutsideCancelsAndKeepsTheColour) {
    // Way 0 cancels with Escape, way 1 releases the button 40 pixels right of the palette, outside
    // it. Each way uses its own dialog so the logs stay apart.
    for (int nWay = 0; nWay < 2; ++nWay) {
        CPickerDialog d;
        CColourPaletteWnd* pPalette = OpenWithPalette(d, kBrightGreen);
        ASSERT_NE(nullptr, pPalette);
        HWND hPalette = pPalette->m_hWnd;
        PressKey(hPalette, VK_DOWN);
        if (nWay == 0)
            PressKey(hPalette, VK_ESCAPE);
        else
            ReleaseAt(hPalette, CPoint(pPalette->m_rcWindow.right + 40, 5));

        EXPECT_FALSE(IsWindow(hPalette)) << nWay;
        // Down from nothing hot goes to the dialog cell, which shows the
        // opening colour.
        EXPECT_EQ(Log({Opened(kBrightGreen), Changed(kBrightGreen), Closed(kBrightGreen),
                       Cancelled(kBrightGreen)}),
                  d.log)
            << nWay;
        EXPECT_EQ(kBrightGreen, d.m_picker.GetCurrentColour()) << nWay;
        d.DestroyWindow();
    }
}

TEST_F(PickerTest, LosingActivationCancels) {
    CColourPaletteWnd* pPalette = OpenWithPalette(dlg, kRed);
    ASSERT_NE(nullptr, pPalette);
    HWND hPalette = pPalette->m_hWnd;
    HoverAt(pPalette, CellRect(pPalette, 17));
    // Sent directly, as when another application is activated. Closed and Cancelled carry the
    // opening red even though cell 17 was hot.
    SendMessageA(hPalette, WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_FALSE(IsWindow(hPalette));
    EXPECT_EQ(Log({Opened(kRed), Changed(RGB(255, 173, 91)), Closed(kRed), Cancelled(kRed)}),
              dlg.log);
}

TEST_F(PickerTest, HoveringMoreColoursReportsTheOpeningColour) {
    CColourPaletteWnd* pPalette = OpenWithPalette(dlg, kUnlisted);
    ASSERT_NE(nullptr, pPalette);
    EXPECT_EQ(CELL_DIALOG, pPalette->m_nChosen);
    // The chosen dialog cell is lit.
    PumpUntilIdle();
    // If the two system colours matched, the lit check below could not tell a lit cell from an
    // unlit one.
    ASSERT_NE(GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_BTNFACE));
    Image image = CaptureClient(pPalette->m_hWnd);
    const CRect& rcCell = pPalette->m_rcDialogCell;
    EXPECT_EQ(GetSysColor(COLOR_3DLIGHT),
              image.At(rcCell.left + 3, rcCell.top + 2 * pPalette->m_nMargin + 3));
    // Hovering cell 3 reports its colour; moving on to the dialog cell reports the opening colour
    // again, since that cell stands for it.
    HoverAt(pPalette, CellRect(pPalette, 3));
    CRect rcDialogCell = pPalette->m_rcDialogCell;
    rcDialogCell.OffsetRect(pPalette->m_nMargin, pPalette->m_nMargin);
    HoverAt(pPalette, rcDialogCell);
    EXPECT_EQ(CELL_DIALOG, pPalette->m_nHot);
    EXPECT_EQ(Log({Opened(kUnlisted), Changed(RGB(0, 85, 0)), Changed(kUnlisted)}), dlg.log);
    PressKey(pPalette->m_hWnd, VK_ESCAPE);
}

TEST_F(PickerTest, ReturnOnTheDialogCellRunsTheColourDialog) {
    const COLORREF kPicked = RGB(12, 34, 56);
    // Each pass makes its own fake, and the test expects that newer fake to get the single
    // ChooseColor request, filled in the picker's favour: owned by the palette, seeded with the
    // opening red, fully open.
    for (BOOL bOk : {TRUE, FALSE}) {
        FakeDialogBoxes fake;
        fake.answerChooseColor = [&](CHOOSECOLORA& cc) {
            cc.rgbResult = kPicked;
            return bOk;
        };
        CPickerDialog d;
        CColourPaletteWnd* pPalette = OpenWithPalette(d, kRed);
        ASSERT_NE(nullptr, pPalette);
        HWND hPalette = pPalette->m_hWnd;
        // Up from nothing hot lands on the dialog cell, which reports the opening red as Changed.
        PressKey(hPalette, VK_UP);
        ASSERT_EQ(CELL_DIALOG, pPalette->m_nHot);
        PressKey(hPalette, VK_RETURN);

        ASSERT_EQ(1u, fake.chooseColorCalls.size());
        const CHOOSECOLORA& cc = fake.chooseColorCalls[0];
        EXPECT_EQ(hPalette, cc.hwndOwner);
        EXPECT_EQ(kRed, cc.rgbResult);
        EXPECT_EQ((DWORD)(CC_FULLOPEN | CC_ANYCOLOR | CC_RGBINIT), cc.Flags);
        EXPECT_FALSE(IsWindow(hPalette));
        Log expected = {Opened(kRed), Changed(kRed)};
        // OK accepts the picked colour, with a trailing Changed because it differs; Cancel reverts
        // to the opening red without one.
        if (bOk) {
            expected.insert(expected.end(), {Closed(kPicked), Accepted(kPicked), Changed(kPicked)});
        } else {
            expected.insert(expected.end(), {Closed(kRed), Cancelled(kRed)});
        }
        EXPECT_EQ(expected, d.log) << bOk;
        EXPECT_EQ(bOk ? kPicked : kRed, d.m_picker.GetCurrentColour());
        d.DestroyWindow();
    }
}

TEST_F(PickerTest, EndWhileTheColourDialogIsUpLeavesTheWindowToTheDialogsEnd) {
    CColourPaletteWnd* pPalette = OpenWithPalette(dlg, kRed);
    ASSERT_NE(nullptr, pPalette);
    HWND hPalette = pPalette->m_hWnd;
    BOOL bAliveAfterInnerEnd = FALSE;
    // Deactivation arrives while the colour dialog is still up. The palette reports Closed and
    // Cancelled then but keeps its window until ChooseColor returns, after which the dialog's
    // answer is still delivered.
    boxes.answerChooseColor = [&](CHOOSECOLORA& cc) {
        SendMessageA(hPalette, WM_ACTIVATEAPP, FALSE, 0);
        bAliveAfterInnerEnd = IsWindow(hPalette);
        cc.rgbResult = kYellow;
        return TRUE;
    };
    PressKey(hPalette, VK_UP);
    PressKey(hPalette, VK_RETURN);
    EXPECT_TRUE(bAliveAfterInnerEnd);
    EXPECT_FALSE(IsWindow(hPalette));
    EXPECT_EQ(Log({Opened(kRed), Changed(kRed), Closed(kRed), Cancelled(kRed), Closed(kYellow),
                   Accepted(kYellow), Changed(kYellow)}),
              dlg.log);
}

TEST_F(PickerTest, LiveTrackingShowsTheHotColourUntilCancelled) {
    // With live tracking the picker's own colour follows the hot cell; Escape puts the opening
    // colour back.
    dlg.m_picker.m_bLiveTracking = TRUE;
    CColourPaletteWnd* pPalette = OpenWithPalette(dlg, kRed);
    ASSERT_NE(nullptr, pPalette);
    HoverAt(pPalette, CellRect(pPalette, 26));
    EXPECT_EQ(kYellow, dlg.m_picker.GetCurrentColour());
    PressKey(pPalette->m_hWnd, VK_ESCAPE);
    EXPECT_EQ(kRed, dlg.m_picker.GetCurrentColour());
}

TEST_F(PickerTest, LabelTargetEditsTheLabelColour) {
    // With the label as target, both the exchange and SetCurrentColour write m_crLabel, while the
    // face keeps the system button face.
    dlg.m_picker.m_nTarget = PICK_TARGET_LABEL;
    dlg.m_crColour = kYellow;
    ASSERT_TRUE(dlg.Open());
    EXPECT_EQ(kYellow, dlg.m_picker.m_crLabel);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), dlg.m_picker.m_crFace);
    dlg.m_picker.SetCurrentColour(kRed);
    EXPECT_EQ(kRed, dlg.m_picker.m_crLabel);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), dlg.m_picker.m_crFace);
}

TEST_F(PickerTest, TooltipsNameEveryColourCell) {
    CColourPaletteWnd* pPalette = OpenWithPalette(dlg, kBlack);
    ASSERT_NE(nullptr, pPalette);
    ASSERT_NE(nullptr, pPalette->m_tips);
    // One tool per cell, all with ID 1 on the palette window, so each tool is told apart only by
    // its rectangle, which must equal its cell's.
    ASSERT_EQ(40, SendMessageA(pPalette->m_tips, TTM_GETTOOLCOUNT, 0, 0));
    for (int i = 0; i < 40; ++i) {
        char szText[80] = "";
        TOOLINFOA ti = {};
        // The V2 size asks for the record without its later fields.
        ti.cbSize = TTTOOLINFOA_V2_SIZE;
        ti.lpszText = szText;
        ASSERT_TRUE(SendMessageA(pPalette->m_tips, TTM_ENUMTOOLSA, i, (LPARAM)&ti)) << i;
        EXPECT_STREQ(s_colourTable[i].pszName, szText) << i;
        EXPECT_EQ(CellRect(pPalette, i), CRect(ti.rect)) << i;
        EXPECT_EQ(1u, ti.uId) << i;
        EXPECT_EQ(pPalette->m_hWnd, ti.hwnd) << i;
        if (i == 35) {
            EXPECT_STREQ("Pale green ", szText); // the trailing blank too
        }
    }
    PressKey(pPalette->m_hWnd, VK_ESCAPE);
}

TEST_F(PickerTest, DisabledPickerDrawsFaceAndInactiveArrow) {
    dlg.m_crColour = kRed;
    ASSERT_TRUE(dlg.Open());
    HWND hPicker = dlg.m_picker.m_hWnd;
    CRect rcArrow = dlg.m_picker.m_rcArrow;
    CRect rcClient;
    dlg.m_picker.GetClientRect(&rcClient);
    Image enabled = CaptureClient(hPicker);
    // Enabled, the left quarter of the button shows the swatch colour.
    EXPECT_EQ(kRed, enabled.At(rcClient.Width() / 4, rcClient.Height() / 2));

    dlg.m_picker.EnableWindow(FALSE);
    PumpUntilIdle();
    Image disabled = CaptureClient(hPicker);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), disabled.At(rcClient.Width() / 4, rcClient.Height() / 2));
    EXPECT_EQ(0, disabled.Count(kRed));
    // Disabled, no red is left and the arrow matches the system's inactive arrow; the second check
    // proves the comparison can tell it from the normal arrow.
    EXPECT_TRUE(ImagesEqual(ArrowPicture(disabled, rcArrow, DFCS_INACTIVE), disabled, rcArrow));
    EXPECT_FALSE(ImagesEqual(ArrowPicture(disabled, rcArrow, 0), disabled, rcArrow));
}

TEST_F(PickerTest, OpenPaletteDrawsThePressedArrow) {
    ASSERT_TRUE(dlg.Open());
    CRect rcArrow = dlg.m_picker.m_rcArrow;
    CColourPaletteWnd* pPalette = OpenPalette(dlg);
    ASSERT_NE(nullptr, pPalette);
    PumpUntilIdle();
    Image open = CaptureClient(dlg.m_picker.m_hWnd);
    // While the palette is open the picker draws its arrow pushed.
    EXPECT_TRUE(ImagesEqual(ArrowPicture(open, rcArrow, DFCS_PUSHED), open, rcArrow));
    PressKey(pPalette->m_hWnd, VK_ESCAPE);
}

TEST_F(PickerTest, LoadingAColourRepaintsTheSwatchAtOnce) {
    dlg.m_crColour = kRed;
    ASSERT_TRUE(dlg.Open());
    dlg.m_crColour = kYellow;
    // UpdateData(FALSE) must repaint before returning, so the capture below needs no pumping.
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    // No pumping: the picker has painted already.
    Image image = CaptureClient(dlg.m_picker.m_hWnd);
    CRect rcClient;
    dlg.m_picker.GetClientRect(&rcClient);
    EXPECT_EQ(kYellow, image.At(rcClient.Width() / 4, rcClient.Height() / 2));
    EXPECT_EQ(0, image.Count(kRed));

    // kColourDefault is drawn as the button face but still exchanged back unchanged.
    dlg.m_picker.SetFaceColour(kColourDefault);
    image = CaptureClient(dlg.m_picker.m_hWnd);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), image.At(rcClient.Width() / 4, rcClient.Height() / 2));
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(kColourDefault, dlg.m_crColour);
}

TEST_F(PickerTest, CurrentColourExchangeNeedsAnAttachedPicker) {
    // DDX_CurrentColour here targets a control that is no picker: the exchange must fail,
    // UpdateData returns FALSE and the member keeps red.
    class CUnattachedDialog : public CDialog {
    public:
        COLORREF m_crColour = kRed;

    protected:
        void DoDataExchange(CDataExchange* pDX) override {
            DDX_CurrentColour(pDX, IDC_PLAIN_BUTTON, m_crColour);
        }
    } d;
    ASSERT_TRUE(d.Create(IDD_TEST_PICKER));
    EXPECT_FALSE(d.UpdateData(TRUE));
    EXPECT_EQ(kRed, d.m_crColour);
    d.DestroyWindow();
}

TEST_F(PickerTest, PaletteNearTheScreenCornerOpensAboveAndShiftedLeft) {
    const int cxScreen = GetSystemMetrics(SM_CXSCREEN);
    const int cyScreen = GetSystemMetrics(SM_CYSCREEN);
    CRect rcDialog;
    ASSERT_TRUE(dlg.Open());
    dlg.GetWindowRect(&rcDialog);
    // Places the dialog flush with the screen's bottom and 20 pixels past its right edge, so there
    // is no room below the picker nor enough to the right.
    dlg.SetWindowPos(nullptr, cxScreen - rcDialog.Width() + 20, cyScreen - rcDialog.Height(), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER);
    CColourPaletteWnd* pPalette = OpenPalette(dlg);
    ASSERT_NE(nullptr, pPalette);
    CRect rcPicker;
    dlg.m_picker.GetWindowRect(&rcPicker);
    CRect rcPalette;
    GetWindowRect(pPalette->m_hWnd, &rcPalette);
    // The palette then opens above, its bottom on the picker's top, and is pulled left to stay on
    // screen.
    EXPECT_EQ(rcPicker.top, rcPalette.bottom);
    EXPECT_LE(rcPalette.right, cxScreen);
    PressKey(pPalette->m_hWnd, VK_ESCAPE);
}

// Obvious faults mended: the palette never outlives its picker, and a picker
// whose palette cannot be made stays closed.
TEST_F(PickerTest, DestroyingThePickerOrItsDialogClosesTheOpenPalette) {
    for (int nWay = 0; nWay < 2; ++nWay) {
        CPickerDialog d;
        CColourPaletteWnd* pPalette = OpenWithPalette(d, kBlack);
        ASSERT_NE(nullptr, pPalette);
        HWND hPalette = pPalette->m_hWnd;
        // Way 0 destroys only the picker, way 1 the whole dialog; either must take the palette and
        // the capture with it and send no notification after Opened.
        if (nWay == 0)
            d.m_picker.DestroyWindow();
        else
            d.DestroyWindow();
        EXPECT_FALSE(IsWindow(hPalette)) << nWay;
        EXPECT_FALSE(d.m_picker.m_bPaletteOpen) << nWay;
        EXPECT_EQ(Log({Opened(kBlack)}), d.log) << nWay;
        EXPECT_EQ(nullptr, GetCapture());
        PumpUntilIdle();
        d.DestroyWindow();
    }
}

TEST_F(PickerTest, ParentClosingTheDialogOnAHotChangeEndsThePaletteQuietly) {
    ASSERT_TRUE(dlg.Open());
    dlg.onNotify = [&](const Notification& n) {
        if (n.message == WM_COLOURPICK_CHANGED)
            dlg.DestroyWindow();
    };
    CColourPaletteWnd* pPalette = OpenPalette(dlg);
    ASSERT_NE(nullptr, pPalette);
    HWND hPalette = pPalette->m_hWnd;
    // Right from nothing hot makes a cell hot and sends Changed, whose handler destroys the
    // dialog; the log must stop at Opened and Changed, with the palette gone.
    PressKey(hPalette, VK_RIGHT);
    EXPECT_FALSE(IsWindow(hPalette));
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    EXPECT_EQ(2u, dlg.log.size());
}

// A CBT hook is a plain function, so what it blocks and the hook to chain to are passed through
// these globals.
HWND g_hBlockedOwner;
HHOOK g_hBlockHook;

// Returning nonzero for HCBT_CREATEWND stops the window being made. Only windows requested with
// the picker as parent are blocked, which the test expects to catch the palette and nothing else.
LRESULT CALLBACK BlockOwnedWindows(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HCBT_CREATEWND) {
        const CBT_CREATEWNDA* pCreate = reinterpret_cast<const CBT_CREATEWNDA*>(lParam);
        if (pCreate->lpcs->hwndParent == g_hBlockedOwner)
            return 1;
    }
    return CallNextHookEx(g_hBlockHook, nCode, wParam, lParam);
}

TEST_F(PickerTest, PaletteThatCannotBeCreatedLeavesThePickerClosed) {
    ASSERT_TRUE(dlg.Open());
    g_hBlockedOwner = dlg.m_picker.m_hWnd;
    g_hBlockHook = SetWindowsHookExA(WH_CBT, &BlockOwnedWindows, nullptr, GetCurrentThreadId());
    CWnd* pCaptured = OpenPalette(dlg);
    // Unhooked before any assertion can return early, so later windows are never blocked.
    UnhookWindowsHookEx(g_hBlockHook);
    // The failed open leaves no capture, no open flag and no notification.
    EXPECT_EQ(nullptr, pCaptured);
    EXPECT_FALSE(dlg.m_picker.m_bPaletteOpen);
    EXPECT_TRUE(dlg.log.empty());

    // And it opens normally once windows can be made again.
    CColourPaletteWnd* pPalette = OpenPalette(dlg);
    ASSERT_NE(nullptr, pPalette);
    PressKey(pPalette->m_hWnd, VK_ESCAPE);
}

// Both libraries compile the picker in: one process then holds two class
// records of the same name. The class library tells classes apart by their
// records, never by name, so each copy recognises its own objects, both
// share the class library's base classes, and either works after the other
// is unloaded.
TEST_F(PickerTest, TwoModulesEachWithTheirOwnPickerCopy) {
    ASSERT_TRUE(dlg.Open());
    const CRuntimeClass* pOwnClass = RUNTIME_CLASS(CColourPicker);
    {
        LoadedLibrary copy("picker_copy.dll");
        ASSERT_NE(nullptr, copy.Handle());
        // The export is the variable itself, so this yields its address; dereferencing gives the
        // copy's class record.
        auto* ppCopyClass = copy.Export<const CRuntimeClass* const>("g_pPickerCopyClass");
        ASSERT_NE(nullptr, ppCopyClass);
        const CRuntimeClass* pCopyClass = *ppCopyClass;
        // Two records with one name: each copy must recognise only its own objects, yet both
        // derive from the class library's CButton.
        ASSERT_NE(pOwnClass, pCopyClass);
        EXPECT_STREQ(pOwnClass->m_lpszClassName, pCopyClass->m_lpszClassName);

        CObject* pObject = pCopyClass->CreateObject();
        ASSERT_NE(nullptr, pObject);
        EXPECT_TRUE(pObject->IsKindOf(pCopyClass));
        EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CButton)));
        EXPECT_FALSE(pObject->IsKindOf(pOwnClass));
        EXPECT_FALSE(dlg.m_picker.IsKindOf(pCopyClass));

        // The copy's picker runs its own palette in the same dialog.
        CButton* pCopy = static_cast<CButton*>(pObject);
        // The copy takes over the dialog's plain button. Its palette is found by the capture, not
        // cast, because its class is the copy's.
        ASSERT_TRUE(pCopy->SubclassDlgItem(IDC_PLAIN_BUTTON, &dlg));
        SendMessageA(pCopy->m_hWnd, BM_CLICK, 0, 0);
        HWND hCopyPalette = GetCapture();
        ASSERT_NE(nullptr, hCopyPalette);
        // First Down goes to the dialog cell and reports the button face it opened with; the
        // second goes to cell 0, black, which Return accepts.
        PressKey(hCopyPalette, VK_DOWN);
        PressKey(hCopyPalette, VK_DOWN);
        PressKey(hCopyPalette, VK_RETURN);
        EXPECT_FALSE(IsWindow(hCopyPalette));
        const COLORREF crFace = GetSysColor(COLOR_BTNFACE);
        const int nID = IDC_PLAIN_BUTTON;
        EXPECT_EQ(Log({{WM_COLOURPICK_OPENED, crFace, nID},
                       {WM_COLOURPICK_CHANGED, crFace, nID},
                       {WM_COLOURPICK_CHANGED, kBlack, nID},
                       {WM_COLOURPICK_CLOSED, kBlack, nID},
                       {WM_COLOURPICK_ACCEPTED, kBlack, nID},
                       {WM_COLOURPICK_CHANGED, kBlack, nID}}),
                  dlg.log);
        // The window and object must be gone before the scope ends, since their code lives in the
        // module unloaded there.
        pCopy->DestroyWindow();
        delete pObject;
        dlg.log.clear();
    }
    // The palette's window class outlives the module that registered it.
    CColourPaletteWnd* pPalette = OpenPalette(dlg);
    ASSERT_NE(nullptr, pPalette);
    HoverAt(pPalette, CellRect(pPalette, 26));
    PressKey(pPalette->m_hWnd, VK_RETURN);
    EXPECT_EQ(kYellow, dlg.m_picker.GetCurrentColour());
}

TEST_F(PickerTest, PaletteWindowHasItsClassLooksAndMessageFont) {
    CColourPaletteWnd* pPalette = OpenWithPalette(dlg, kBlack);
    ASSERT_NE(nullptr, pPalette);
    HWND hPalette = pPalette->m_hWnd;
    // Class settings of the palette's window class, and a popup without border, child style or
    // title.
    EXPECT_EQ((DWORD)(CS_CLASSDC | CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW),
              GetClassLongA(hPalette, GCL_STYLE));
    EXPECT_EQ((DWORD)(COLOR_BTNFACE + 1), GetClassLongA(hPalette, GCL_HBRBACKGROUND));
    EXPECT_EQ(0u, GetClassLongA(hPalette, GCL_HCURSOR));
    EXPECT_EQ((DWORD)(WS_POPUP | WS_VISIBLE),
              GetWindowLongA(hPalette, GWL_STYLE) & (WS_POPUP | WS_VISIBLE | WS_CHILD | WS_BORDER));
    EXPECT_EQ(0, GetWindowTextLengthA(hPalette));

    NONCLIENTMETRICSA ncm = {};
    ncm.cbSize = 340;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 340, &ncm, 0));
    LOGFONTA lf = {};
    // The palette's font must match the system's message font in face and height.
    ASSERT_TRUE(GetObjectA(pPalette->m_font, sizeof lf, &lf));
    EXPECT_STREQ(ncm.lfMessageFont.lfFaceName, lf.lfFaceName);
    EXPECT_EQ(ncm.lfMessageFont.lfHeight, lf.lfHeight);

    PALETTEENTRY entries[41] = {};
    // Asking for 41 entries shows the logical palette holds exactly 40, one per cell, entry 35
    // matching the table.
    ASSERT_EQ(40u, GetPaletteEntries(pPalette->m_palette, 0, 41, entries));
    EXPECT_EQ(RGB(entries[35].peRed, entries[35].peGreen, entries[35].peBlue),
              s_colourTable[35].crColour);
    // Space accepts like Return.
    PressKey(hPalette, VK_SPACE);
    EXPECT_FALSE(IsWindow(hPalette));
    EXPECT_EQ(Log({Opened(kBlack), Closed(kBlack), Accepted(kBlack)}), dlg.log);
}

TEST_F(PickerTest, AutomaticCellStandsForTheDefaultColour) {
    dlg.m_crColour = kColourDefault;
    dlg.m_picker.SetAutoCellText("Automatic");
    // A null dialog-cell text removes that cell, so its rectangle is empty and the grid starts
    // below the automatic cell.
    dlg.m_picker.SetDialogCellText(nullptr);
    ASSERT_TRUE(dlg.Open());
    // The default colour draws as the button face.
    Image image = CaptureClient(dlg.m_picker.m_hWnd);
    CRect rcClient;
    dlg.m_picker.GetClientRect(&rcClient);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), image.At(rcClient.Width() / 4, rcClient.Height() / 2));

    CColourPaletteWnd* pPalette = OpenPalette(dlg);
    ASSERT_NE(nullptr, pPalette);
    HWND hPalette = pPalette->m_hWnd;
    EXPECT_EQ(CELL_AUTO, pPalette->m_nChosen);
    EXPECT_TRUE(pPalette->m_strDialogCell.IsEmpty());
    EXPECT_TRUE(pPalette->m_rcDialogCell.IsRectEmpty());
    EXPECT_FALSE(pPalette->m_rcAutoCell.IsRectEmpty());
    // The grid starts below the automatic cell.
    EXPECT_GT(CellRect(pPalette, 0).top, pPalette->m_rcAutoCell.bottom);

    // The chosen automatic cell is lit, with its outline inside.
    PumpUntilIdle();
    Image palette = CaptureClient(hPalette);
    CRect rcAuto = pPalette->m_rcAutoCell;
    EXPECT_EQ(GetSysColor(COLOR_3DLIGHT), palette.At(rcAuto.left + 3, rcAuto.top + 3));

    // Down from nothing hot goes to the automatic cell, a second Down to cell 0 (black), and Up
    // back again. Accepting the default colour it opened with adds no trailing Changed.
    PressKey(hPalette, VK_DOWN);
    EXPECT_EQ(CELL_AUTO, pPalette->m_nHot);
    PressKey(hPalette, VK_DOWN);
    PressKey(hPalette, VK_UP);
    EXPECT_EQ(CELL_AUTO, pPalette->m_nHot);
    PressKey(hPalette, VK_RETURN);
    EXPECT_EQ(Log({Opened(kColourDefault), Changed(kColourDefault), Changed(kBlack),
                   Changed(kColourDefault), Closed(kColourDefault), Accepted(kColourDefault)}),
              dlg.log);
}

TEST_F(PickerTest, ButtonTextUsesTheLabelColourOrTheDisabledLook) {
    ASSERT_TRUE(dlg.Open());
    dlg.m_picker.SetWindowText("Abc");
    dlg.m_picker.SetFaceColour(RGB(255, 255, 255));
    dlg.m_picker.SetLabelColour(RGB(0, 0, 255));
    Image image = CaptureClient(dlg.m_picker.m_hWnd);
    // Text drawn in the label colour leaves more than a few blue pixels.
    EXPECT_GT(image.Count(RGB(0, 0, 255)), 5);

    dlg.m_picker.EnableWindow(FALSE);
    PumpUntilIdle();
    image = CaptureClient(dlg.m_picker.m_hWnd);
    EXPECT_EQ(0, image.Count(RGB(0, 0, 255)));
    CRect rcText;
    dlg.m_picker.GetClientRect(&rcText);
    rcText.right = dlg.m_picker.m_rcArrow.left;
    // Disabled text is drawn in the shadow colour; it is counted inside the text area left of the
    // arrow, 3 pixels in from each side.
    int nShadow = 0;
    for (int y = 3; y < rcText.bottom - 3; ++y)
        for (int x = 3; x < rcText.right - 3; ++x)
            nShadow += image.At(x, y) == GetSysColor(COLOR_BTNSHADOW);
    EXPECT_GT(nShadow, 5);
}

TEST_F(PickerTest, FocusedPickerDrawsAFocusRectangleInsideTheSwatch) {
    ASSERT_TRUE(dlg.Open());
    dlg.m_picker.SetFaceColour(RGB(255, 255, 255));
    ::SetFocus(::GetDlgItem(dlg.m_hWnd, IDC_PLAIN_BUTTON));
    PumpUntilIdle();
    CRect rcSwatch;
    dlg.m_picker.GetClientRect(&rcSwatch);
    // The swatch's top row, inset by the edge plus one and stopping short of the arrow, where a
    // focus rectangle would be drawn on white.
    InflateRect(&rcSwatch, -GetSystemMetrics(SM_CXEDGE) - 1, -GetSystemMetrics(SM_CYEDGE) - 1);
    rcSwatch.right -= dlg.m_picker.m_rcArrow.Width();
    auto countFramePixels = [&](const Image& image) {
        int n = 0;
        for (int x = rcSwatch.left; x < rcSwatch.right; ++x)
            n += image.At(x, rcSwatch.top) != RGB(255, 255, 255);
        return n;
    };
    EXPECT_EQ(0, countFramePixels(CaptureClient(dlg.m_picker.m_hWnd)));
    ::SetFocus(dlg.m_picker.m_hWnd);
    PumpUntilIdle();
    // With focus, more than a third of that row is no longer white; with the focus on another
    // button, none is.
    EXPECT_GT(countFramePixels(CaptureClient(dlg.m_picker.m_hWnd)), rcSwatch.Width() / 3);
}

} // namespace
