// Edit controls, as far as the pages use them: a page binds one to its
// control and enables or disables it.
#pragma once

#include <windows.h>

#include "afx/wnd.h"

class AFX_API CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)

public:
    CEdit();
};
