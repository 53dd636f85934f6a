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

// Options pages: scaling and alarm marks.
#define IDD_OPTIONS_SCALING 5049
#define IDD_OPTIONS_ALARMS 5050

#define IDC_SCALING_AUTO 5022
#define IDC_SCALING_MANUAL 5023
#define IDC_KEEP_LOWEST 5024
#define IDC_KEEP_HIGHEST 5025
#define IDC_LOWEST_MARK 5026
#define IDC_HIGHEST_MARK 5027
#define IDC_XSCALE 5028
#define IDC_XSCALE_MIN_TEXT 5029
#define IDC_XSCALE_MAX_TEXT 5030
#define IDC_XSCALE_TEXT 5031
#define IDC_SCALING_MODE 5042

#define IDC_HIGH_ALARM_ON 5032
#define IDC_HIGH_ALARM 5033
#define IDC_LOW_ALARM_ON 5034
#define IDC_LOW_ALARM 5035
#define IDC_ALARM_MODE 5043
