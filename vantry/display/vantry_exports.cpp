// The library's front door: a host creates panes and displays here, then
// drives them with window messages.
#include "afx/afx.h"
#include <vantry.h>

#include "vantry/pane/vantry_wnd.h"
#include "vantry/display/display_wnd.h"
#include "vantry/display/graph_display_wnd.h"

namespace {

// The pane behind a host's pointer, or null when it is none.
CVantryWnd* AsPane(CWnd* pWnd) {
    return pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CVantryWnd)) ? static_cast<CVantryWnd*>(pWnd)
                                                             : nullptr;
}

// Creates a TDisplay as a visible child of the pane with an empty rectangle, then registers it
// with the pane. Returns null when pWnd is not a pane or when the window cannot be created.
template <class TDisplay> CWnd* CreateOnPane(CWnd* pWnd, LPCSTR lpszWindowName) {
    CVantryWnd* pPane = AsPane(pWnd);
    if (!pPane)
        return nullptr;
    TDisplay* pDisplay = new TDisplay(pPane);
    if (!pDisplay->CreateEx(WS_EX_CLIENTEDGE, DisplayWindowClass(), lpszWindowName,
                            WS_CHILD | WS_VISIBLE, CRect(), pPane, 0)) {
        // The display was never added to the pane, so deleting the object here leaves the pane
        // untouched.
        delete pDisplay;
        return nullptr;
    }
    // The display is added only after its window exists, so the pane is never given a display
    // without a window.
    pPane->AddDisplay(pDisplay);
    return pDisplay;
}

} // namespace

extern "C" CWnd* CreateVantry(const char* pszName) {
    CVantryWnd* pPane = new CVantryWnd(pszName);
    // The pane is a zero-sized topmost tool window at 100,100, owned by the desktop window;
    // without WS_VISIBLE it starts hidden.
    if (!pPane->CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, DisplayWindowClass(), "Vantry",
                         WS_CAPTION | WS_SYSMENU, 100, 100, 0, 0, ::GetDesktopWindow(), nullptr)) {
        delete pPane;
        return nullptr;
    }
    return pPane;
}

extern "C" CWnd* CreateDisplay(CWnd* pPane) {
    return CreateOnPane<CDisplayWnd>(pPane, "Display");
}

extern "C" CWnd* CreateGraphDisplay(CWnd* pPane) {
    return CreateOnPane<CGraphDisplayWnd>(pPane, "Graph display");
}

extern "C" int32_t DeleteGraphDisplay(CWnd* pWnd, CWnd* pDisplay) {
    CVantryWnd* pPane = AsPane(pWnd);
    if (!pPane)
        return 0;
    const int nIndex = pPane->FindDisplay(pDisplay);
    // Returns 1 only when the display belongs to this pane and the pane removed it. An unknown
    // pane or display gives 0.
    return nIndex >= 0 && pPane->RemoveDisplay(pPane->GetDisplay(nIndex)) ? 1 : 0;
}
