// The router display as a host drives it: created through its exported class
// record, fed with the registered messages (numbers the host registers
// itself), checked by what the screen shows.
#include "tests/win/router_fixture.h"

#include <climits>
#include <cstring>

#include <gtest/gtest.h>

namespace {

// Classes are reached only through the exported records: pfnGetClass stores the display's record
// in the pointer it is given and returns that same pointer, or null when given null.
TEST_F(RouterDisplayTest, ClassRecordsAreExportedAndCreateTheirObjects) {
    const CRuntimeClass* pClass = nullptr;
    EXPECT_EQ(&pClass, pfnGetClass(&pClass));
    EXPECT_EQ(nullptr, pfnGetClass(nullptr));
    ASSERT_NE(nullptr, pClass);
    EXPECT_EQ(pClass,
              quorlen.Export<const CRuntimeClass>("_ZN14CRouterDisplay19classCRouterDisplayE"));
    const CRuntimeClass* pMeterClass =
        quorlen.Export<const CRuntimeClass>("_ZN10CCoolMeter15classCCoolMeterE");
    ASSERT_NE(nullptr, pMeterClass);

    const struct {
        const CRuntimeClass* pClass;
        const char* pszName;
        const char* pszMap;
    } records[] = {{pClass, "CRouterDisplay", "_ZN14CRouterDisplay10messageMapE"},
                   {pMeterClass, "CCoolMeter", "_ZN10CCoolMeter10messageMapE"}};
    for (const auto& r : records) {
        EXPECT_STREQ(r.pszName, r.pClass->m_lpszClassName);
        // Both records carry the schema 0xFFFF, an object size larger than CWnd, CWnd as their
        // base, and a message map that chains to CWnd's.
        EXPECT_EQ(0xFFFFu, r.pClass->m_wSchema);
        EXPECT_GT(r.pClass->m_nObjectSize, (int32_t)sizeof(CWnd));
        EXPECT_EQ(RUNTIME_CLASS(CWnd), r.pClass->m_pBaseClass);
        const AFX_MSGMAP* pMap = quorlen.Export<const AFX_MSGMAP>(r.pszMap);
        ASSERT_NE(nullptr, pMap) << r.pszMap;
        EXPECT_EQ(&CWnd::messageMap, pMap->pBaseMap);
        // CreateObject only builds the C++ object, so the test owns it and deletes it directly
        // without destroying any window.
        CObject* pObject = r.pClass->CreateObject();
        ASSERT_NE(nullptr, pObject);
        EXPECT_EQ(r.pClass, pObject->GetRuntimeClass());
        EXPECT_EQ(pMap, static_cast<CWnd*>(pObject)->GetMessageMap());
        delete pObject; // never had a window
    }
}

TEST_F(RouterDisplayTest, FreshDisplayShowsEmptyMetersAndZeroLoadsInGreenOnBlack) {
    ASSERT_TRUE(Show(NewDisplay()));
    EXPECT_TRUE(pDisplay->GetExStyle() & WS_EX_CLIENTEDGE);
    Image image = Screen();
    EXPECT_TRUE(TextShown(image, kCpuCaption, "CPU", kGreen, kBlack));
    EXPECT_TRUE(TextShown(image, kMemCaption, "MEM", kGreen, kBlack));
    EXPECT_TRUE(TextShown(image, kCpuValue, "0%", kGreen, kBlack));
    EXPECT_TRUE(TextShown(image, kMemValue, "0%", kGreen, kBlack));
    EXPECT_EQ(0, LitSegments(image, kCpuMeter, kGreen));
    EXPECT_EQ(0, LitSegments(image, kMemMeter, kGreen));
    EXPECT_EQ(kBlack, image.At(10, 50));
    EXPECT_EQ(kBlack, image.At(100, 50));
    EXPECT_EQ(kBlack, image.At(190, 99));
}

TEST_F(RouterDisplayTest, LoadsAreDrawnAsSentAndMetersClampThem) {
    ASSERT_TRUE(Show(NewDisplay()));
    // SetLoads returns 1 when the display takes the values. The text shows the raw load, but the
    // meter clamps it: 150 fills all 25 segments, and 50 gives 25 * 0.5 = 12.5, truncated to 12.
    EXPECT_EQ(1, SetLoads(150, 50));
    Image image = Screen();
    EXPECT_TRUE(TextShown(image, kCpuValue, "150%", kGreen, kBlack));
    EXPECT_TRUE(TextShown(image, kMemValue, "50%", kGreen, kBlack));
    EXPECT_EQ(25, LitSegments(image, kCpuMeter, kGreen)); // 77 rows: 25 segments, all lit
    EXPECT_EQ(12, LitSegments(image, kMemMeter, kGreen));

    // Extremes must not overflow the meter arithmetic. The text still shows INT_MIN as it was
    // sent.
    EXPECT_EQ(1, SetLoads(INT_MIN, INT_MAX));
    image = Screen();
    EXPECT_TRUE(TextShown(image, kCpuValue, "-2147483648%", kGreen, kBlack));
    EXPECT_EQ(0, LitSegments(image, kCpuMeter, kGreen));
    // INT_MAX is at or above the default MEM red throttle, so the full meter is drawn in red.
    EXPECT_EQ(25, LitSegments(image, kMemMeter, kRed)); // the default red throttle is reached
}

TEST_F(RouterDisplayTest, MetersLightSegmentsTruncatedInDoublePrecision) {
    // At 3 rows per segment, the 300-row meters give 100 segments.
    ASSERT_TRUE(Show(NewDisplay(), 200, 323)); // meters 300 rows high: 100 segments
    SetLoads(29, 3);
    Image image = Screen();
    CRect rcCpu(50, 11, 75, 311);
    CRect rcMem(126, 11, 151, 311);
    // 29 / 100.0 * 100 comes out just under 29 in double precision and truncates to 28, whereas 3
    // gives exactly 3.
    EXPECT_EQ(28, LitSegments(image, rcCpu, kGreen));
    EXPECT_EQ(3, LitSegments(image, rcMem, kGreen));
    SetLoads(0, 0); // a drop to the minimum empties the meter
    EXPECT_EQ(0, LitSegments(Screen(), rcCpu, kGreen));
}

TEST_F(RouterDisplayTest, ResizingLaysOutAgainWithTheClientSize) {
    ASSERT_TRUE(Show(NewDisplay()));
    SetLoads(50, 100);
    // The new client area gives meters from row 11 to 148. That is 137 rows, or 45 segments, so
    // 50% lights 22 and 100% lights 45.
    pDisplay->MoveWindow(0, 0, 304, 164); // client 300 x 160: w = 83
    PumpUntilIdle();
    Image image = Screen();
    EXPECT_TRUE(TextShown(image, CRect(83, 0, 108, 11), "CPU", kGreen, kBlack));
    EXPECT_TRUE(TextShown(image, CRect(192, 148, 217, 160), "100%", kGreen, kBlack));
    EXPECT_EQ(22, LitSegments(image, CRect(83, 11, 108, 148), kGreen)); // 45 segments
    EXPECT_EQ(45, LitSegments(image, CRect(192, 11, 217, 148), kGreen));
    EXPECT_EQ(kBlack, image.At(60, 50)); // where the CPU meter was
}

TEST_F(RouterDisplayTest, EachMeterTakesTheColourOfItsOwnState) {
    ASSERT_TRUE(Show(NewDisplay()));
    // Throttles are ordered CPU yellow, CPU red, MEM yellow, MEM red, the same order they are
    // stored in.
    EXPECT_EQ(1, SetThrottles({50, 80, 60, 90}));
    SetLoads(80, 59);
    Image image = Screen();
    // MEM at 59 is below its yellow throttle of 60, so it stays green: 25 * 0.59 = 14.75 gives 14
    // segments.
    EXPECT_EQ(20, LitSegments(image, kCpuMeter, kRed)); // 80 reaches 80
    EXPECT_EQ(14, LitSegments(image, kMemMeter, kGreen));
    EXPECT_TRUE(TextShown(image, kCpuCaption, "CPU", kRed, kBlack));
    EXPECT_TRUE(TextShown(image, kMemValue, "59%", kGreen, kBlack));

    SetLoads(79, 60);
    image = Screen();
    // 79 is at or above 50 but below 80, which makes CPU yellow. MEM at 60 reaches exactly its
    // yellow throttle.
    EXPECT_EQ(19, LitSegments(image, kCpuMeter, kYellow));
    EXPECT_EQ(15, LitSegments(image, kMemMeter, kYellow));
    EXPECT_TRUE(TextShown(image, kMemCaption, "MEM", kYellow, kBlack));

    // A red throttle below the yellow one: Yellow is never shown.
    SetThrottles({70, 40, 60, 90});
    // Changing the throttles re-evaluates the state at once: 79 is at or above the new red of 40.
    EXPECT_EQ(19, LitSegments(Screen(), kCpuMeter, kRed));
    SetLoads(30, 60);
    // 30 is below both 40 and 70, so CPU is green with 25 * 0.3 = 7.5, giving 7 segments.
    EXPECT_EQ(7, LitSegments(Screen(), kCpuMeter, kGreen));
}

TEST_F(RouterDisplayTest, NewStateColoursWaitForTheNextEvaluationButTheBackgroundDoesNot) {
    ASSERT_TRUE(Show(NewDisplay()));
    SetThrottles({50, 80, 60, 90});
    SetLoads(90, 10);
    const COLORREF crNewRed = RGB(200, 0, 100);
    const COLORREF crNewNormal = RGB(0, 0, 255);
    const COLORREF crGrey = RGB(64, 64, 64);
    // Colours are ordered normal, yellow, red, background. Only the background is used
    // immediately. Each state keeps the colour it was given when it was last evaluated, which is
    // still the old red and green here.
    EXPECT_EQ(1, SetColors({crNewNormal, RGB(1, 2, 3), crNewRed, crGrey}));
    Image image = Screen();
    EXPECT_EQ(crGrey, image.At(10, 50));
    EXPECT_EQ(crGrey, image.At(190, 99));
    EXPECT_EQ(22, LitSegments(image, kCpuMeter, kRed));
    EXPECT_EQ(2, LitSegments(image, kMemMeter, kGreen));
    EXPECT_TRUE(TextShown(image, kCpuValue, "90%", kRed, crGrey));
    EXPECT_TRUE(TextShown(image, kMemCaption, "MEM", kGreen, crGrey));

    // Sending the same loads again re-evaluates both states, and that is what picks up the new
    // colours.
    SetLoads(90, 10);
    image = Screen();
    EXPECT_EQ(22, LitSegments(image, kCpuMeter, crNewRed));
    EXPECT_EQ(2, LitSegments(image, kMemMeter, crNewNormal));
    EXPECT_TRUE(TextShown(image, kCpuCaption, "CPU", crNewRed, crGrey));
}

TEST_F(RouterDisplayTest, NullRecordsAreIgnoredAndChangeNothing) {
    ASSERT_TRUE(Show(NewDisplay()));
    SetLoads(42, 7);
    Image before = Screen();
    // Each registered message carries its record through a pointer. A null pointer makes the
    // display return 0 and leave every value as it was.
    const char* names[] = {KXWM_SET_VALUES_NAME, KXWM_SET_COLORS_NAME, KXWM_SET_THROTTLES_NAME};
    for (const char* pszName : names)
        EXPECT_EQ(0, Send(pszName, nullptr)) << pszName;
    pDisplay->Invalidate();
    PumpUntilIdle();
    EXPECT_TRUE(ImagesEqual(before, Screen()));
}

TEST_F(RouterDisplayTest, DestroyedDisplayClearsTheHostVariableOnlyIfItStillHoldsIt) {
    ASSERT_TRUE(Show(NewDisplay()));
    // Destroying the window writes null to the host's variable, but only when that variable still
    // points to this display.
    pDisplay->DestroyWindow();
    EXPECT_EQ(nullptr, pDisplay);

    ASSERT_TRUE(Show(NewDisplay()));
    CWnd* pThisDisplay = pDisplay;
    CWnd other;
    pDisplay = &other; // the host moved on to another object
    pThisDisplay->DestroyWindow();
    EXPECT_EQ(&other, pDisplay);
    pDisplay = nullptr;
}

TEST_F(RouterDisplayTest, ArchiveHoldsTheStateColoursThrottlesAndTrayFlag) {
    CWnd* pFresh = NewDisplay();
    const Bytes defaults = {0x00, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00,
                            0x00, 0x0F, 0x27, 0x00, 0x00, 0x0F, 0x27, 0x00, 0x00, 0x0F, 0x27,
                            0x00, 0x00, 0x0F, 0x27, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(defaults, Stored(pFresh));
    delete pFresh;

    ASSERT_TRUE(Show(NewDisplay()));
    SetThrottles({50, 80, 60, 90});
    SetColors({RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), RGB(10, 11, 12)});
    // Three 4-byte colours are stored: normal, yellow and red, with no background. They are
    // followed by the four throttles as little-endian ints and then a zero tray flag.
    const Bytes stored = {1,  2, 3, 0, 4,  5, 6, 0, 7,  8, 9, 0, 50, 0, 0, 0,
                          80, 0, 0, 0, 60, 0, 0, 0, 90, 0, 0, 0, 0,  0, 0, 0};
    EXPECT_EQ(stored, Stored(pDisplay));
    pDisplay->DestroyWindow();

    // Loaded before its window exists, then shown: the loaded states apply,
    // the background and the loads are the defaults.
    CWnd* pLoaded = NewDisplay();
    // A display loaded before it has a window keeps the loaded throttles and colours. Show must
    // not reset them back to the defaults.
    Load(pLoaded, stored);
    ASSERT_TRUE(Show(pLoaded));
    EXPECT_EQ(stored, Stored(pDisplay));
    SetLoads(80, 59);
    Image image = Screen();
    EXPECT_EQ(kBlack, image.At(10, 50));
    // CPU at 80 reaches the loaded red throttle of 80 and takes the red colour RGB(7, 8, 9). MEM
    // at 59 stays below 60 and takes the normal colour RGB(1, 2, 3).
    EXPECT_EQ(20, LitSegments(image, kCpuMeter, RGB(7, 8, 9)));
    EXPECT_EQ(14, LitSegments(image, kMemMeter, RGB(1, 2, 3)));
}

TEST_F(RouterDisplayTest, LoadingReevaluatesTheStatesOfALiveDisplay) {
    ASSERT_TRUE(Show(NewDisplay()));
    SetLoads(80, 59);
    EXPECT_EQ(20, LitSegments(Screen(), kCpuMeter, kGreen));
    Bytes bytes = Stored(pDisplay);
    // Offsets follow the stored layout: the three colours fill bytes 0 to 11, so the CPU throttles
    // sit at 12 and 16.
    PutInt(bytes, 12, 50); // CPU yellow throttle
    PutInt(bytes, 16, 80); // CPU red throttle
    Load(pDisplay, bytes);
    // Loading a live display re-evaluates its states against the current loads without any new
    // SetLoads. The pump lets the resulting repaint reach the screen before the capture.
    PumpUntilIdle();
    Image image = Screen();
    EXPECT_EQ(20, LitSegments(image, kCpuMeter, kRed));
    EXPECT_TRUE(TextShown(image, kCpuValue, "80%", kRed, kBlack));

    // A short stream changes nothing.
    bytes.resize(20);
    PutInt(bytes, 16, 99);
    Load(pDisplay, bytes);
    SetLoads(80, 59);
    EXPECT_EQ(20, LitSegments(Screen(), kCpuMeter, kRed));
}

} // namespace
