// Under Wine: adding 200 graph displays to one shown pane through the
// exports, then deleting them all again, with the cost of one add and one
// delete at 10, 100 and 200 displays. Each operation lays the pane out once,
// so its cost may grow with the number of displays, but no faster. Deleting
// from the end moves no other display; deleting from the front moves all.
#include "tests/win/harness.h"
#include "bench/win/bench_clock.h"

#include <vantry.h>

#include <cstdio>
#include <vector>

namespace {

const int kMaxDisplays = 200;
const int kMarks[] = {10, 100, 200};
// Operations averaged around each mark.
const int kWindow = 5;
const int kRounds = 3;

struct Round {
    // Microseconds of the operation that made (add) or left (delete) n displays.
    std::vector<double> add = std::vector<double>(kMaxDisplays + 1);
    std::vector<double> removeLast = std::vector<double>(kMaxDisplays + 1);
    std::vector<double> removeFirst = std::vector<double>(kMaxDisplays + 1);
};

// A shown pane with kMaxDisplays displays, timing each add.
CWnd* FillPane(std::vector<double>& add, std::vector<CWnd*>& displays) {
    CWnd* pPane = CreateVantry("Benchmark");
    for (int n = 1; n <= kMaxDisplays; ++n) {
        const double dStart = Now();
        displays.push_back(CreateGraphDisplay(pPane));
        add[n] = (Now() - dStart) * 1e6;
        if (n == 1)
            pPane->ShowWindow(SW_SHOWNOACTIVATE);
        PumpUntilIdle();
    }
    return pPane;
}

// Deletes every display (the last delete destroys the pane too), timing each
// by the number of displays it leaves.
void EmptyPane(CWnd* pPane, std::vector<CWnd*>& displays, bool bFromFront,
               std::vector<double>& remove) {
    for (int n = kMaxDisplays - 1; n >= 0; --n) {
        CWnd* pDisplay = bFromFront ? displays[kMaxDisplays - 1 - n] : displays[n];
        const double dStart = Now();
        DeleteGraphDisplay(pPane, pDisplay);
        remove[n] = (Now() - dStart) * 1e6;
        PumpUntilIdle();
    }
}

Round RunRound() {
    Round round;
    for (bool bFromFront : {false, true}) {
        std::vector<CWnd*> displays;
        CWnd* pPane = FillPane(round.add, displays);
        EmptyPane(pPane, displays, bFromFront, bFromFront ? round.removeFirst : round.removeLast);
    }
    return round;
}

// Mean of the kWindow operations up to the mark, best round.
double CostAt(const std::vector<Round>& rounds, std::vector<double> Round::*pTimes, int nMark) {
    double dBest = 1e12;
    for (const Round& round : rounds) {
        double dSum = 0;
        for (int i = 0; i < kWindow; ++i)
            dSum += (round.*pTimes)[nMark - i];
        dBest = dSum / kWindow < dBest ? dSum / kWindow : dBest;
    }
    return dBest;
}

} // namespace

int main() {
    std::vector<Round> rounds;
    for (int i = 0; i < kRounds; ++i)
        rounds.push_back(RunRound());
    printf("pane with N graph displays (best of %d rounds, mean of %d operations):\n", kRounds,
           kWindow);
    printf("  %5s  %10s  %20s  %21s\n", "N", "add (us)", "delete last (us)", "delete first (us)");
    // The delete that leaves N - 1 is the one made with N displays present.
    auto costs = [&](int n) {
        return std::vector<double>{CostAt(rounds, &Round::add, n),
                                   CostAt(rounds, &Round::removeLast, n - 1),
                                   CostAt(rounds, &Round::removeFirst, n - 1)};
    };
    for (int nMark : kMarks) {
        const std::vector<double> cost = costs(nMark);
        printf("  %5d  %10.1f  %20.1f  %21.1f\n", nMark, cost[0], cost[1], cost[2]);
    }
    const std::vector<double> cost10 = costs(kMarks[0]), cost200 = costs(kMaxDisplays);
    printf("growth from 10 to 200 displays (linear would be 20x): add %.1fx, delete last "
           "%.1fx, delete first %.1fx\n",
           cost200[0] / cost10[0], cost200[1] / cost10[1], cost200[2] / cost10[2]);
    return 0;
}
