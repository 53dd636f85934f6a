// The Autohide, Display size and colour pages of the options sheet, hosted
// in a bare property sheet and driven as a user would: the texts and states
// their controls show for loaded values, keys on the trackbars, clicks.
#include "tests/win/harness.h"

#include <gtest/gtest.h>

#include "vantry/display/graph_display_wnd.h"
#include "vantry/options/options_autohide.h"
#include "vantry/options/options_display_colors.h"
#include "vantry/options/options_displays.h"
#include "vantry/res/resource.h"

#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace {

// Returns the window text of control nID on the page, the text the tests compare a label against.
CString ItemText(const CWnd& page, int nID) {
    return AfxGetWindowText(::GetDlgItem(page.m_hWnd, nID));
}

// A key pressed on a control that has the focus, as the keyboard sends it.
void PressKey(HWND hWnd, UINT nKey) {
    ::SetFocus(hWnd);
    ::SendMessageA(hWnd, WM_KEYDOWN, nKey, 1);
    ::SendMessageA(hWnd, WM_KEYUP, nKey, 0xC0000001);
    // Handles whatever the key presses left queued, so the caller reads the page only after it has
    // reacted.
    PumpUntilIdle();
}

// BM_CLICK makes the button act as if clicked, so the page gets BN_CLICKED as it would from the
// mouse; the pump then handles anything that left queued.
void Click(const CWnd& page, int nID) {
    ::SendMessageA(::GetDlgItem(page.m_hWnd, nID), BM_CLICK, 0, 0);
    PumpUntilIdle();
}

// The timeout trackbar's positions are milliseconds and the size trackbars' are pixels, as the
// cases that read it show.
int TrackbarPos(const CWnd& page, int nID) {
    return (int)::SendDlgItemMessageA(page.m_hWnd, nID, TBM_GETPOS, 0, 0);
}

// Opens a sheet with these pages, the first one shown.
void OpenSheet(CPropertySheet& sheet, std::initializer_list<CPropertyPage*> pages) {
    // Pages are added in list order and the first one becomes the active page, so it is the only
    // one whose window exists right after Create.
    for (CPropertyPage* pPage : pages)
        sheet.AddPage(pPage);
    ASSERT_TRUE(sheet.Create());
    sheet.SetWindowPos(nullptr, 50, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    sheet.ShowWindow(SW_SHOW);
    // Handles the messages queued while the sheet was created and shown, such as the first paint,
    // before any control is read.
    PumpUntilIdle();
}

// The pages are members so that a test can set their fields before Open and read them back after
// the sheet has changed them.
class OptionsPagesTest : public ::testing::Test {
protected:
    // Only tests that opened m_sheet give it a window; tests that build their own local sheet
    // leave it without one.
    void TearDown() override {
        if (m_sheet.m_hWnd)
            m_sheet.DestroyWindow();
        PumpUntilIdle();
    }

    void Open(std::initializer_list<CPropertyPage*> pages) { OpenSheet(m_sheet, pages); }

    // Finds the page's index by comparing pointers. A page that is not in the sheet is never
    // activated, and the window check at the end then fails.
    void Show(CPropertyPage& page) {
        for (int i = 0; i < m_sheet.GetPageCount(); ++i) {
            if (m_sheet.GetPage(i) == &page) {
                ASSERT_TRUE(m_sheet.SetActivePage(i));
            }
        }
        PumpUntilIdle();
        // A property page gets its window only when it is first activated, so this shows that the
        // switch really happened.
        ASSERT_NE(page.m_hWnd, nullptr);
    }

    COptionsAutoHide m_pageAutoHide;
    COptionsDisplays m_pageDisplays;
    COptionsDisplayColors m_pageColors;
    // Last, so that its window is gone before the pages are.
    CPropertySheet m_sheet{"Options"};
};

TEST_F(OptionsPagesTest, LoadedTimeoutShowsInWholeSecondsAndComesBackWithinTheRange) {
    struct Case {
        int nLoaded;
        const char* pszText;
        int nShown;
    };
    // Out of range, the trackbar's nearer end is shown and read back.
    const Case cases[] = {
        {5000, "5 sec", 5000}, {1500, "1 sec", 1500},    {60000, "60 sec", 60000},
        {100, "1 sec", 1000},  {90000, "60 sec", 60000},
    };
    // Each case gets a fresh page and sheet, so the trackbar is built from that loaded value
    // alone. The sheet is destroyed and pumped before the page goes out of scope at the end of the
    // iteration.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nLoaded);
        COptionsAutoHide page;
        page.m_bAutoHide = TRUE;
        page.m_nTimeout = c.nLoaded;
        CPropertySheet sheet("Options");
        OpenSheet(sheet, {&page});
        // The text is in whole seconds while the trackbar keeps milliseconds: 1500 shows as "1
        // sec" but stays at position 1500.
        EXPECT_EQ(CString(c.pszText), ItemText(page, IDC_AUTOHIDE_TIMEOUT_TEXT));
        EXPECT_EQ(c.nShown, TrackbarPos(page, IDC_AUTOHIDE_TIMEOUT));
        // A value no control could give, so the next check passes only if UpdateData writes the
        // trackbar's value back.
        page.m_nTimeout = -1;
        EXPECT_TRUE(page.UpdateData(TRUE));
        EXPECT_EQ(c.nShown, page.m_nTimeout);
        sheet.DestroyWindow();
        PumpUntilIdle();
    }
}

