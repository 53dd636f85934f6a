// The whole screen as a PNG file.
#pragma once

#include <windows.h>

// FALSE when the screen cannot be read or the file cannot be written.
BOOL SaveScreenshot(const char* pszPath);
