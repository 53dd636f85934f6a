// The pane's geometry: where its displays, caption strip and window go, and
// which part of a long display list is shown. No window is touched here.
#pragma once

#include "afx/cstring.h"

#include "afx/wintypes.h"

enum PaneOrientation { HORIZONTAL = 0, VERTICAL = 1 };
// A stored position that is no orientation stands for the default column.
PaneOrientation OrientationOf(int nPosition);

// The system sizes a layout depends on.
struct PaneMetrics {
    int cxEdge;
    int cyEdge;
    int cyCaption; // 0 when the window has no caption
    int cxScreen;
    int cyScreen;
};

// Lays the shown displays out one after the other, from the start position
// of the pane's state, and totals what they cover.
class CPaneFlow {
public:
    CPaneFlow(PaneOrientation orientation, BOOL bDocked, const PaneMetrics& metrics);

    // The client rectangle of the next display of this size.
    RECT Place(const SIZE& sizeDisplay);
    SIZE GetContentSize() const { return m_sizeContent; }
    // Width and height of the pane window around the content.
    SIZE GetWindowSize() const;

private:
    PaneOrientation m_orientation;
    BOOL m_bDocked;
    PaneMetrics m_metrics;
    POINT m_ptNext;
    SIZE m_sizeContent = {0, 0};
};

// The window rectangle of a floating pane: it keeps its top-left corner.
RECT FloatingRect(const POINT& ptTopLeft, const SIZE& sizeWindow);

// The caption strip of a docked pane and its six buttons, client coordinates.
struct PaneStrip {
    RECT rcStrip;
    RECT rcClose;
    RECT rcUndock;
    RECT rcOptions;
    RECT rcDisplayList;
    RECT rcUp;
    RECT rcDown;
};
PaneStrip LayOutStrip(PaneOrientation orientation, const SIZE& sizeWindow, int cxEdge, int cyEdge);

// The screen edges a pane docks to, numbered as the shell numbers them.
enum PaneEdge { EDGE_LEFT = 0, EDGE_TOP = 1, EDGE_RIGHT = 2, EDGE_BOTTOM = 3 };
BOOL IsDockEdge(int nEdge);
// Displays run along the edge: a column at the sides, a row at the top and
// the bottom (and for anything that is no edge).
PaneOrientation DockedOrientation(int nEdge);

// Where the auto-hide slide stands: hidden, or sliding at clock / duration.
struct PaneSlide {
    BOOL bHidden;
    BOOL bSliding;
    int nClock;
    int nDuration;
};
// Milliseconds between two steps of the slide.
const int kSlideStep = 40;
// One step of a running slide; at the end of its duration the slide stops
// and the pane is hidden. TRUE when it has ended.
BOOL AdvanceSlide(PaneSlide& slide);
// The window rectangle of a pane docked to nEdge: the whole screen along the
// edge, moved off it while hidden or sliding.
RECT DockedRect(int nEdge, const SIZE& sizeWindow, const PaneMetrics& metrics,
                const PaneSlide& slide);

// The first visible index a layout keeps: one back when it ran past the end.
int PullBackFirstVisible(int nFirstVisible, int nCount);
// The move buttons: FALSE when the index cannot move that way.
BOOL ScrollUpIndex(int& nFirstVisible);
BOOL ScrollDownIndex(int& nFirstVisible, int nCount);
// The first visible index that shows display nIndex of nCount when nPerPage
// displays fit; unchanged when it is shown already or not one fits.
int ScrollIntoViewIndex(int nFirstVisible, int nIndex, int nCount, int nPerPage);
// Whether the content from the first visible display on fills the client
// area along the orientation, so that scrolling down shows more.
BOOL CanScrollDown(PaneOrientation orientation, const SIZE& sizeContent, const SIZE& sizeClient);

// A display's line in the display list: "top; bottom", or "Unnamed".
CString DisplayListText(const char* pszTopName, const char* pszBottomName);
