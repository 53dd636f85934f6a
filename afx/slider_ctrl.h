// Trackbars, as far as the pages set them up: the exchange moves the
// position. A trackbar keeps its position inside its range by itself.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "afx/wnd.h"

class AFX_API CSliderCtrl : public CWnd {
    DECLARE_DYNAMIC(CSliderCtrl)

public:
    CSliderCtrl();

    // Either end may lie outside 16 bits; the thumb moves to where the
    // position stands in the new range.
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    int GetPos() const;
};
