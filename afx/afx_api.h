// Export/import marker of the class library's public classes and functions.
// afx.dll exports them; the libraries and hosts import them. Native builds
// link the platform-free part statically and need no marker.
#pragma once

#if defined(_WIN32) && defined(AFX_BUILDING_DLL)
#define AFX_API __declspec(dllexport)
#elif defined(_WIN32)
#define AFX_API __declspec(dllimport)
#else
#define AFX_API
#endif
