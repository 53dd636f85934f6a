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

// The pane menu: a Docking submenu, the options and Close.
#define IDR_PANE_MENU 5012
#define ID_PANE_CLOSE 5051
#define ID_PANE_DOCK_LEFT 5052
#define ID_PANE_DOCK_RIGHT 5053
#define ID_PANE_DOCK_TOP 5054
#define ID_PANE_DOCK_BOTTOM 5055
#define ID_PANE_UNDOCK 5056
#define ID_PANE_OPTIONS 5057

// The first-run notice and its 32x32 picture.
#define IDD_FIRST_RUN 5060
#define IDI_FIRST_RUN 5061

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

// Options sheet: tab captions of a graph display's sheet.
#define IDS_OPTIONS_COLORS 5044
#define IDS_OPTIONS_SCALING 5045

// Options pages: Autohide, Display size, colours.
#define IDD_OPTIONS_AUTOHIDE 5046
#define IDD_OPTIONS_DISPLAYS 5047
#define IDD_OPTIONS_COLORS 5048

#define IDC_AUTOHIDE_ENABLED 5001
#define IDC_AUTOHIDE_TIMEOUT 5004
#define IDC_AUTOHIDE_TIMEOUT_TEXT 5008

#define IDC_DISPLAY_WIDTH 5005
#define IDC_DISPLAY_HEIGHT 5006
#define IDC_DISPLAY_PREVIEW_AREA 5007
#define IDC_DISPLAY_WIDTH_LABEL 5009
#define IDC_DISPLAY_HEIGHT_LABEL 5010
#define IDC_DISPLAY_SIZE_TEXT 5011

#define IDC_COLOR_BACKGROUND 5012
#define IDC_COLOR_LABEL 5013
#define IDC_COLOR_AXIS 5014
#define IDC_COLOR_LABEL_BK 5015
#define IDC_COLOR_GRAPH 5016
#define IDC_COLOR_HIGHLIGHT 5017
#define IDC_COLOR_HIGHLIGHT_BK 5018
#define IDC_COLOR_RESET 5080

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

// The history dialog.
#define IDD_HISTORY 5018
#define IDC_HISTORY_LIST 5038
#define IDC_DUMP_TO_FILE 5040
// "Can't create file"
#define IDS_CANT_CREATE_FILE 5071

// The display list of a pane.
#define IDD_DISPLAY_LIST 5016
#define IDC_DISPLAY_LIST 5036
