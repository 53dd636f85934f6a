// Combo boxes, as far as the pages use them: a page binds one to its control;
// the items come from the template's initialisation data and the selection
// from the exchange.
#pragma once

#include <windows.h>

#include "afx/wnd.h"

class AFX_API CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)

public:
    CComboBox();
};
