// The pane's options record loaded from any stored values, through to the
// layout the pane makes of it. What loads is what the store held, byte for
// byte whatever its type, or the default where nothing of four bytes or less
// is stored, held to the pane's limits where it has them; it saves and loads
// back the same; and displays of the loaded size lie in a window of a size
// the screen can show, docked with a sliver left on the screen.
//
// Input: whether the key exists; for each value a length (0: missing, up to
// 8 bytes) and its bytes; then a display count, the system metrics and the
// state of the auto-hide slide.
#include "fuzz/fuzz_support.h"

#include "vantry/pane/pane_layout.h"
#include "vantry/pane/pane_options.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// One key of values, as the registry keeps them for the pane.
class KeyStore : public CSettingsStore {
public:
    bool bKeyExists = false;
    std::map<std::string, std::vector<uint8_t>> values;

    bool OpenKey(const char*) override { return bKeyExists; }
    bool CreateKey(const char*) override { return bKeyExists = true; }
    bool QueryValue(const char* pszName, void* pBuffer, uint32_t cbBuffer) override {
        const auto it = values.find(pszName);
        if (it == values.end() || it->second.size() > cbBuffer)
            return false;
        std::copy(it->second.begin(), it->second.end(), static_cast<uint8_t*>(pBuffer));
        return true;
    }
    void SetDwordValue(const char* pszName, uint32_t nValue) override {
        values[pszName] = {(uint8_t)nValue, (uint8_t)(nValue >> 8), (uint8_t)(nValue >> 16),
                           (uint8_t)(nValue >> 24)};
    }
    void CloseKey() override {}
};

// What the record promises for each value: its field, default and limits.
struct Expected {
    const char* pszName;
    int32_t CPaneOptions::*pField;
    int nIndex; // of the per-mode flags, else 0
    int32_t nDefault;
    int32_t nMin;
    int32_t nMax;
};

const int32_t kAny = INT32_MIN;
const int32_t kAll = INT32_MAX;

struct Flag {
    const char* pszName;
    int32_t (CPaneOptions::*pFlags)[3];
    int nMode;
};

const Expected kValues[] = {
    {"X Scale", &CPaneOptions::m_nXScale, 0, 2, kAny, kAll},
    {"Position", &CPaneOptions::m_nPosition, 0, 1, kAny, kAll},
    {"Docked", &CPaneOptions::m_bDocked, 0, 0, kAny, kAll},
    {"Dock side", &CPaneOptions::m_nDockSide, 0, -1, kAny, kAll},
    {"Display size X", &CPaneOptions::m_cxDisplay, 0, 200, kMinDisplayWidth, kMaxDisplayWidth},
    {"Display size Y", &CPaneOptions::m_cyDisplay, 0, 100, kMinDisplayHeight, kMaxDisplayHeight},
    {"Auto-hide enabled", &CPaneOptions::m_bAutoHide, 0, 1, kAny, kAll},
    {"Auto-hide timeout", &CPaneOptions::m_nAutoHideTimeout, 0, 3000, kMinAutoHideTimeout,
     kMaxAutoHideTimeout},
    {"First time", &CPaneOptions::m_bFirstTime, 0, 1, kAny, kAll},
};

const Flag kFlags[] = {
    {"Keep lowest mark (value)", &CPaneOptions::m_bKeepLowest, 0},
    {"Keep highest mark (value)", &CPaneOptions::m_bKeepHighest, 0},
    {"Keep lowest mark (delta)", &CPaneOptions::m_bKeepLowest, 1},
    {"Keep highest mark (delta)", &CPaneOptions::m_bKeepHighest, 1},
    {"Keep lowest mark (speed)", &CPaneOptions::m_bKeepLowest, 2},
    {"Keep highest mark (speed)", &CPaneOptions::m_bKeepHighest, 2},
};

void StoreValue(KeyStore& store, FuzzInput& in, const char* pszName) {
    const int nLength = in.Between(0, 8);
    if (nLength == 0)
        return;
    std::vector<uint8_t>& bytes = store.values[pszName];
    for (int i = 0; i < nLength; ++i)
        bytes.push_back(in.Byte());
}

// The number a stored value loads as, before any limits: the little-endian
// bytes of a value of four bytes or less, else the default.
int32_t StoredNumber(const KeyStore& store, const char* pszName, int32_t nDefault) {
    const auto it = store.values.find(pszName);
    if (!store.bKeyExists || it == store.values.end() || it->second.size() > 4)
        return nDefault;
    uint32_t n = 0;
    for (size_t i = 0; i < it->second.size(); ++i)
        n |= (uint32_t)it->second[i] << (8 * i);
    return (int32_t)n;
}

void CheckLoaded(const CPaneOptions& options, const KeyStore& store) {
    for (const Expected& e : kValues)
        FUZZ_CHECK(options.*e.pField ==
                   std::clamp(StoredNumber(store, e.pszName, e.nDefault), e.nMin, e.nMax));
    for (const Flag& f : kFlags)
        FUZZ_CHECK((options.*f.pFlags)[f.nMode] == StoredNumber(store, f.pszName, 0));
}

