// Under Wine: one drawing pass of a graph display with a long and a short
// series, beside a bare polyline of the same points plus the block copy;
// and the heap before and after a flood of payload messages.
#include "tests/win/harness.h"
#include "bench/win/bench_clock.h"

#include "vantry/display/graph_display_wnd.h"

#include <psapi.h>

#include <cstdio>
#include <vector>

namespace {

// Microseconds per call of pass, best of five rounds.
template <class F> double MicrosecondsPer(int nCalls, F pass) {
    double dBest = 1e9;
    for (int nRound = 0; nRound < 5; ++nRound) {
        double dStart = Now();
        for (int i = 0; i < nCalls; ++i)
            pass();
        double dEach = (Now() - dStart) * 1e6 / nCalls;
        if (dEach < dBest)
            dBest = dEach;
    }
    return dBest;
}

// An off-screen image of the display's size and the target it is copied to,
// as a paint uses them.
struct PaintTarget {
    // The bitmaps outlive the contexts that hold them.
    CBitmap targetBitmap, imageBitmap;
    CDC target, image;
    PaintTarget(int cx, int cy) {
        HDC hdcScreen = GetDC(nullptr);
        target.CreateCompatibleDC(nullptr);
        image.CreateCompatibleDC(nullptr);
        targetBitmap.Attach(CreateCompatibleBitmap(hdcScreen, cx, cy));
        imageBitmap.Attach(CreateCompatibleBitmap(hdcScreen, cx, cy));
        ReleaseDC(nullptr, hdcScreen);
        target.SelectObject(&targetBitmap);
        image.SelectObject(&imageBitmap);
    }
};

double DrawingPass(CGraphDisplayWnd* pDisplay, PaintTarget& paint) {
    RECT rc = {0, 0, 200, 100};
    return MicrosecondsPer(2000, [&] {
        paint.image.FillRect(&rc, &pDisplay->m_brBackground);
        pDisplay->m_bRangeDirty = TRUE; // as after every new sample
        pDisplay->Draw(&paint.image);
        paint.target.BitBlt(0, 0, 200, 100, &paint.image, 0, 0, SRCCOPY);
    });
}

// Passes of the shown display with the mouse on it, over the label column
// and on a segment half way along the line (the band, the highlight pen, the
// line in two runs): both read the cursor and find the window under it. The
// time on the segment is negative when no segment was highlighted.
void HoverPasses(CGraphDisplayWnd* pDisplay, PaintTarget& paint, double& dLabels,
                 double& dSegment) {
    pDisplay->m_pParent->ShowWindow(SW_SHOWNA);
    auto passWithMouseAt = [&](POINT pt) {
        pDisplay->ClientToScreen(&pt);
        SetCursorPos(pt.x, pt.y);
        return DrawingPass(pDisplay, paint);
    };
    dLabels = passWithMouseAt({2, 50});
    const RECT rcBand = pDisplay->SegmentBand(pDisplay->GetPlottedCount() / 2);
    dSegment = passWithMouseAt({rcBand.left, rcBand.top + 1});
    if (!pDisplay->m_bHighlightActive)
        dSegment = -1;
    pDisplay->m_pParent->ShowWindow(SW_HIDE);
}

void BenchDrawing(CGraphDisplayWnd* pDisplay) {
    PaintTarget paint(200, 100);
    for (int i = 0; i < 200; ++i)
        pDisplay->AddValue(i % 37);
    double dShort = DrawingPass(pDisplay, paint);
    // In batches: each single value would also ask the window system for a
    // repaint.
    SampleBatch batch;
    std::vector<BatchEntry> entries(5000);
    for (int i = 0; i < 5000; ++i) {
        entries[i] = BatchEntry{(uint32_t)(i % 37), i};
        batch.Add(&entries[i]);
    }
    while (pDisplay->GetSampleCount() < 10000000)
        pDisplay->AddSamples(&batch);
    double dLong = DrawingPass(pDisplay, paint);

    std::vector<POINT> points(pDisplay->GetPlottedCount());
    for (int i = 0; i < (int)points.size(); ++i)
        points[i] = pDisplay->PlotPoint(i);
    CPen pen(PS_SOLID, 0, pDisplay->m_crGraph);
    double dBare;
    {
        CSelectedObject selected(&paint.image, &pen);
        dBare = MicrosecondsPer(2000, [&] {
            paint.image.Polyline(points.data(), (int)points.size());
            paint.target.BitBlt(0, 0, 200, 100, &paint.image, 0, 0, SRCCOPY);
        });
    }
    printf("drawing pass, %d points: 200 samples %.1f us, 10 million samples %.1f us "
           "(ratio %.2f, goal <= 1.1)\n",
           (int)points.size(), dShort, dLong, dLong / dShort);
    printf("bare polyline plus block copy %.1f us: pass / bare = %.2f (goal <= 2)\n", dBare,
           dLong / dBare);
    double dLabels, dSegment;
    HoverPasses(pDisplay, paint, dLabels, dSegment);
    printf("mouse on the display: over the labels %.1f us, on a segment %.1f us: segment / labels "
           "= %.2f (goal <= 1.2)\n",
           dLabels, dSegment, dSegment / dLabels);
    pDisplay->ClearSamples();
}

SIZE_T PrivateBytes() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage;
}

