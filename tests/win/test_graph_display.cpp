// Graph displays as a host drives them: payload messages, lifetime, the
// context menu and the exact picture.
#include "tests/win/harness.h"

#include <gtest/gtest.h>

#include "vantry/display/graph_display_wnd.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

// Colours all different, so that every pixel tells what drew it.
const COLORREF BACKGROUND = 0x101010, LABEL = 0x00FF00, LABEL_BK = 0x202020, AXIS = 0x00C000,
               GRAPH = 0xFFFFFF, HIGHLIGHT = 0x0000FF, HIGHLIGHT_BK = 0x808080;

class GraphDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        MoveCursorAway();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP | WS_VISIBLE, 0,
                                      0, 320, 240, nullptr, nullptr));
        m_pDisplay = NewDisplay();
        ASSERT_NE(m_pDisplay, nullptr);
    }
    void TearDown() override {
        m_parent.DestroyWindow();
        MoveCursorAway();
    }

    // A picture shows a highlight only where a test puts the mouse on it.
    static void MoveCursorAway() { SetCursorPos(1000, 700); }

    // A display with a 200 x 100 client area, as a pane would create it.
    CGraphDisplayWnd* NewDisplay() {
        CGraphDisplayWnd* pDisplay = new CGraphDisplayWnd(&m_parent);
        RECT rc = {0, 0, 204, 104};
        if (!pDisplay->CreateEx(WS_EX_CLIENTEDGE,
                                AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW)),
                                "Graph display", WS_CHILD | WS_VISIBLE, rc, &m_parent, 0)) {
            delete pDisplay;
            return nullptr;
        }
        return pDisplay;
    }

    void UseTestColours() {
        CGraphDisplayWnd& d = *m_pDisplay;
        d.m_crBackground = BACKGROUND;
        d.m_crLabel = LABEL;
        d.m_crLabelBk = LABEL_BK;
        d.m_crAxis = AXIS;
        d.m_crGraph = GRAPH;
        d.m_crHighlight = HIGHLIGHT;
        d.m_crHighlightBk = HIGHLIGHT_BK;
        d.ApplyColors();
    }

    // What one paint of the display shows, drawn off the screen.
    Image Picture() {
        return RenderToImage(200, 100, [&](CDC& dc) {
            RECT rc = {0, 0, 200, 100};
            dc.FillRect(&rc, &m_pDisplay->m_brBackground);
            m_pDisplay->Draw(&dc);
        });
    }

    void Feed(std::initializer_list<double> values) {
        for (double v : values)
            m_pDisplay->AddValue(v);
    }

    // Pixels of colour cr strictly inside the graph area's frame lines.
    int CountInsideGraph(const Image& image, COLORREF cr) {
        const RECT& rc = m_pDisplay->m_rcGraph;
        int n = 0;
        for (int y = rc.top + 1; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += image.At(x, y) == cr;
        return n;
    }

    CWnd m_parent;
    CGraphDisplayWnd* m_pDisplay = nullptr;
};

SampleBatch* NewBatch(std::initializer_list<uint32_t> values, bool bWithNull) {
    SampleBatch* pBatch = new SampleBatch;
    int32_t nTime = 100;
    for (uint32_t v : values)
        pBatch->Add(new BatchEntry{v, nTime++});
    if (bWithNull)
        pBatch->Add(nullptr);
    return pBatch;
}

TEST_F(GraphDisplayTest, InitialStateAndBuiltInColoursWithoutAPane) {
    CGraphDisplayWnd& d = *m_pDisplay;
    EXPECT_TRUE(d.IsKindOf(RUNTIME_CLASS(CDisplayWnd)));
    EXPECT_EQ(RUNTIME_CLASS(CGraphDisplayWnd)->m_pfnCreateObject, nullptr);
    const COLORREF colours[] = {d.m_crBackground, d.m_crLabel,     d.m_crLabelBk,    d.m_crAxis,
                                d.m_crGraph,      d.m_crHighlight, d.m_crHighlightBk};
    const COLORREF builtIn[] = {0x000000, 0x00FF00, 0x000000, 0x00FF00,
                                0x00FF00, 0x0000FF, 0x808080};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(colours[i], builtIn[i]) << "colour " << i;
    EXPECT_STREQ(d.GetTopName(), "Top name");
    EXPECT_STREQ(d.GetBottomName(), "");
    EXPECT_STREQ(d.GetUnit(), "Unit");
    EXPECT_EQ(d.GetXScale(), 2);
    EXPECT_EQ(d.m_pParent, &m_parent);
    SIZE size;
    d.GetDisplaySize(size);
    EXPECT_EQ(size.cx, 200);
    EXPECT_EQ(size.cy, 100);
    for (HICON hIcon :
         {d.m_hIconAbove, d.m_hIconBelow, d.m_hIconValue, d.m_hIconDelta, d.m_hIconSpeed})
        EXPECT_NE(hIcon, nullptr);
}

