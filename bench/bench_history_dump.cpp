// Dumping a history of a million samples beside writing the same bytes,
// line by line, with fwrite.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "vantry/options/history_rows.h"

namespace {

const int kSamples = 1000000;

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

std::string ReadAll(const char* pszPath) {
    std::string strBytes;
    if (FILE* f = fopen(pszPath, "rb")) {
        char buf[65536];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0)
            strBytes.append(buf, n);
        fclose(f);
    }
    return strBytes;
}

} // namespace

int main() {
    // A byte counter read once a second for a million seconds.
    SampleSeries series;
    double dValue = 0;
    for (int i = 0; i < kSamples; ++i) {
        double dDelta = (double)((int64_t)i * 7919 % 100000);
        dValue += dDelta;
        series.push_back(Sample{dValue, dDelta, dDelta, 1000000000 + i});
    }
    CHistoryRows rows;
    rows.Take(series, 0);
    CString headers[HISTORY_COLUMNS];
    for (int i = 0; i < HISTORY_COLUMNS; ++i)
        headers[i] = HistoryHeader(i, "bytes");
    const char* pszDump = "/tmp/bench_history_dump.txt";
    const char* pszBare = "/tmp/bench_history_fwrite.txt";

    bool bDumped = true;
    double dDump = BestSeconds([&] {
        CStdioFile file;
        bDumped = bDumped && DumpHistoryToFile(file, pszDump, "History for <bench>", headers, rows);
    });
    const std::string strBytes = ReadAll(pszDump);
    std::vector<std::pair<size_t, size_t>> lines;
    for (size_t nStart = 0, nEnd; nStart < strBytes.size(); nStart = nEnd + 1) {
        nEnd = strBytes.find('\n', nStart);
        lines.emplace_back(nStart, nEnd - nStart + 1);
    }
    double dBare = BestSeconds([&] {
        FILE* f = fopen(pszBare, "wb");
        for (const auto& line : lines)
            fwrite(strBytes.data() + line.first, 1, line.second, f);
        fclose(f);
    });
    remove(pszDump);
    remove(pszBare);
    std::printf("dump of %d rows (%zu bytes, %s): %.3f s; fwrite of the same lines: %.3f s; "
                "ratio %.2f (goal <= 3)\n",
                kSamples, strBytes.size(), bDumped ? "written" : "FAILED", dDump, dBare,
                dDump / dBare);
    return 0;
}
