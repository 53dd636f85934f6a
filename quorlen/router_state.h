// The state a load falls into, decided by two throttles.
#pragma once

#include "afx/wintypes.h"

enum class LoadState { Normal, Yellow, Red };

// Red is tested first, so a red throttle at or below the yellow one makes
// Yellow unreachable; a load equal to a throttle reaches it.
LoadState StateOfLoad(int nLoad, int nYellow, int nRed);

struct StateColors {
    COLORREF crNormal;
    COLORREF crYellow;
    COLORREF crRed;

    COLORREF ColorOf(LoadState state) const;
};