void CheckSameRecord(const CPaneOptions& a, const CPaneOptions& b) {
    for (const Expected& e : kValues)
        FUZZ_CHECK(a.*e.pField == b.*e.pField);
    for (const Flag& f : kFlags)
        FUZZ_CHECK((a.*f.pFlags)[f.nMode] == (b.*f.pFlags)[f.nMode]);
}

bool WellFormed(const RECT& rc) {
    return rc.left <= rc.right && rc.top <= rc.bottom;
}

bool Inside(const RECT& rc, const SIZE& size) {
    return WellFormed(rc) && rc.left >= 0 && rc.top >= 0 && rc.right <= size.cx &&
           rc.bottom <= size.cy;
}

// Displays lie across the flow inside the window always, and along it while
// floating (docked, the bar scrolls what does not fit).
void CheckDisplays(const RECT* pDisplays, int nCount, const SIZE& sizeDisplay,
                   PaneOrientation orientation, BOOL bDocked, const SIZE& sizeWindow) {
    for (int i = 0; i < nCount; ++i) {
        const RECT& rc = pDisplays[i];
        FUZZ_CHECK(WellFormed(rc));
        if (orientation == HORIZONTAL) {
            FUZZ_CHECK(rc.right - rc.left == sizeDisplay.cx);
            FUZZ_CHECK(rc.top >= 0 && rc.bottom <= sizeWindow.cy);
            FUZZ_CHECK(bDocked || rc.right <= sizeWindow.cx);
        } else {
            FUZZ_CHECK(rc.bottom - rc.top == sizeDisplay.cy);
            FUZZ_CHECK(rc.left >= 0 && rc.right <= sizeWindow.cx);
            FUZZ_CHECK(bDocked || rc.bottom <= sizeWindow.cy);
        }
    }
}

void CheckDockedBar(int nEdge, const SIZE& sizeWindow, const PaneMetrics& metrics,
                    const PaneSlide& slide) {
    const RECT rc = DockedRect(nEdge, sizeWindow, metrics, slide);
    FUZZ_CHECK(WellFormed(rc));
    // Some of the bar stays on the screen for the mouse to bring it back.
    FUZZ_CHECK(rc.left < metrics.cxScreen && rc.right > 0);
    FUZZ_CHECK(rc.top < metrics.cyScreen && rc.bottom > 0);
    const PaneStrip strip =
        LayOutStrip(DockedOrientation(nEdge), sizeWindow, metrics.cxEdge, metrics.cyEdge);
    for (const RECT& rcButton : {strip.rcStrip, strip.rcClose, strip.rcUndock, strip.rcOptions,
                                 strip.rcDisplayList, strip.rcUp, strip.rcDown})
        FUZZ_CHECK(Inside(rcButton, sizeWindow));
}

void CheckLayout(const CPaneOptions& options, FuzzInput& in) {
    const int nCount = in.Between(1, 64);
    const int cxEdge = in.Between(1, 4);
    const int cyEdge = in.Between(1, 4);
    const BOOL bDocked = options.m_bDocked && IsDockEdge(options.m_nDockSide);
    const PaneMetrics metrics = {cxEdge, cyEdge, bDocked ? 0 : in.Between(0, 40),
                                 in.Between(640, 4096), in.Between(480, 4096)};
    PaneSlide slide = {in.Byte() & 1, FALSE, 0, in.Between(0, 2000)};
    slide.bSliding = !slide.bHidden && (in.Byte() & 1);
    slide.nClock = in.Between(0, slide.nDuration);

    const PaneOrientation orientation =
        bDocked ? DockedOrientation(options.m_nDockSide) : OrientationOf(options.m_nPosition);
    const SIZE sizeDisplay = {options.m_cxDisplay, options.m_cyDisplay};
    CPaneFlow flow(orientation, bDocked, metrics);
    std::vector<RECT> displays;
    for (int i = 0; i < nCount; ++i)
        displays.push_back(flow.Place(sizeDisplay));
    const SIZE sizeWindow = flow.GetWindowSize();
    CheckDisplays(displays.data(), nCount, sizeDisplay, orientation, bDocked, sizeWindow);
    // Across the flow the window is never larger than one display and its
    // frame, so that a docked bar leaves most of the screen to the desktop:
    // at most four edges of the largest metric, the caption and the strip.
    const int nFrame = 4 * 4 + 40 + 12;
    const int nAcross = orientation == HORIZONTAL ? sizeWindow.cy : sizeWindow.cx;
    FUZZ_CHECK(nAcross <= nFrame + std::max(kMaxDisplayWidth, kMaxDisplayHeight));
    if (bDocked)
        CheckDockedBar(options.m_nDockSide, sizeWindow, metrics, slide);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    FuzzInput in(pData, nSize);
    KeyStore store;
    store.bKeyExists = in.Byte() & 1;
    for (const Expected& e : kValues)
        StoreValue(store, in, e.pszName);
    for (const Flag& f : kFlags)
        StoreValue(store, in, f.pszName);

    CPaneOptions options("Fuzz", store);
    CheckLoaded(options, store);

    // A save writes every value as four bytes, which load as they were.
    options.Exchange(true);
    FUZZ_CHECK(store.bKeyExists && store.values.size() == 15);
    for (const auto& value : store.values)
        FUZZ_CHECK(value.second.size() == 4);
    CheckSameRecord(CPaneOptions("Fuzz", store), options);

    CheckLayout(options, in);
    return 0;
}