TEST_F(GraphDisplayTest, PayloadsAreUsedAndFreedByTheDisplay) {
    HWND hWnd = m_pDisplay->m_hWnd;
    // Warm up what the first messages allocate for good.
    PostDouble(hWnd, PWM_ADD_VALUE, 1);
    PumpUntilIdle();
    const size_t nBefore = CrtHeapBytesInUse();
    for (int i = 0; i < 200; ++i) {
        PostDouble(hWnd, PWM_ADD_VALUE, i);
        PostString(hWnd, PWM_SET_TOP_NAME, "eth0");
        char* pBottom = static_cast<char*>(malloc(64));
        strcpy(pBottom, "in");
        PostMessageA(hWnd, PWM_SET_BOTTOM_NAME, 0, reinterpret_cast<LPARAM>(pBottom));
        PostString(hWnd, PWM_SET_UNIT, "bytes");
        PostMessageA(hWnd, PWM_ADD_SAMPLES, 0, (LPARAM)NewBatch({1, 2, 3}, true));
        PostMessageA(hWnd, PWM_ADD_SAMPLES, 0, (LPARAM)NewBatch({}, false));
        PostMessageA(hWnd, PWM_ADD_SAMPLES, 0, (LPARAM)NewBatch({}, true));
        PostMessageA(hWnd, PWM_SET_SAMPLES, 0, (LPARAM)NewBatch({}, false));
        for (UINT message : {PWM_ADD_VALUE, PWM_SET_TOP_NAME, PWM_SET_BOTTOM_NAME, PWM_SET_UNIT,
                             PWM_ADD_SAMPLES, PWM_SET_SAMPLES})
            PostMessageA(hWnd, message, 0, 0);
        PumpUntilIdle();
    }
    EXPECT_STREQ(m_pDisplay->GetTopName(), "eth0");
    EXPECT_STREQ(m_pDisplay->GetBottomName(), "in");
    EXPECT_STREQ(m_pDisplay->GetUnit(), "bytes");
    EXPECT_EQ(m_pDisplay->GetSampleCount(), 1 + 200 * 4);

    PostMessageA(hWnd, PWM_SET_SAMPLES, 0, (LPARAM)NewBatch({7, 8}, false));
    PumpUntilIdle();
    ASSERT_EQ(m_pDisplay->GetSampleCount(), 2);
    EXPECT_EQ(m_pDisplay->GetSample(0).delta, 0.0);

    PostMessageA(hWnd, PWM_CLEAR_SAMPLES, 0, 0);
    PumpUntilIdle();
    EXPECT_EQ(m_pDisplay->GetSampleCount(), 0);
    // A leak of any one kind of block above would hold 1600 bytes or more.
    EXPECT_LT(CrtHeapBytesInUse(), nBefore + 512);

    PostMessageA(hWnd, PWM_ENABLE_HIGHLIGHT, 0, 0);
    PumpUntilIdle();
    EXPECT_FALSE(m_pDisplay->m_bHighlightEnabled);
}

// Null entries append nothing, but the batch has entries: the old series goes.
TEST_F(GraphDisplayTest, SetSamplesWithOnlyNullEntriesEmptiesTheSeries) {
    Feed({1, 2, 3});
    SampleBatch* pBatch = new SampleBatch;
    pBatch->Add(nullptr);
    pBatch->Add(nullptr);
    ASSERT_TRUE(m_pDisplay->PostMessage(PWM_SET_SAMPLES, 0, (LPARAM)pBatch));
    PumpUntilIdle();
    EXPECT_EQ(m_pDisplay->GetSampleCount(), 0);
}

TEST_F(GraphDisplayTest, DestructionClearsTheHostsVariableOnlyWhileItPointsThere) {
    CWnd* pHostVariable = m_pDisplay;
    PostMessageA(m_pDisplay->m_hWnd, PWM_SET_BACKREF, 0, (LPARAM)&pHostVariable);
    PumpUntilIdle();
    m_pDisplay->DestroyWindow();
    EXPECT_EQ(pHostVariable, nullptr);

    CGraphDisplayWnd* pOther = NewDisplay();
    ASSERT_NE(pOther, nullptr);
    CWnd* pElsewhere = &m_parent;
    pOther->SendMessage(PWM_SET_BACKREF, 0, (LPARAM)&pElsewhere);
    pOther->DestroyWindow();
    EXPECT_EQ(pElsewhere, &m_parent);
}

