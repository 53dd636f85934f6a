// Classes of Vantry.dll that a host program, as a client of the class
// library, may use directly.
#pragma once

#if defined(_WIN32) && defined(VANTRY_BUILDING_DLL)
#define VANTRY_API __declspec(dllexport)
#elif defined(_WIN32)
#define VANTRY_API __declspec(dllimport)
#else
#define VANTRY_API
#endif
