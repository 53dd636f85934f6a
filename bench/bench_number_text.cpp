// ParseNumber and FormatNumber beside the plain C calls on the same inputs,
// so the cost of the portable grammar and of CString reads as a ratio.
#include <cstdio>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "common/number_text.h"

namespace {

// The inputs mix plain numbers, leading spaces, signs and exponents with text that is not a whole
// number ("abc", "1e", "-0.5x"). This covers both kinds of input. atof gets the same strings, so
// the pair compares like with like.
const char* const kTexts[] = {"12.5", "  -3e2", "0.000123456", "987654321.125",    "abc",
                              "1e",   "42",     "-0.5x",       "3.14159265358979", "  +7.25E-3"};
// The values span signs, zero and magnitudes from 1e-4 to 1e6, so the formatted lengths differ.
const double kValues[] = {0.0, 12.6, -3.14159, 1e6, 123456.789, -0.000123, 42.0, 99.995};

void BM_ParseNumber(benchmark::State& state) {
    for (auto _ : state)
        for (const char* text : kTexts) {
            double d;
            ParseNumber(text, d);
            // DoNotOptimize keeps the result observable, so the parse cannot be removed as dead
            // code.
            benchmark::DoNotOptimize(d);
        }
    // Counting each text as one item makes the reported rate per parse, not per pass over the ten
    // texts.
    state.SetItemsProcessed(state.iterations() * (int64_t)(sizeof(kTexts) / sizeof(kTexts[0])));
}
BENCHMARK(BM_ParseNumber);

void BM_ParseNumber_BaselineAtof(benchmark::State& state) {
    for (auto _ : state)
        for (const char* text : kTexts) {
            double d = atof(text);
            benchmark::DoNotOptimize(d);
        }
    state.SetItemsProcessed(state.iterations() * (int64_t)(sizeof(kTexts) / sizeof(kTexts[0])));
}
BENCHMARK(BM_ParseNumber_BaselineAtof);

void BM_FormatNumber(benchmark::State& state) {
    const int nDecimals = (int)state.range(0);
    // One CString is reused for every call, so a round measures formatting into an existing
    // string.
    CString s;
    for (auto _ : state)
        for (double v : kValues) {
            FormatNumber(v, nDecimals, s);
            benchmark::DoNotOptimize((const char*)s);
        }
    state.SetItemsProcessed(state.iterations() * (int64_t)(sizeof(kValues) / sizeof(kValues[0])));
}
// Each Arg becomes state.range(0), the number of decimals. The baseline gets the same three, so
// each pair of results matches.
BENCHMARK(BM_FormatNumber)->Arg(0)->Arg(2)->Arg(6);

void BM_FormatNumber_BaselineSnprintf(benchmark::State& state) {
    const int nDecimals = (int)state.range(0);
    char buf[64];
    for (auto _ : state)
        for (double v : kValues) {
            // "%.*f" takes its precision from nDecimals, the same count FormatNumber gets.
            snprintf(buf, sizeof(buf), "%.*f", nDecimals, v);
            benchmark::DoNotOptimize(buf);
        }
    state.SetItemsProcessed(state.iterations() * (int64_t)(sizeof(kValues) / sizeof(kValues[0])));
}
BENCHMARK(BM_FormatNumber_BaselineSnprintf)->Arg(0)->Arg(2)->Arg(6);

} // namespace