// Whether the window has asked for a repaint since it was last validated.
bool RepaintPending(HWND hWnd) {
    RECT rc;
    return GetUpdateRect(hWnd, &rc, FALSE) != FALSE;
}

// Through the host's loop with its pre-translation, and handed straight to
// the window as a loop without pre-translation would: either way the next
// mouse move asks for a new notification and the picture loses its highlight.
TEST_F(GraphDisplayTest, MouseLeaveRearmsTrackingAndRepaints) {
    const HWND hWnd = m_pDisplay->m_hWnd;
    m_pDisplay->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(m_pDisplay->m_bTrackingLeave);
    MSG msg = {hWnd, WM_MOUSELEAVE, 0, 0, 0, {0, 0}};
    EXPECT_FALSE(AfxPreTranslateMessage(&msg));
    DispatchMessageA(&msg);
    EXPECT_FALSE(m_pDisplay->m_bTrackingLeave);

    m_pDisplay->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(m_pDisplay->m_bTrackingLeave);
    ValidateRect(hWnd, nullptr);
    m_pDisplay->SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(m_pDisplay->m_bTrackingLeave);
    EXPECT_TRUE(RepaintPending(hWnd));
}

// Reads the context menu while it is tracked, then closes it.
struct MenuSeen {
    std::vector<std::string> items;
    BOOL bMenuOpenFlag = FALSE;
};
MenuSeen g_menuSeen;
CGraphDisplayWnd* g_pMenuDisplay;

void CALLBACK ReadAndCloseMenu(HWND, UINT, UINT_PTR nID, DWORD) {
    HWND hMenuWnd = FindWindowA("#32768", nullptr);
    if (!hMenuWnd)
        return;
    KillTimer(nullptr, nID);
    HMENU hMenu = (HMENU)SendMessageA(hMenuWnd, MN_GETHMENU, 0, 0);
    for (int i = 0; i < GetMenuItemCount(hMenu); ++i) {
        char szText[64] = "";
        GetMenuStringA(hMenu, i, szText, sizeof szText, MF_BYPOSITION);
        g_menuSeen.items.push_back(szText);
    }
    g_menuSeen.bMenuOpenFlag = g_pMenuDisplay->m_bMenuOpen;
    EndMenu();
}

TEST_F(GraphDisplayTest, RightClickTracksMenu5013FromTheLibrary) {
    g_menuSeen = MenuSeen();
    g_pMenuDisplay = m_pDisplay;
    UINT_PTR nTimer = SetTimer(nullptr, 0, 20, ReadAndCloseMenu);
    m_pDisplay->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(10, 10));
    KillTimer(nullptr, nTimer);
    const std::vector<std::string> expected = {"&History...", "", "Display &options...", "",
                                               "&Delete"};
    EXPECT_EQ(g_menuSeen.items, expected);
    EXPECT_TRUE(g_menuSeen.bMenuOpenFlag);
    EXPECT_FALSE(m_pDisplay->m_bMenuOpen);
}

