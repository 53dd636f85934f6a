// Display and graph settings loaded from any bytes, as a host's archive
// hands them to a display. A load the archive cannot deliver whole changes
// nothing; what loads is usable by the graph (mode 0..2, X scale at least
// 1, finite ranges and alarm values) and comes back the same when stored
// and loaded again.
#include "fuzz/fuzz_support.h"

#include "vantry/display/display_settings.h"

#include <cmath>
#include <string>

namespace {

class FuzzGraph : public CGraphModel {
protected:
    void RequestRepaint() override {}
};

std::string Stored(const DisplaySettings& display, const CGraphModel& graph) {
    return StoredBytes([&](CArchive& ar) {
        StoreDisplaySettings(ar, display);
        StoreGraphSettings(ar, GetGraphSettings(graph));
    });
}

BOOL Load(const std::string& bytes, CGraphModel& graph, DisplaySettings& display) {
    CMemFile file(bytes.data(), (UINT)bytes.size());
    CArchive ar(&file, CArchive::load);
    BOOL bLoaded = LoadGraphDisplaySettings(ar, graph, display);
    FUZZ_CHECK(bLoaded == !ar.IsFailed());
    return bLoaded;
}

bool Usable(const CGraphModel& graph) {
    if (!IsDisplayMode(graph.m_nMode) || graph.m_nXScale < 1)
        return false;
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m)
        if (!std::isfinite(graph.m_dRangeLow[m]) || !std::isfinite(graph.m_dRangeHigh[m]) ||
            !std::isfinite(graph.m_dLowAlarm[m]) || !std::isfinite(graph.m_dHighAlarm[m]))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    FuzzGraph graph;
    graph.SetUnit("before");
    graph.SetMode(SPEED);
    DisplaySettings display = {{1, 2, 3, 4, 5, 6, 7}, "top", "bottom"};
    const std::string strBefore = Stored(display, graph);

    if (!Load(std::string((const char*)pData, nSize), graph, display)) {
        FUZZ_CHECK(Stored(display, graph) == strBefore);
        return 0;
    }
    FUZZ_CHECK(Usable(graph));
    const std::string strLoaded = Stored(display, graph);
    FuzzGraph again;
    DisplaySettings displayAgain;
    FUZZ_CHECK(Load(strLoaded, again, displayAgain));
    FUZZ_CHECK(Stored(displayAgain, again) == strLoaded);
    return 0;
}