// VK_END and VK_HOME move the trackbar to its maximum and minimum. The page updates both the text
// and m_nTimeout while the thumb moves, without an UpdateData call.
TEST_F(OptionsPagesTest, MovingTheTimeoutTrackbarUpdatesTheText) {
    m_pageAutoHide.m_bAutoHide = TRUE;
    m_pageAutoHide.m_nTimeout = 5000;
    Open({&m_pageAutoHide});
    HWND hTrackbar = ::GetDlgItem(m_pageAutoHide.m_hWnd, IDC_AUTOHIDE_TIMEOUT);
    PressKey(hTrackbar, VK_END);
    EXPECT_EQ(CString("60 sec"), ItemText(m_pageAutoHide, IDC_AUTOHIDE_TIMEOUT_TEXT));
    EXPECT_EQ(60000, m_pageAutoHide.m_nTimeout);
    PressKey(hTrackbar, VK_HOME);
    EXPECT_EQ(CString("1 sec"), ItemText(m_pageAutoHide, IDC_AUTOHIDE_TIMEOUT_TEXT));
    EXPECT_EQ(1000, m_pageAutoHide.m_nTimeout);
}

// The trackbar follows the check box. The timeout it holds survives both toggles and is read back
// even though the control is disabled.
TEST_F(OptionsPagesTest, TheAutohideCheckBoxEnablesTheTrackbarAndKeepsTheTimeout) {
    m_pageAutoHide.m_bAutoHide = FALSE;
    m_pageAutoHide.m_nTimeout = 7000;
    Open({&m_pageAutoHide});
    HWND hTrackbar = ::GetDlgItem(m_pageAutoHide.m_hWnd, IDC_AUTOHIDE_TIMEOUT);
    EXPECT_FALSE(::IsWindowEnabled(hTrackbar));
    Click(m_pageAutoHide, IDC_AUTOHIDE_ENABLED);
    EXPECT_TRUE(::IsWindowEnabled(hTrackbar));
    Click(m_pageAutoHide, IDC_AUTOHIDE_ENABLED);
    EXPECT_FALSE(::IsWindowEnabled(hTrackbar));
    ASSERT_TRUE(m_pageAutoHide.UpdateData(TRUE));
    EXPECT_FALSE(m_pageAutoHide.m_bAutoHide);
    EXPECT_EQ(7000, m_pageAutoHide.m_nTimeout);
    EXPECT_EQ(CString("7 sec"), ItemText(m_pageAutoHide, IDC_AUTOHIDE_TIMEOUT_TEXT));
}

