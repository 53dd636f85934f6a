// Under Wine: one step of the auto-hide slide of a pane docked to the left
// edge, with 5 and 50 graph displays, against the bare move of the same
// window by the same step. A step lays the pane out; the displays keep their
// places inside it, so the step should cost little more than the move
// whatever the number of displays, and far less than the 40 ms between two.
#include "tests/win/harness.h"
#include "bench/win/bench_clock.h"

#include <vantry.h>
#include "vantry/pane/vantry_wnd.h"

#include <cstdio>

namespace {

const int kRounds = 5;
const int kSteps = 10;
const UINT_PTR kSlideTimer = 2;

CVantryWnd* DockedPane(int nDisplays) {
    CWnd* pPane = CreateVantry("Benchmark slide");
    for (int i = 0; i < nDisplays; ++i)
        CreateGraphDisplay(pPane);
    CVantryWnd* pVantry = static_cast<CVantryWnd*>(pPane);
    pVantry->SetAutoHide(FALSE); // only the benchmark slides it
    pVantry->DockAndSave(0);
    pPane->ShowWindow(SW_SHOWNOACTIVATE);
    PumpUntilIdle();
    return pVantry;
}

// Microseconds per step of whole slides, the best of the rounds.
double SlideStep(CVantryWnd* pPane) {
    double dBest = 1e12;
    for (int nRound = 0; nRound < kRounds; ++nRound) {
        pPane->ShowBar();
        pPane->HideBar();
        // The benchmark makes the steps itself, none by the clock.
        ::KillTimer(pPane->m_hWnd, kSlideTimer);
        const double dStart = Now();
        for (int i = 0; i < kSteps; ++i) {
            pPane->SendMessage(WM_TIMER, kSlideTimer);
            PumpUntilIdle();
        }
        const double dStep = (Now() - dStart) * 1e6 / kSteps;
        dBest = dStep < dBest ? dStep : dBest;
        if (!pPane->m_slide.bHidden)
            printf("the slide did not end after %d steps\n", kSteps);
    }
    return dBest;
}

// The same ten moves made directly.
double BareMove(CVantryWnd* pPane) {
    pPane->ShowBar();
    CRect rc;
    pPane->GetWindowRect(&rc);
    double dBest = 1e12;
    for (int nRound = 0; nRound < kRounds; ++nRound) {
        const double dStart = Now();
        for (int i = 1; i <= kSteps; ++i) {
            const int dx = (int)((3 - rc.Width()) * i / (double)kSteps);
            ::MoveWindow(pPane->m_hWnd, rc.left + dx, rc.top, rc.Width(), rc.Height(), TRUE);
            PumpUntilIdle();
        }
        const double dStep = (Now() - dStart) * 1e6 / kSteps;
        dBest = dStep < dBest ? dStep : dBest;
    }
    return dBest;
}

} // namespace

int main() {
    printf("slide step of a pane docked left (best of %d slides of %d steps), us per step:\n",
           kRounds, kSteps);
    printf("  %8s  %10s  %10s  %6s\n", "displays", "step", "bare move", "ratio");
    for (int nDisplays : {5, 50}) {
        CVantryWnd* pPane = DockedPane(nDisplays);
        const double dStep = SlideStep(pPane);
        const double dMove = BareMove(pPane);
        printf("  %8d  %10.1f  %10.1f  %5.1fx\n", nDisplays, dStep, dMove, dStep / dMove);
        pPane->DestroyWindow();
        PumpUntilIdle();
    }
    return 0;
}
