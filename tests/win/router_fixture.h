// A host's view of the router display: created through its exported class
// record, fed with the registered messages (numbers the host registers
// itself), checked by what the screen shows.
#pragma once

#include "tests/win/harness.h"

#include <quorlen.h>

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

inline const COLORREF kGreen = RGB(0, 255, 0);
inline const COLORREF kYellow = RGB(255, 255, 0);
inline const COLORREF kRed = RGB(255, 0, 0);
inline const COLORREF kBlack = RGB(0, 0, 0);
inline const COLORREF kUnlit = RGB(50, 50, 50);

// Client 200 x 100 (the display adds a 2-pixel client edge): w = 50, CPU
// column 50..75, MEM column 126..151, meters from y 11 to 88.
inline const CRect kCpuCaption(50, 0, 75, 11);
inline const CRect kCpuValue(50, 88, 75, 100);
inline const CRect kMemCaption(126, 0, 151, 11);
inline const CRect kMemValue(126, 88, 151, 100);
inline const CRect kCpuMeter(50, 11, 75, 88);
inline const CRect kMemMeter(126, 11, 151, 88);

class RouterDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(nullptr, quorlen.Handle());
        pfnGetClass = reinterpret_cast<PFN_GET_ROUTER_DISPLAY_CLASS>(reinterpret_cast<void (*)()>(
            GetProcAddress(quorlen.Handle(), "GetRouterDisplayClass")));
        ASSERT_NE(nullptr, pfnGetClass);
    }
    void TearDown() override {
        if (pDisplay)
            pDisplay->DestroyWindow();
        PumpUntilIdle();
    }

    // A display object as the class record creates it, without a window.
    CWnd* NewDisplay() {
        const CRuntimeClass* pClass = nullptr;
        pfnGetClass(&pClass);
        CObject* pObject = pClass ? pClass->CreateObject() : nullptr;
        return pObject && pObject->IsKindOf(RUNTIME_CLASS(CWnd)) ? static_cast<CWnd*>(pObject)
                                                                 : nullptr;
    }

    // Creates the window of pNew with the given client size, registered in
    // the host's variable pDisplay, and lets it paint.
    ::testing::AssertionResult Show(CWnd* pNew, int cx = 200, int cy = 100) {
        if (!pNew)
            return ::testing::AssertionFailure() << "no display object";
        pDisplay = pNew;
        if (!pNew->CreateEx(0, nullptr, "core1", WS_POPUP | WS_VISIBLE, 0, 0, cx + 4, cy + 4,
                            nullptr, nullptr, &pDisplay))
            return ::testing::AssertionFailure() << "no display window";
        CRect rc;
        pDisplay->GetClientRect(&rc);
        PumpUntilIdle();
        return SameRect(rc, CRect(0, 0, cx, cy)) << " as the client area";
    }

    LRESULT Send(LPCSTR lpszMessage, const void* pRecord) {
        return pDisplay->SendMessage(RegisterWindowMessageA(lpszMessage), 0,
                                     reinterpret_cast<LPARAM>(pRecord));
    }
    LRESULT SetLoads(int nCpu, int nMem) {
        RouterLoadValues values = {nCpu, nMem};
        LRESULT lResult = Send(KXWM_SET_VALUES_NAME, &values);
        PumpUntilIdle();
        return lResult;
    }
    LRESULT SetThrottles(RouterThrottles throttles) {
        LRESULT lResult = Send(KXWM_SET_THROTTLES_NAME, &throttles);
        PumpUntilIdle();
        return lResult;
    }
    LRESULT SetColors(RouterStateColors colors) {
        LRESULT lResult = Send(KXWM_SET_COLORS_NAME, &colors);
        PumpUntilIdle();
        return lResult;
    }
    Image Screen() const { return CaptureClient(pDisplay->m_hWnd); }

    LoadedLibrary quorlen{"Quorlen.dll"};
    PFN_GET_ROUTER_DISPLAY_CLASS pfnGetClass = nullptr;
    CWnd* pDisplay = nullptr; // the host's variable
};

// The pixels of rc in image against a picture of text drawn the way the
// display promises: Tahoma of height -10, centred at the top of rc, opaque
// on the background colour.
inline ::testing::AssertionResult TextShown(const Image& image, const CRect& rc, LPCSTR lpszText,
                                            COLORREF crText, COLORREF crBack) {
    Image expected = RenderToImage(image.cx, image.cy, [&](CDC& dc) {
        CRect rcAll(0, 0, image.cx, image.cy);
        dc.FillSolidRect(&rcAll, crBack);
        CFont font;
        font.CreateFont(-10, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS,
                        CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Tahoma");
        CSelectedObject selected(&dc, &font);
        dc.SetTextColor(crText);
        dc.SetBkColor(crBack);
        CRect rcText = rc;
        dc.DrawText(lpszText, -1, &rcText, DT_CENTER);
    });
    if (expected.Count(crText) == 0)
        return ::testing::AssertionFailure() << "\"" << lpszText << "\" draws nothing";
    return ImagesEqual(expected, image, rc) << " for \"" << lpszText << "\"";
}

// Lit segments of a meter, counted by their bottom rows from the bottom up;
// every segment below them must be lit and every one above unlit.
inline int LitSegments(const Image& image, const CRect& rcMeter, COLORREF crLit,
                       const CalledFrom& = {}) {
    int nSegments = rcMeter.Height() / 3;
    int nLit = 0;
    for (int i = 0; i < nSegments; ++i) {
        int y = rcMeter.bottom - 1 - 3 * i;
        COLORREF cr = image.At(rcMeter.left + 12, y);
        if (cr == crLit && nLit == i)
            ++nLit;
        else
            EXPECT_EQ(kUnlit, cr) << "segment " << i;
        EXPECT_EQ(kBlack, image.At(rcMeter.left, y - 2)) << "gap of segment " << i;
    }
    return nLit;
}

// The display's archive record.
typedef std::vector<BYTE> Bytes;

inline Bytes Stored(CObject* pObject) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    pObject->Serialize(ar);
    return Bytes(file.GetBuffer(), file.GetBuffer() + file.GetLength());
}

inline void PutInt(Bytes& bytes, size_t nOffset, int32_t n) {
    memcpy(&bytes[nOffset], &n, sizeof n);
}

inline void Load(CObject* pObject, const Bytes& bytes) {
    CMemFile file(bytes.data(), (UINT)bytes.size());
    CArchive ar(&file, CArchive::load);
    pObject->Serialize(ar);
}