// The preview has the size shown in the text and sits centred over the
// preview area (to a pixel where the difference is odd).
void ExpectPreview(const COptionsDisplays& page, int cx, int cy, const CalledFrom& = {}) {
    // The size text, the window's size, its centre over the preview area and the size the display
    // reports must all agree.
    CString strText;
    strText.Format("Display size = %i x %i", cx, cy);
    EXPECT_EQ(strText, ItemText(page, IDC_DISPLAY_SIZE_TEXT));
    CGraphDisplayWnd* pSample = page.m_pSample;
    ASSERT_NE(pSample, nullptr);
    const CRect rcSample = RectIn(pSample->m_hWnd, page.m_hWnd);
    EXPECT_EQ(cx, rcSample.Width());
    EXPECT_EQ(cy, rcSample.Height());
    const CRect rcArea = RectIn(::GetDlgItem(page.m_hWnd, IDC_DISPLAY_PREVIEW_AREA), page.m_hWnd);
    // Edge sums stand for doubled centres, so no division rounds. For example, an area from 10 to
    // 311 (sum 321) and a preview from 35 to 285 (sum 320) differ by 1 and pass.
    EXPECT_LE(abs((rcSample.left + rcSample.right) - (rcArea.left + rcArea.right)), 1);
    EXPECT_LE(abs((rcSample.top + rcSample.bottom) - (rcArea.top + rcArea.bottom)), 1);
    // The display's own idea of its size must match its window, not only the layout the page gave
    // it.
    SIZE size;
    pSample->GetDisplaySize(size);
    EXPECT_EQ(cx, size.cx);
    EXPECT_EQ(cy, size.cy);
}

TEST_F(OptionsPagesTest, LoadedSizeShowsAsTextAndCentredPreviewWithinThePaneLimits) {
    struct Case {
        SIZE loaded;
        SIZE shown;
    };
    // Loaded sizes inside 200..290 by 100..190 show as they are, 0 x 0 rises to the minimum, and
    // 400 x 400 is cut to the maximum.
    const Case cases[] = {
        {{250, 150}, {250, 150}}, {{200, 100}, {200, 100}}, {{290, 190}, {290, 190}},
        {{0, 0}, {200, 100}},     {{400, 400}, {290, 190}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loaded.cx << " x " << c.loaded.cy);
        COptionsDisplays page;
        page.m_cxDisplay = c.loaded.cx;
        page.m_cyDisplay = c.loaded.cy;
        CPropertySheet sheet("Options");
        OpenSheet(sheet, {&page});
        ExpectPreview(page, c.shown.cx, c.shown.cy);
        EXPECT_EQ(c.shown.cx, TrackbarPos(page, IDC_DISPLAY_WIDTH));
        EXPECT_EQ(c.shown.cy, TrackbarPos(page, IDC_DISPLAY_HEIGHT));
        sheet.DestroyWindow();
        PumpUntilIdle();
        // Destroying the sheet must also release the page's preview.
        EXPECT_EQ(page.m_pSample, nullptr);
    }
}

TEST_F(OptionsPagesTest, TheTrackbarsResizeThePreviewAroundTheSameCentre) {
    m_pageDisplays.m_cxDisplay = 250;
    m_pageDisplays.m_cyDisplay = 150;
    Open({&m_pageDisplays});
    PressKey(::GetDlgItem(m_pageDisplays.m_hWnd, IDC_DISPLAY_WIDTH), VK_END);
    ExpectPreview(m_pageDisplays, 290, 150);
    // A vertical trackbar has its minimum at the top.
    PressKey(::GetDlgItem(m_pageDisplays.m_hWnd, IDC_DISPLAY_HEIGHT), VK_HOME);
    ExpectPreview(m_pageDisplays, 290, 100);
    PressKey(::GetDlgItem(m_pageDisplays.m_hWnd, IDC_DISPLAY_HEIGHT), VK_END);
    ExpectPreview(m_pageDisplays, 290, 190);
    EXPECT_EQ(290, m_pageDisplays.m_cxDisplay);
    EXPECT_EQ(190, m_pageDisplays.m_cyDisplay);

    // Dragging the thumb to the left end resizes before the button is let go.
    HWND hWidth = ::GetDlgItem(m_pageDisplays.m_hWnd, IDC_DISPLAY_WIDTH);
    CRect rcThumb;
    ::SendMessageA(hWidth, TBM_GETTHUMBRECT, 0, (LPARAM)&rcThumb);
    // The thumb is pressed at its middle and dragged along that row to x = 0, past the left end.
    const int y = (rcThumb.top + rcThumb.bottom) / 2;
    ::SendMessageA(hWidth, WM_LBUTTONDOWN, MK_LBUTTON,
                   MAKELPARAM((rcThumb.left + rcThumb.right) / 2, y));
    ::SendMessageA(hWidth, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(0, y));
    PumpUntilIdle();
    // The width reaches its minimum of 200 while the button is still held, so the page reacts to
    // the drag itself.
    ExpectPreview(m_pageDisplays, 200, 190);
    ::SendMessageA(hWidth, WM_LBUTTONUP, 0, MAKELPARAM(0, y));
    PumpUntilIdle();
}

