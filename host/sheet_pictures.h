// Pictures of a property sheet for the documentation: the sheet window with
// each of its tabs selected in turn, as the user sees it.
#pragma once

#include "afx/afx.h"
#include "afx/property_sheet.h"

// Writes pszDir/pszName-TAB.png for each tab, TAB being the tab's text in
// lower case with hyphens between its words, and prints their paths; FALSE
// when any could not be made. The tab that was selected is selected again.
BOOL SaveSheetPictures(CPropertySheet* pSheet, const char* pszDir, const char* pszName);
