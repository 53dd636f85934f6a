// Resource ids of Vantry.dll.
#pragma once

// Glyphs of the docked pane's caption strip: 8x8, the move buttons 16x8
// (column) or 8x16 (row).
#define IDI_PANE_CLOSE 5003
#define IDI_PANE_UNDOCK 5005
#define IDI_PANE_UP 5006
#define IDI_PANE_DOWN 5007
#define IDI_PANE_LEFT 5008
#define IDI_PANE_RIGHT 5009
#define IDI_PANE_OPTIONS 5010
#define IDI_PANE_LIST 5011
// A 16x16 picture of a display, white transparent, for the display list.
#define IDB_DISPLAY 5017

#define IDR_DISPLAY_MENU 5013
#define ID_DISPLAY_OPTIONS 5058
#define ID_DISPLAY_HISTORY 5059
#define ID_DISPLAY_DELETE 5070

// 8x8 one-bit glyphs, drawn as masks in a brush colour.
#define IDI_ABOVE 5014
#define IDI_BELOW 5015
#define IDI_VALUE 5019
#define IDI_DELTA 5020
#define IDI_SPEED 5021

// The history dialog.
#define IDD_HISTORY 5018
#define IDC_HISTORY_LIST 5038
#define IDC_DUMP_TO_FILE 5040
// "Can't create file"
#define IDS_CANT_CREATE_FILE 5071