TEST_F(OptionsPagesTest, PreviewIsAnOwnerlessDisplayOfItsOwnWindowClass) {
    m_pageDisplays.m_cxDisplay = 250;
    m_pageDisplays.m_cyDisplay = 150;
    Open({&m_pageDisplays});
    CGraphDisplayWnd* pSample = m_pageDisplays.m_pSample;
    ASSERT_NE(pSample, nullptr);
    HWND hSample = pSample->m_hWnd;
    // The preview is a child of the page window, yet its m_pParent is null, so it has no owning
    // display to report to.
    EXPECT_EQ(m_pageDisplays.m_hWnd, ::GetParent(hSample));
    EXPECT_EQ(nullptr, pSample->m_pParent);
    EXPECT_EQ(CString("Sample Display"), AfxGetWindowText(hSample));
    EXPECT_EQ(0, ::GetDlgCtrlID(hSample));
    EXPECT_TRUE(::IsWindowVisible(hSample));
    EXPECT_EQ((DWORD)WS_EX_CLIENTEDGE, ::GetWindowLongA(hSample, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    // A class with no style, background brush or icon and only the arrow cursor; with no
    // background brush the class paints no background of its own.
    EXPECT_EQ(0u, ::GetClassLongA(hSample, GCL_STYLE));
    EXPECT_EQ(0u, ::GetClassLongA(hSample, GCL_HBRBACKGROUND));
    EXPECT_EQ(0u, ::GetClassLongA(hSample, GCL_HICON));
    EXPECT_EQ((DWORD)(DWORD_PTR)::LoadCursorA(nullptr, (LPCSTR)IDC_ARROW),
              ::GetClassLongA(hSample, GCL_HCURSOR));
    // The preview area is hidden and only gives the preview its place.
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(m_pageDisplays.m_hWnd, IDC_DISPLAY_PREVIEW_AREA)));
}

TEST_F(OptionsPagesTest, ClosingAtOnceFreesThePreviewAndTheSamplesStillQueued) {
    // Without the pump, the sheet is destroyed right after Create, before anything the page queued
    // has run, so the page must free what is still waiting.
    auto openAndClose = [](bool bPump) {
        COptionsDisplays page;
        page.m_cxDisplay = 250;
        page.m_cyDisplay = 150;
        CPropertySheet sheet("Options");
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create());
        if (bPump)
            PumpUntilIdle();
        sheet.DestroyWindow();
        PumpUntilIdle();
    };
    // Warm up what the first sheet allocates for good.
    openAndClose(true);
    const size_t nHeapBefore = CrtHeapBytesInUse();
    const int nWindowsBefore = CountThreadWindows();
    for (int i = 0; i < 3; ++i)
        openAndClose(false);
    // 300 samples left behind would hold well over 2400 bytes.
    EXPECT_LT(CrtHeapBytesInUse(), nHeapBefore + 512);
    // Equal counts mean each preview and sheet window went with its sheet.
    EXPECT_EQ(nWindowsBefore, CountThreadWindows());
}

