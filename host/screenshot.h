// Pictures as PNG files: the whole screen, a window, or anything drawn.
#pragma once

#include <windows.h>

#include <functional>

class CDC;

// Draws a cx by cy picture with draw, into a memory context that holds a
// 24-bit bitmap, and saves it; FALSE when the picture cannot be made, draw
// returns FALSE or the file cannot be written.
BOOL SavePicture(const char* pszPath, int cx, int cy, const std::function<BOOL(CDC&)>& draw);
BOOL SaveScreenshot(const char* pszPath);
// The window as it shows on the screen, painted anew first, frame and all.
BOOL SaveWindowPicture(HWND hWnd, const char* pszPath);
// Prints "picture: PATH" when bSaved, else reports the failure on stderr;
// returns bSaved.
BOOL ReportPicture(BOOL bSaved, const char* pszPath);
