#pragma once

#include <windows.h>

// Numbers of the registered messages, exported by name for hosts.
extern "C" {
extern UINT KXWM_SET_VALUES;
extern UINT KXWM_SET_COLORS;
extern UINT KXWM_SET_THROTTLES;
}
