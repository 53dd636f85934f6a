#include "quorlen/router_layout.h"

#include <climits>
#include <cstdint>

namespace {

const int kColumnWidth = 25;
const int kCaptionHeight = 11;
const int kValueHeight = 12;

// Sizes come from window messages; sums at the ends of the int range must
// not overflow.
LONG Clamped(int64_t n) {
    return n < INT32_MIN ? INT32_MIN : n > INT32_MAX ? INT32_MAX : (LONG)n;
}

RECT Rect(int64_t l, int64_t t, int64_t r, int64_t b) {
    return RECT{Clamped(l), Clamped(t), Clamped(r), Clamped(b)};
}

void LayOutColumn(int64_t x, int64_t cy, RECT& rcCaption, RECT& rcMeter, RECT& rcValue) {
    rcCaption = Rect(x, 0, x + kColumnWidth, kCaptionHeight);
    rcMeter = Rect(x, kCaptionHeight, x + kColumnWidth, cy - kValueHeight);
    rcValue = Rect(x, cy - kValueHeight, x + kColumnWidth, cy);
}

} // namespace

RouterLayout ComputeRouterLayout(int cx, int cy) {
    // C++ division truncates toward zero, as the layout wants.
    int64_t w = ((int64_t)cx - 2 * kColumnWidth) / 3;
    RouterLayout layout;
    LayOutColumn(w, cy, layout.rcCpuCaption, layout.rcCpuMeter, layout.rcCpuValue);
    LayOutColumn(2 * w + kColumnWidth + 1, cy, layout.rcMemCaption, layout.rcMemMeter,
                 layout.rcMemValue);
    return layout;
}
