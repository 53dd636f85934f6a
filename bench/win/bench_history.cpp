// Under Wine: opening the history of a display with a million samples
// beside opening it with a thousand, and the memory an open history holds
// per sample beyond the series.
#include "tests/win/harness.h"
#include "bench/win/bench_clock.h"

#include "vantry/display/graph_display_wnd.h"
#include "vantry/options/history_dialog.h"

#include <cstdio>
#include <vector>

namespace {

// Committed private memory of the process (Wine reports no private bytes).
size_t CommittedPrivateBytes() {
    size_t nBytes = 0;
    MEMORY_BASIC_INFORMATION info;
    for (const char* p = nullptr; VirtualQuery(p, &info, sizeof info) == sizeof info;) {
        if (info.State == MEM_COMMIT && info.Type == MEM_PRIVATE)
            nBytes += info.RegionSize;
        const char* pNext = (const char*)info.BaseAddress + info.RegionSize;
        if (pNext <= p)
            break;
        p = pNext;
    }
    return nBytes;
}

void Feed(CGraphDisplayWnd* pDisplay, int nSamples) {
    SampleBatch batch;
    std::vector<BatchEntry> entries(1000);
    for (int i = 0; i < (int)entries.size(); ++i) {
        entries[i] = BatchEntry{(uint32_t)(i * 37), 1000000000 + i};
        batch.Add(&entries[i]);
    }
    while (pDisplay->GetSampleCount() < nSamples)
        pDisplay->AddSamples(&batch);
    batch.RemoveAll();
}

// Milliseconds from the command to a painted window, best of five.
double OpenMilliseconds(CGraphDisplayWnd* pDisplay) {
    double dBest = 1e9;
    for (int nRound = 0; nRound < 5; ++nRound) {
        double dStart = Now();
        pDisplay->OpenHistory();
        pDisplay->m_pHistoryDlg->UpdateWindow();
        pDisplay->m_pHistoryDlg->m_list.UpdateWindow();
        double dEach = (Now() - dStart) * 1e3;
        if (dEach < dBest)
            dBest = dEach;
        pDisplay->m_pHistoryDlg->DestroyWindow();
        PumpUntilIdle();
    }
    return dBest;
}

CGraphDisplayWnd* NewDisplay(CWnd& parent) {
    CGraphDisplayWnd* pDisplay = new CGraphDisplayWnd(&parent);
    RECT rc = {0, 0, 204, 104};
    if (!pDisplay->CreateEx(0, AfxRegisterWndClass(0), "Graph display", WS_CHILD | WS_VISIBLE, rc,
                            &parent, 0)) {
        delete pDisplay;
        return nullptr;
    }
    return pDisplay;
}

} // namespace

int main() {
    CWnd parent;
    parent.CreateEx(0, AfxRegisterWndClass(0), "bench", WS_POPUP | WS_VISIBLE, 0, 0, 320, 240,
                    nullptr, nullptr);
    CGraphDisplayWnd* pShort = NewDisplay(parent);
    CGraphDisplayWnd* pLong = NewDisplay(parent);
    if (!pShort || !pLong) {
        puts("cannot create the displays");
        return 1;
    }
    Feed(pShort, 1000);
    Feed(pLong, 1000000);
    OpenMilliseconds(pShort); // first use of the dialog's classes and fonts
    double dShort = OpenMilliseconds(pShort);
    double dLong = OpenMilliseconds(pLong);
    printf("opening the history: %d samples %.2f ms, %d samples %.2f ms (ratio %.2f, goal <= 2)\n",
           pShort->GetSampleCount(), dShort, pLong->GetSampleCount(), dLong, dLong / dShort);

    size_t nBefore = CommittedPrivateBytes();
    pLong->OpenHistory();
    PumpUntilIdle();
    size_t nOpen = CommittedPrivateBytes();
    printf("memory of the open history: %+ld bytes for %d samples, %.2f bytes/sample (goal <= "
           "48)\n",
           (long)(nOpen - nBefore), pLong->GetSampleCount(),
           (double)(long)(nOpen - nBefore) / pLong->GetSampleCount());
    parent.DestroyWindow();
    return 0;
}
