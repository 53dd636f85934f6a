// Pictures of a pane's own windows, for the documentation: the first-run
// notice, the window menu and a display's menu, the pane docked with its
// caption strip, its display list and the menu of the strip's Options
// button.
#pragma once

#include "afx/afx.h"

class CVantryWnd;

// Writes first-run-notice.png, pane-window-menu.png, display-menu.png,
// pane-docked.png, display-list.png and pane-menu.png into pszDir and prints
// their paths; FALSE when any could not be made. The pane floats for the
// first three and docks to the top for the others, without saving either,
// and is back where it was afterwards; the notice and the list are closed
// again.
BOOL SavePanePictures(CVantryWnd* pPane, const char* pszDir);
