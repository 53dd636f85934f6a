// Dumping a history of a million samples beside writing the same bytes,
// line by line, with fwrite.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/best_seconds.h"
#include "tests/file_bytes.h"
#include "vantry/options/history_rows.h"

namespace {

// With these numbers the dump writes a million data rows.
const int kSamples = 1000000;

} // namespace

int main() {
    // A byte counter read once a second for a million seconds.
    SampleSeries series;
    double dValue = 0;
    for (int i = 0; i < kSamples; ++i) {
        // The product is taken in 64 bits because i * 7919 passes the int range long before i
        // reaches a million. The remainder keeps each delta in 0..99999, so at i = 2 the delta is
        // 15838.
        double dDelta = (double)((int64_t)i * 7919 % 100000);
        dValue += dDelta;
        // The running total grows by each delta. The last field starts at 1000000000 and rises by
        // one per sample.
        series.push_back(Sample{dValue, dDelta, dDelta, 1000000000 + i});
    }
    CHistoryRows rows;
    // The rows are built before any timing, so the timed rounds measure only the dump.
    rows.Take(series, 0);
    CString headers[HISTORY_COLUMNS];
    for (int i = 0; i < HISTORY_COLUMNS; ++i)
        headers[i] = HistoryHeader(i, "bytes");
    const char* pszDump = "/tmp/bench_history_dump.txt";
    const char* pszBare = "/tmp/bench_history_fwrite.txt";

    bool bDumped = true;
    double dDump = BestSeconds([&] {
        CStdioFile file;
        // bDumped stays true only if every round wrote the file.
        bDumped = bDumped && DumpHistoryToFile(file, pszDump, "History for <bench>", headers, rows);
    });
    const std::string strBytes = FileBytes(pszDump);
    std::vector<std::pair<size_t, size_t>> lines;
    // Each pair is the offset and length of one line, with its '\n'. The baseline then writes the
    // dump's own bytes in the same line-sized pieces.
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
    // Both files are deleted only after every round.
    remove(pszDump);
    remove(pszBare);
    std::printf("dump of %d rows (%zu bytes, %s): %.3f s; fwrite of the same lines: %.3f s; "
                "ratio %.2f (goal <= 3)\n",
                kSamples, strBytes.size(), bDumped ? "written" : "FAILED", dDump, dBare,
                dDump / dBare);
    return 0;
}
