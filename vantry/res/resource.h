// Resource ids of Vantry.dll.
#pragma once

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
