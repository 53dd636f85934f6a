// An owner's one modeless window of a kind, such as a display's history or
// its options sheet.
#pragma once

#include "afx/wnd.h"

// Activates the open window, or makes a new object with make() and creates
// its window with create; rpWnd remembers the object until its window is
// gone.
template <class TWnd, class Make>
void OpenModelessOf(TWnd*& rpWnd, Make make, BOOL (TWnd::*create)()) {
    if (rpWnd) {
        ::SetActiveWindow(rpWnd->m_hWnd);
        return;
    }
    rpWnd = make();
    rpWnd->SetBackReference(&rpWnd);
    // A window that came and went has deleted its object and cleared the
    // pointer; one that never came leaves the object to us.
    if (!(rpWnd->*create)()) {
        delete rpWnd;
        rpWnd = nullptr;
        return;
    }
    rpWnd->ShowWindow(SW_SHOW);
}

// Destroys the owner's open window of a kind, if any; the window clears the
// owner's pointer as it goes.
template <class TWnd> void CloseModeless(TWnd* pWnd) {
    if (pWnd)
        pWnd->DestroyWindow();
}