TEST_F(OptionsPagesTest, PreviewPlotsTheNextRandomNumbersInTheBuiltInColours) {
    // The colour page holds other colours, and is shown first.
    const DisplayColorSet others = {0xFFFFFF, 0xFF0000, 0xC0C0C0, 0x00FFFF,
                                    0xFF00FF, 0x0080FF, 0x404040};
    m_pageColors.SetColors(others);
    m_pageDisplays.m_cxDisplay = 250;
    m_pageDisplays.m_cyDisplay = 150;
    Open({&m_pageColors, &m_pageDisplays});
    // The preview is created on the first activation of the size page and draws its 300 samples
    // from rand() then, so seeding just before Show fixes them. The reseed below repeats the same
    // sequence for the comparison.
    srand(4711);
    Show(m_pageDisplays);

    CGraphDisplayWnd* pSample = m_pageDisplays.m_pSample;
    ASSERT_NE(pSample, nullptr);
    EXPECT_EQ(CString("Sample display"), CString(pSample->GetTopName()));
    EXPECT_EQ(CString(""), CString(pSample->GetBottomName()));
    EXPECT_FALSE(pSample->m_bHighlightEnabled);
    srand(4711);
    ASSERT_EQ(300, pSample->GetSampleCount());
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ((double)rand(), pSample->GetSample(i).value) << "sample " << i;

    const Image image = CaptureClient(pSample->m_hWnd);
    const int nPixels = image.cx * image.cy;
    // More than half black and over 300 green pixels, with none of the colour page's colours, show
    // that the preview ignores the colours that page holds.
    EXPECT_GT(image.Count(RGB(0, 0, 0)), nPixels / 2);
    EXPECT_GT(image.Count(RGB(0, 255, 0)), 300);
    for (COLORREF cr : {others.crBackground, others.crLabel, others.crLabelBk, others.crAxis,
                        others.crGraph, others.crHighlight, others.crHighlightBk})
        EXPECT_EQ(0, image.Count(cr)) << std::hex << cr;
}

// What a picker shows: these pages leave it colouring its face.
COLORREF ShownColour(const CColourPicker& picker) {
    return picker.m_crFace;
}

// The picker bound to control nID, as the exchange finds it.
CColourPicker* PickerOf(const CWnd& page, int nID) {
    // Returns the object the dialog exchange attached to the control. FromHandlePermanent gives
    // null for a control with no permanent MFC object.
    return static_cast<CColourPicker*>(CWnd::FromHandlePermanent(::GetDlgItem(page.m_hWnd, nID)));
}

// Ties a control id to its picker member, the colour field it edits and the colour Reset gives it.
struct PickerField {
    int nID;
    CColourPicker COptionsDisplayColors::*pPicker;
    COLORREF DisplayColorValues::*pColour;
    COLORREF crDefault;
};

const PickerField kPickerFields[] = {
    {IDC_COLOR_BACKGROUND, &COptionsDisplayColors::m_pickerBackground,
     &DisplayColorValues::m_crBackground, 0x000000},
    {IDC_COLOR_AXIS, &COptionsDisplayColors::m_pickerAxis, &DisplayColorValues::m_crAxis, 0x00FF00},
    {IDC_COLOR_GRAPH, &COptionsDisplayColors::m_pickerGraph, &DisplayColorValues::m_crGraph,
     0x00FF00},
    {IDC_COLOR_LABEL, &COptionsDisplayColors::m_pickerLabel, &DisplayColorValues::m_crLabel,
     0x00FF00},
    {IDC_COLOR_LABEL_BK, &COptionsDisplayColors::m_pickerLabelBackground,
     &DisplayColorValues::m_crLabelBackground, 0x000000},
    {IDC_COLOR_HIGHLIGHT, &COptionsDisplayColors::m_pickerHighlight,
     &DisplayColorValues::m_crHighlight, 0x0000FF},
    {IDC_COLOR_HIGHLIGHT_BK, &COptionsDisplayColors::m_pickerHighlightBackground,
     &DisplayColorValues::m_crHighlightBackground, 0x808080},
};

