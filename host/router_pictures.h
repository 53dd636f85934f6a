// Pictures of a router display's user side, for the documentation: its
// preferences dialog as it opens, and its tray icon at a few loads,
// enlarged. The tray icons are taken from a pretend shell, so the real tray
// never sees them.
#pragma once

#include "afx/afx.h"

// Writes DIR/preferences.png and DIR/tray-icons.png and prints their paths;
// FALSE when either could not be made. The display shows its last loads
// again only with the next update.
BOOL SaveRouterPictures(CWnd* pDisplay, const char* pszDir);
