/*
 * Maps a load to Normal, Yellow or Red by two throttles, and maps each state to one of three
 * colours, with the normal colour as the fallback.
 */
#include "quorlen/router_state.h"

LoadState StateOfLoad(int nLoad, int nYellow, int nRed) {
    if (nLoad >= nRed)
        return LoadState::Red;
    if (nLoad >= nYellow)
        return LoadState::Yellow;
    return LoadState::Normal;
}

COLORREF StateColors::ColorOf(LoadState state) const {
    switch (state) {
    case LoadState::Red:
        return crRed;
    case LoadState::Yellow:
        return crYellow;
    case LoadState::Normal:
        break;
    }
    return crNormal;
}