// Seven colours that differ from each other and from every default.
COLORREF LoadedColour(int i) {
    // i runs from 0 to 6, so the last colour is RGB(16, 26, 36).
    return RGB(10 + i, 20 + i, 30 + i);
}

TEST_F(OptionsPagesTest, EachPickerShowsItsFieldAndGivesItBack) {
    for (int i = 0; i < (int)std::size(kPickerFields); ++i)
        m_pageColors.*kPickerFields[i].pColour = LoadedColour(i);
    // Opening runs the dialog exchange, which copies the fields into the pickers.
    Open({&m_pageColors});
    for (int i = 0; i < (int)std::size(kPickerFields); ++i) {
        const PickerField& f = kPickerFields[i];
        SCOPED_TRACE(f.nID);
        EXPECT_EQ(&(m_pageColors.*f.pPicker), PickerOf(m_pageColors, f.nID));
        EXPECT_EQ(LoadedColour(i), ShownColour(m_pageColors.*f.pPicker));
        // Spoils each field so that UpdateData(TRUE) must take the colours back from the pickers.
        m_pageColors.*f.pColour = 0x123456;
    }
    ASSERT_TRUE(m_pageColors.UpdateData(TRUE));
    for (int i = 0; i < (int)std::size(kPickerFields); ++i)
        EXPECT_EQ(LoadedColour(i), m_pageColors.*kPickerFields[i].pColour) << kPickerFields[i].nID;
}

TEST_F(OptionsPagesTest, ResetPutsTheBuiltInColoursIntoThePickers) {
    for (int i = 0; i < (int)std::size(kPickerFields); ++i)
        m_pageColors.*kPickerFields[i].pColour = LoadedColour(i);
    Open({&m_pageColors});
    // Reset changes both the pickers and the fields at once, without an UpdateData call.
    Click(m_pageColors, IDC_COLOR_RESET);
    for (const PickerField& f : kPickerFields) {
        EXPECT_EQ(f.crDefault, ShownColour(m_pageColors.*f.pPicker)) << f.nID;
        EXPECT_EQ(f.crDefault, m_pageColors.*f.pColour) << f.nID;
    }
}

TEST_F(OptionsPagesTest, TabWalksTheControlsInTemplateOrder) {
    struct Case {
        CPropertyPage* pPage;
        std::vector<int> order;
    };
    const Case cases[] = {
        {&m_pageAutoHide, {IDC_AUTOHIDE_ENABLED, IDC_AUTOHIDE_TIMEOUT}},
        {&m_pageDisplays, {IDC_DISPLAY_WIDTH, IDC_DISPLAY_HEIGHT}},
        {&m_pageColors,
         {IDC_COLOR_BACKGROUND, IDC_COLOR_LABEL, IDC_COLOR_AXIS, IDC_COLOR_LABEL_BK,
          IDC_COLOR_GRAPH, IDC_COLOR_HIGHLIGHT, IDC_COLOR_HIGHLIGHT_BK, IDC_COLOR_RESET}},
    };
    // GetNextDlgTabItem skips disabled controls, so the timeout trackbar is enabled here to let it
    // join the walk.
    m_pageAutoHide.m_bAutoHide = TRUE;
    Open({&m_pageAutoHide, &m_pageDisplays, &m_pageColors});
    for (const Case& c : cases) {
        Show(*c.pPage);
        SCOPED_TRACE(c.pPage->GetWindowText());
        std::vector<int> walked;
        // With a null control, GetNextDlgTabItem returns the first tab stop on the page.
        HWND hFirst = ::GetNextDlgTabItem(c.pPage->m_hWnd, nullptr, FALSE);
        // The walk stops when it wraps back to the first control, or once it is one longer than
        // the expected order, so a cycle that never returns cannot loop forever.
        for (HWND h = hFirst; h && walked.size() <= c.order.size();) {
            walked.push_back(::GetDlgCtrlID(h));
            h = ::GetNextDlgTabItem(c.pPage->m_hWnd, h, FALSE);
            if (h == hFirst)
                break;
        }
        EXPECT_EQ(c.order, walked);
    }
}

} // namespace
