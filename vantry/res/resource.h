// Resource ids of Vantry.dll.
#pragma once

#define IDR_DISPLAY_MENU 5013
#define ID_DISPLAY_OPTIONS 5058
#define ID_DISPLAY_HISTORY 5059
#define ID_DISPLAY_DELETE 5070