TEST_F(GraphDisplayTest, EmptySeriesDrawsFrameAndLabelsButNoLine) {
    UseTestColours();
    m_pDisplay->SetTopName("");
    const Image image = Picture();
    const CGraphDisplayWnd& d = *m_pDisplay;
    // No captions: the graph takes the full height.
    EXPECT_EQ(d.m_rcGraph.top, 11 + 2);
    EXPECT_EQ(d.m_rcGraph.bottom, 100 - 11 - 3);
    EXPECT_EQ(d.m_cxLabel, 16); // "Unit" is 16 pixels wide
    EXPECT_EQ(d.m_nVisible, (d.m_rcGraph.right - d.m_rcGraph.left) / 2);
    for (int y = 1; y < 98; ++y)
        ASSERT_EQ(image.At(d.m_cxLabel + 2, y), AXIS) << "axis at y " << y;
    EXPECT_EQ(CountInsideGraph(image, GRAPH), 0);
    EXPECT_EQ(CountInsideGraph(image, BACKGROUND),
              (d.m_rcGraph.right - d.m_rcGraph.left) * (d.m_rcGraph.bottom - d.m_rcGraph.top - 1));

    // The dotted frame lines alternate axis colour and label background.
    const int yTop = d.m_rcGraph.top;
    int nDots = 0, nGaps = 0;
    for (int x = d.m_rcGraph.left; x < d.m_rcGraph.right; ++x) {
        nDots += image.At(x, yTop) == AXIS;
        nGaps += image.At(x, yTop) == LABEL_BK;
    }
    EXPECT_GT(nDots, 20);
    EXPECT_GT(nGaps, 20);
    EXPECT_EQ(nDots + nGaps, d.m_rcGraph.right - d.m_rcGraph.left);

    // The labels "1" and "0", each as the font draws it in its row.
    for (const auto& label :
         {std::make_pair("1", d.m_rcTopLabel), std::make_pair("0", d.m_rcBottomLabel)}) {
        RECT rc = label.second;
        Image expected = RenderToImage(200, 100, [&](CDC& dc) {
            RECT rcAll = {0, 0, 200, 100};
            dc.FillSolidRect(&rcAll, BACKGROUND);
            dc.SelectObject(const_cast<CFont*>(&d.m_font));
            dc.SetTextColor(LABEL);
            dc.SetBkColor(LABEL_BK);
            dc.DrawText(label.first, 1, &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        });
        EXPECT_TRUE(ImagesEqual(expected, image, {rc.left, rc.top, rc.left + 10, rc.bottom}))
            << label.first;
        int nLabelPixels = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.left + 10; ++x)
                nLabelPixels += image.At(x, y) == LABEL;
        EXPECT_GT(nLabelPixels, 3) << label.first;
    }
}

TEST_F(GraphDisplayTest, OneSampleIsOnePixelAtTheRightEdge) {
    UseTestColours();
    Feed({5});
    const Image image = Picture();
    const RECT& rcGraph = m_pDisplay->m_rcGraph;
    EXPECT_EQ(CountInsideGraph(image, GRAPH), 1);
    // Range 4..6: the sample lies half way up.
    const int y = rcGraph.bottom - (int)(1.0 * (rcGraph.bottom - rcGraph.top) / 2.0);
    EXPECT_EQ(image.At(rcGraph.right - 1, y), GRAPH);
}

// With a manual range 0..10, a spike of 10 in a flat line of 0 shows above
// the bottom edge only when its sample is among those drawn.
TEST_F(GraphDisplayTest, XScaleSpacesTheNewestVisiblePlusOneSamples) {
    UseTestColours();
    m_pDisplay->SetAutoScale(VALUE, FALSE);
    m_pDisplay->SetManualRange(VALUE, 0, 10);
    for (int nXScale : {1, 2, 3}) {
        m_pDisplay->SetXScale(nXScale);
        Picture(); // lays out, giving m_nVisible
        const int nVisible = m_pDisplay->m_nVisible;
        EXPECT_EQ(nVisible, (m_pDisplay->m_rcGraph.right - m_pDisplay->m_rcGraph.left) / nXScale);
        for (int nAge : {nVisible, nVisible + 1}) {
            m_pDisplay->ClearSamples();
            for (int i = 0; i < 300; ++i)
                m_pDisplay->AddValue(i == 299 - nAge ? 10 : 0);
            const Image image = Picture();
            int nAbove = 0;
            for (int y = m_pDisplay->m_rcGraph.top; y < m_pDisplay->m_rcGraph.bottom; ++y)
                for (int x = 0; x < 200; ++x)
                    nAbove += image.At(x, y) == GRAPH;
            if (nAge == nVisible)
                EXPECT_GT(nAbove, 0) << "scale " << nXScale << ": oldest drawn sample";
            else
                EXPECT_EQ(nAbove, 0) << "scale " << nXScale << ": first sample not drawn";
        }
    }
}

