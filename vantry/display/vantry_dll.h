#pragma once

#include <windows.h>

// The pane's app-bar callback message, registered when the library loads.
extern const UINT g_nAppBarMessage;
