// Pictures of a router display's user side, for the documentation: its
// preferences dialog, the drop-down palette of one of its colour buttons and
// its menu as they open, its tray icon at a few loads, enlarged, and its tray
// menu. The tray pictures are taken from a pretend shell, so the real tray
// never sees them.
#pragma once

#include "afx/afx.h"

// Writes router-preferences.png, colour-palette.png, router-menu.png,
// router-tray-icons.png and router-tray-menu.png into pszDir and prints their
// paths; FALSE when any could not be made. The display shows its last loads
// again only with the next update.
BOOL SaveRouterPictures(CWnd* pDisplay, const char* pszDir);
