// Appending values to a graph's series beside appending the same 32-byte
// records, each with its own clock read, to a plain vector.
#include <cstdio>
#include <ctime>
#include <vector>

#include "bench/best_seconds.h"
#include "vantry/display/graph_model.h"

namespace {

const int kValues = 10000000;

class BenchGraph : public CGraphModel {
protected:
    void RequestRepaint() override {}
};

} // namespace

int main() {
    size_t nHeld = 0;
    double dSeries = BestSeconds([&] {
        BenchGraph graph;
        for (int i = 0; i < kValues; ++i)
            graph.AddValue(i & 1023);
        nHeld = graph.m_samples.BytesHeld();
    });
    double dVector = BestSeconds([] {
        std::vector<Sample> samples;
        for (int i = 0; i < kValues; ++i)
            samples.push_back(Sample{(double)(i & 1023), 0.0, 0.0, (int32_t)time(nullptr)});
        if (samples.size() != (size_t)kValues)
            std::puts("lost samples");
    });
    std::printf("sizeof(Sample) = %zu bytes; storage held after %d values: %.1f bytes/sample\n",
                sizeof(Sample), kValues, (double)nHeld / kValues);
    std::printf("AddValue x %d: %.3f s; vector baseline: %.3f s; ratio %.2f (goal <= 2)\n", kValues,
                dSeries, dVector, dSeries / dVector);
    return 0;
}
