// Resource ids of Quorlen.dll.
#pragma once

// These are the display's two popup menus; its message map handles the ID_RD_ commands.
#define IDR_RD_CONTEXT_MENU 6000
#define IDR_RD_TRAY_MENU 6003
#define IDS_RD_CLOSE_PROMPT 8
#define ID_RD_PREFERENCES 32771
#define ID_RD_HIDE_TO_TRAY 32772
#define ID_RD_RESTORE 32773
#define ID_RD_CLOSE 32774