// The 8 x 8 glyph at (x, y) in colour cr over the picture's other colours.
std::vector<std::string> GlyphAt(const Image& image, int x0, int y0, COLORREF cr) {
    std::vector<std::string> rows;
    for (int y = y0; y < y0 + 8; ++y) {
        std::string row;
        for (int x = x0; x < x0 + 8; ++x)
            row += image.At(x, y) == cr ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

const std::vector<std::string> UP = {"...##...", "..#..#..", ".#....#.", "########",
                                     "........", "........", "........", "........"};
const std::vector<std::string> DOWN = {"........", "........", "........", "........",
                                       "########", ".#....#.", "..#..#..", "...##..."};
const std::vector<std::string> V = {"........", ".#...#..", ".#...#..", ".#...#..",
                                    "..#.#...", "..#.#...", "...#....", "........"};

TEST_F(GraphDisplayTest, ManualRangeClampsToTheEdgesAndRaisesBothMarkers) {
    UseTestColours();
    m_pDisplay->SetAutoScale(VALUE, FALSE);
    m_pDisplay->SetManualRange(VALUE, 0, 10);
    Image image = Picture();
    const CGraphDisplayWnd& d = *m_pDisplay;
    const int xMarker = d.m_cxLabel - 8;
    EXPECT_EQ(GlyphAt(image, xMarker, d.m_rcTopLabel.top + 1, HIGHLIGHT)[3], "........");

    Feed({-5, 20});
    image = Picture();
    // Drawn at the highest mark, which the truncating scale may put one
    // pixel below the top edge.
    const int yTop = d.ValueToPixel(10);
    EXPECT_LE(yTop - d.m_rcGraph.top, 1);
    EXPECT_EQ(image.At(d.m_rcGraph.right - 1, yTop), GRAPH);
    EXPECT_EQ(GlyphAt(image, xMarker, d.m_rcTopLabel.top + 1, HIGHLIGHT), UP);
    EXPECT_EQ(GlyphAt(image, xMarker, d.m_rcBottomLabel.top + 1, HIGHLIGHT), DOWN);

    Feed({-5});
    image = Picture();
    EXPECT_EQ(image.At(d.m_rcGraph.right - 1, d.m_rcGraph.bottom), GRAPH);
}

TEST_F(GraphDisplayTest, AlarmLineInsideTheRangeIsDottedInTheHighlightColour) {
    UseTestColours();
    Feed({0, 100});
    m_pDisplay->SetAlarmFlags(VALUE, FALSE, TRUE);
    const CGraphDisplayWnd& d = *m_pDisplay;
    for (double dAlarm : {50.0, 150.0}) {
        m_pDisplay->SetHighAlarm(VALUE, dAlarm);
        const Image image = Picture();
        int nMarks = 0;
        for (int x = d.m_rcGraph.left; x < d.m_rcGraph.right - 1; ++x)
            nMarks += image.At(x, d.ValueToPixel(50)) == HIGHLIGHT;
        const auto marker = GlyphAt(image, d.m_cxLabel - 8, d.m_rcTopLabel.top + 1, HIGHLIGHT);
        if (dAlarm == 50.0) {
            const int nWidth = d.m_rcGraph.right - d.m_rcGraph.left;
            EXPECT_GT(nMarks, nWidth / 3); // dotted: dots and gaps
            EXPECT_LT(nMarks, nWidth * 2 / 3);
            EXPECT_EQ(marker, UP);
        } else {
            EXPECT_EQ(CountInsideGraph(image, HIGHLIGHT), 0);
            EXPECT_EQ(marker[3], "........");
        }
    }
}

TEST_F(GraphDisplayTest, ModeButtonsShowTheCurrentModeFilled) {
    UseTestColours();
    const CGraphDisplayWnd& d = *m_pDisplay;
    Image image = Picture();
    // V filled with the axis colour, its letter cut out in the background.
    EXPECT_EQ(GlyphAt(image, d.m_rcValueButton.left, d.m_rcValueButton.top, BACKGROUND), V);
    std::vector<std::string> rest =
        GlyphAt(image, d.m_rcValueButton.left, d.m_rcValueButton.top, AXIS);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_NE(rest[y][x], V[y][x]);
    EXPECT_EQ(image.At(d.m_rcDeltaButton.left + 1, d.m_rcDeltaButton.top + 1), AXIS); // D stroke
    EXPECT_EQ(image.At(d.m_rcDeltaButton.left, d.m_rcDeltaButton.top), BACKGROUND);

    m_pDisplay->SetMode(DELTA);
    image = Picture();
    EXPECT_EQ(GlyphAt(image, d.m_rcValueButton.left, d.m_rcValueButton.top, AXIS), V);
    EXPECT_EQ(image.At(d.m_rcDeltaButton.left, d.m_rcDeltaButton.top), AXIS);
}

TEST_F(GraphDisplayTest, PaintShowsTheOffScreenPictureWithCaptions) {
    UseTestColours();
    m_pDisplay->SetBottomName("in");
    Feed({1, 3, 2});
    m_pDisplay->Invalidate(TRUE);
    m_pDisplay->UpdateWindow();
    const Image shown = CaptureClient(m_pDisplay->m_hWnd);
    const Image drawn = Picture();
    ASSERT_EQ(shown.cx, 200);
    ASSERT_EQ(shown.cy, 100);
    EXPECT_TRUE(ImagesEqual(drawn, shown));
    // Captions above and below take their line and one more.
    EXPECT_EQ(m_pDisplay->m_rcContent.top, 12);
    EXPECT_EQ(m_pDisplay->m_rcContent.bottom, 100 - 12);
    EXPECT_GT(shown.Count(GRAPH), 2);
}

// The display as the screen shows it after a paint.
Image Shown(CGraphDisplayWnd* pDisplay) {
    pDisplay->Invalidate(TRUE);
    pDisplay->UpdateWindow();
    return CaptureClient(pDisplay->m_hWnd);
}

void PointCursorAt(CWnd* pWnd, POINT ptClient) {
    pWnd->ClientToScreen(&ptClient);
    SetCursorPos(ptClient.x, ptClient.y);
}

// The local time as the tooltip and the history show it.
CString LocalTimeText(time_t nTime) {
    char szText[64] = "";
    strftime(szText, sizeof szText, "%H:%M:%S %d %b %Y", localtime(&nTime));
    return szText;
}

// What the display hands its tooltip when asked for a text; null for none.
const char* TipOf(CGraphDisplayWnd* pDisplay, const CalledFrom& = {}) {
    NMTTDISPINFOA info = {};
    info.hdr.hwndFrom = pDisplay->m_hToolTip;
    info.hdr.idFrom = (UINT_PTR)pDisplay->m_hWnd;
    info.hdr.code = TTN_NEEDTEXTA;
    EXPECT_EQ(0, pDisplay->SendMessage(WM_NOTIFY, 0, (LPARAM)&info));
    return info.lpszText;
}

// A zigzag of steep segments, so that neighbours of the highlighted segment
// share pixel columns with it; one sample a second from 1000 s.
class GraphHoverTest : public GraphDisplayTest {
protected:
    void SetUp() override {
        GraphDisplayTest::SetUp();
        ASSERT_NE(m_pDisplay, nullptr);
        UseTestColours();
        SampleBatch* pBatch = new SampleBatch;
        for (int i = 0; i < 12; ++i)
            pBatch->Add(new BatchEntry{(uint32_t)(i % 2 ? 100 : i), 1000 + i});
        m_pDisplay->SendMessage(PWM_SET_SAMPLES, 0, (LPARAM)pBatch);
        MoveCursorBeside();
        m_plain = Shown(m_pDisplay);
    }

    void EnableHighlight(BOOL bOn) {
        m_pDisplay->PostMessage(PWM_ENABLE_HIGHLIGHT, 0, bOn);
        PumpUntilIdle();
    }

    // Over the host window, beside the display.
    static void MoveCursorBeside() { SetCursorPos(260, 200); }

    // The middle of step nStep's band, where the mouse moves.
    POINT HoverStep(int nStep) {
        const RECT rc = m_pDisplay->SegmentBand(nStep);
        const POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        PointCursorAt(m_pDisplay, pt);
        m_pDisplay->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
        return pt;
    }

    // The plain picture with step nStep highlighted, drawn step by step:
    // the band over the newer segments, the segment in the highlight pen,
    // then the older segments again, which may cover its last column.
    Image PlainWithHighlight(int nStep) {
        CGraphDisplayWnd& d = *m_pDisplay;
        return RenderToImage(200, 100, [&](CDC& dc) {
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 200; ++x)
                    dc.SetPixel(x, y, m_plain.At(x, y));
            const RECT rcBand = d.SegmentBand(nStep);
            dc.FillSolidRect(&rcBand, HIGHLIGHT_BK);
            CPen highlight(PS_SOLID, 0, HIGHLIGHT), graph(PS_SOLID, 0, GRAPH);
            CSelectedObject highlightPen(&dc, &highlight);
            const POINT ptNewer = d.PlotPoint(nStep - 1);
            dc.MoveTo(ptNewer.x, ptNewer.y);
            const POINT ptOlder = d.PlotPoint(nStep);
            dc.LineTo(ptOlder.x, ptOlder.y);
            CSelectedObject graphPen(&dc, &graph);
            for (int i = nStep + 1; i < d.GetPlottedCount(); ++i) {
                const POINT pt = d.PlotPoint(i);
                dc.LineTo(pt.x, pt.y);
            }
        });
    }

    Image m_plain;
};

TEST_F(GraphHoverTest, HoveredSegmentIsDrawnOnItsBandAndItsSamplesMakeTheTip) {
    const int nCount = m_pDisplay->GetSampleCount();
    for (int nStep : {1, 4}) {
        SCOPED_TRACE(testing::Message() << "step " << nStep);
        HoverStep(nStep);
        m_pDisplay->UpdateWindow();
        const Image shown = CaptureClient(m_pDisplay->m_hWnd);
        EXPECT_TRUE(ImagesEqual(PlainWithHighlight(nStep), shown));
        const RECT rc = m_pDisplay->SegmentBand(nStep);
        EXPECT_GT(shown.Count(HIGHLIGHT_BK), (rc.right - rc.left) * (rc.bottom - rc.top) / 2);
        EXPECT_GT(shown.Count(HIGHLIGHT), 5);

        ASSERT_TRUE(m_pDisplay->m_bHighlightActive);
        const Sample& older = m_pDisplay->GetSample(nCount - 1 - nStep);
        const Sample& newer = m_pDisplay->GetSample(nCount - nStep);
        EXPECT_EQ(m_pDisplay->m_pHighlightOlder, &older);
        EXPECT_EQ(m_pDisplay->m_pHighlightNewer, &newer);
        const char* pszTip = TipOf(m_pDisplay);
        ASSERT_EQ(pszTip, m_pDisplay->m_szTip);
        const std::string strTip = pszTip;
        for (const CString& strPart : {"Start time: " + LocalTimeText(older.time) + "\r\n",
                                       "Stop time: " + LocalTimeText(newer.time) + "\r\n",
                                       "Value: " + m_pDisplay->NumberText(older.value) + ".." +
                                           m_pDisplay->NumberText(newer.value) + " (Unit)\r\n"})
            EXPECT_NE(strTip.find(strPart), std::string::npos) << strPart << " in " << strTip;
    }

    // Moving off the graph area repaints without the highlight.
    m_pDisplay->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    MoveCursorBeside();
    EXPECT_TRUE(ImagesEqual(m_plain, Shown(m_pDisplay)));
    EXPECT_FALSE(m_pDisplay->m_bHighlightActive);
    EXPECT_EQ(TipOf(m_pDisplay), nullptr);
}

// The control itself watches the mouse over the display, asks it for the
// text and shows what it gets.
TEST_F(GraphHoverTest, TheTooltipShowsTheTextTheDisplayHandsIt) {
    const HWND hTip = m_pDisplay->m_hToolTip;
    SendMessageA(hTip, TTM_SETDELAYTIME, TTDT_INITIAL, 1);
    HoverStep(2);
    m_pDisplay->UpdateWindow();
    for (int i = 0; i < 100 && !IsWindowVisible(hTip); ++i)
        PumpFor(20);
    ASSERT_TRUE(IsWindowVisible(hTip));
    char szShown[600] = "";
    GetWindowTextA(hTip, szShown, sizeof szShown);
    EXPECT_STREQ(szShown, m_pDisplay->m_szTip);
    const Sample& newer = m_pDisplay->GetSample(m_pDisplay->GetSampleCount() - 2);
    EXPECT_NE(std::string(szShown).find("Stop time: " + LocalTimeText(newer.time)),
              std::string::npos);
}

TEST_F(GraphHoverTest, NoHighlightWhenDisabledUnderAMenuOrAnotherWindow) {
    CWnd cover;
    struct Case {
        const char* pszName;
        std::function<void()> set, reset;
    } cases[] = {
        {"highlight disabled", [&] { EnableHighlight(FALSE); }, [&] { EnableHighlight(TRUE); }},
        {"menu open", [&] { m_pDisplay->m_bMenuOpen = TRUE; },
         [&] { m_pDisplay->m_bMenuOpen = FALSE; }},
        {"window over the display",
         [&] {
             const RECT rc = m_pDisplay->SegmentBand(2);
             POINT pt = {rc.left - 5, rc.top};
             m_pDisplay->ClientToScreen(&pt);
             ASSERT_TRUE(cover.CreateEx(0, AfxRegisterWndClass(0), "cover", WS_POPUP | WS_VISIBLE,
                                        pt.x, pt.y, 20, 80, nullptr, nullptr));
         },
         [&] { cover.DestroyWindow(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        c.set();
        HoverStep(2);
        m_pDisplay->UpdateWindow();
        EXPECT_FALSE(m_pDisplay->m_bHighlightActive);
        EXPECT_EQ(CaptureClient(m_pDisplay->m_hWnd).Count(HIGHLIGHT_BK), 0);
        EXPECT_EQ(TipOf(m_pDisplay), nullptr);
        // The mode buttons still tell what they do.
        const RECT& rcDelta = m_pDisplay->m_rcDeltaButton;
        PointCursorAt(m_pDisplay, {rcDelta.left + 3, rcDelta.top + 3});
        EXPECT_STREQ(TipOf(m_pDisplay), "Switch to DELTA mode");
        c.reset();
        MoveCursorBeside();
    }
    // And with all of them undone, the same hover highlights.
    HoverStep(2);
    m_pDisplay->UpdateWindow();
    EXPECT_TRUE(m_pDisplay->m_bHighlightActive);
}

TEST_F(GraphHoverTest, MouseMovesRepaintOverTheGraphOrAHighlight) {
    const HWND hWnd = m_pDisplay->m_hWnd;
    const RECT& g = m_pDisplay->m_rcGraph;
    struct Case {
        POINT pt;
        bool bHighlighted;
        bool bRepaints;
    } cases[] = {
        {{g.left, g.top}, false, true},     {{g.right - 1, g.bottom - 1}, false, true},
        {{g.right, g.top}, false, false},   {{g.left - 1, g.top}, false, false},
        {{g.left, g.bottom}, false, false}, {{2, 2}, true, true},
    };
    for (const Case& c : cases) {
        m_pDisplay->SetHighlight(c.bHighlighted ? 1 : 0);
        ValidateRect(hWnd, nullptr);
        m_pDisplay->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(c.pt.x, c.pt.y));
        EXPECT_EQ(RepaintPending(hWnd), c.bRepaints) << c.pt.x << "," << c.pt.y;
    }
}

// Each click starts from a mode that a click on a wrong button, or on none,
// would leave different from the one expected.
TEST_F(GraphHoverTest, ClickOnAModeButtonSwitchesTheMode) {
    const CGraphDisplayWnd& d = *m_pDisplay;
    struct Case {
        POINT pt;
        int nFrom;
        int nMode;
    } cases[] = {
        {{d.m_rcDeltaButton.left, d.m_rcDeltaButton.top}, VALUE, DELTA},
        {{d.m_rcDeltaButton.right, d.m_rcDeltaButton.top}, VALUE, VALUE}, // between D and S
        {{d.m_rcSpeedButton.right - 1, d.m_rcSpeedButton.bottom - 1}, DELTA, SPEED},
        {{d.m_rcValueButton.left + 4, d.m_rcValueButton.top + 4}, SPEED, VALUE},
        {{d.m_rcValueButton.left + 4, d.m_rcValueButton.top - 1}, SPEED, SPEED}, // above V
    };
    for (const Case& c : cases) {
        m_pDisplay->SetMode(c.nFrom);
        m_pDisplay->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(c.pt.x, c.pt.y));
        PumpUntilIdle();
        EXPECT_EQ(m_pDisplay->GetMode(), c.nMode) << c.pt.x << "," << c.pt.y;
    }
}

// A tip asked for after the samples went and before the next picture.
TEST_F(GraphHoverTest, SamplesDeletedAfterThePictureLeaveNoStatistics) {
    const std::function<void()> deletions[] = {
        [&] { m_pDisplay->SendMessage(PWM_CLEAR_SAMPLES); },
        [&] {
            m_pDisplay->SendMessage(PWM_SET_SAMPLES, 0, (LPARAM)NewBatch({5, 6, 7}, false));
        },
    };
    for (const auto& deleteSamples : deletions) {
        m_pDisplay->SendMessage(PWM_SET_SAMPLES, 0, (LPARAM)NewBatch({1, 9, 1, 9, 1}, false));
        HoverStep(1);
        m_pDisplay->UpdateWindow();
        ASSERT_TRUE(m_pDisplay->m_bHighlightActive);
        ASSERT_NE(TipOf(m_pDisplay), nullptr);
        deleteSamples();
        EXPECT_EQ(TipOf(m_pDisplay), nullptr);
    }
}

TEST_F(GraphDisplayTest, TooltipIsOwnedByTheDisplaysWindowAndGoesWithIt) {
    const HWND hTip = m_pDisplay->m_hToolTip;
    char szClass[32] = "";
    GetClassNameA(hTip, szClass, sizeof szClass);
    EXPECT_STREQ(szClass, "tooltips_class32");
    // A child cannot own a popup: its top-level window does.
    EXPECT_EQ(GetWindow(hTip, GW_OWNER), m_parent.m_hWnd);
    m_pDisplay->DestroyWindow();
    EXPECT_FALSE(IsWindow(hTip));

    const int nBefore = CountThreadWindows();
    for (int i = 0; i < 50; ++i) {
        CGraphDisplayWnd* pDisplay = NewDisplay();
        ASSERT_NE(pDisplay, nullptr);
        pDisplay->DestroyWindow();
    }
    EXPECT_EQ(CountThreadWindows(), nBefore);
}

} // namespace