// Posts in rounds, leaving the queue room, as a host feeding live data does.
void Flood(HWND hWnd, int nMessages, bool bBatches) {
    for (int nDone = 0; nDone < nMessages;) {
        for (int i = 0; i < 1000 && nDone < nMessages; ++i, ++nDone) {
            if (!bBatches) {
                PostDouble(hWnd, PWM_ADD_VALUE, nDone);
                continue;
            }
            SampleBatch* pBatch = new SampleBatch;
            for (int k = 0; k < 10; ++k)
                pBatch->Add(new BatchEntry{(uint32_t)k, nDone});
            PostMessageA(hWnd, PWM_ADD_SAMPLES, 0, (LPARAM)pBatch);
        }
        PumpUntilIdle();
    }
}

void BenchPayloads(CGraphDisplayWnd* pDisplay) {
    HWND hWnd = pDisplay->m_hWnd;
    Flood(hWnd, 1000, false); // first growth of the heap, not a leak
    PostMessageA(hWnd, PWM_CLEAR_SAMPLES, 0, 0);
    PumpUntilIdle();
    size_t nHeapBefore = CrtHeapBytesInUse();
    SIZE_T nPrivateBefore = PrivateBytes();
    Flood(hWnd, 100000, false);
    Flood(hWnd, 10000, true);
    int nSamples = pDisplay->GetSampleCount();
    PostMessageA(hWnd, PWM_CLEAR_SAMPLES, 0, 0);
    PumpUntilIdle();
    printf("payloads: %d samples fed; C heap in use %+ld bytes, private bytes %+ld KiB after "
           "clearing (goal: 0)\n",
           nSamples, (long)(CrtHeapBytesInUse() - nHeapBefore),
           (long)(PrivateBytes() - nPrivateBefore) / 1024);
}

} // namespace

int main() {
    CWnd parent;
    parent.CreateEx(0, AfxRegisterWndClass(0), "bench", WS_POPUP, 0, 0, 320, 240, nullptr, nullptr);
    CGraphDisplayWnd* pDisplay = new CGraphDisplayWnd(&parent);
    RECT rc = {0, 0, 204, 104};
    if (!pDisplay->CreateEx(WS_EX_CLIENTEDGE, AfxRegisterWndClass(0), "Graph display",
                            WS_CHILD | WS_VISIBLE, rc, &parent, 0)) {
        puts("cannot create the display");
        return 1;
    }
    BenchDrawing(pDisplay);
    BenchPayloads(pDisplay);
    parent.DestroyWindow();
    return 0;
}
