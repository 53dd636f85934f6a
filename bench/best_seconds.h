// The timing of the native benchmarks that compare two ways of doing a job.
#pragma once

#include <chrono>

// The shortest of three runs, in seconds: the least disturbed by the rest
// of the machine.
template <class F> double BestSeconds(F run) {
    double dBest = 1e9;
    for (int nRound = 0; nRound < 3; ++nRound) {
        auto start = std::chrono::steady_clock::now();
        run();
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        if (elapsed.count() < dBest)
            dBest = elapsed.count();
    }
    return dBest;
}
