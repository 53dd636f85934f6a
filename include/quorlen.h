// What a host needs to drive Quorlen's router display: the payload records of
// its three registered messages, their names, its private messages and the
// export that hands out the display's class record.
//
// A host creates a display like this:
//   const CRuntimeClass* pClass = nullptr;
//   GetRouterDisplayClass(&pClass);
//   CWnd* pDisplay = static_cast<CWnd*>(pClass->CreateObject());
//   pDisplay->CreateEx(0, lpszClass, "router name", WS_CHILD | WS_VISIBLE, rect, pParent, 0,
//                      &m_pDisplay);   // the display sets m_pDisplay to null when it dies
// and then sends the registered messages with records that it owns; the
// display reads them during the call only. It never deletes the display:
// destroying the window is enough.
#pragma once

#include <cstdint>

// Names to register with RegisterWindowMessage; the library registers the
// same names and exports the numbers in variables of the same names.
constexpr char KXWM_SET_VALUES_NAME[] = "KXWM_SET_VALUES";
constexpr char KXWM_SET_COLORS_NAME[] = "KXWM_SET_COLORS";
constexpr char KXWM_SET_THROTTLES_NAME[] = "KXWM_SET_THROTTLES";

// The display's own messages: the tray icon's callback, and a request to
// hide into the tray that a host may send.
constexpr unsigned int RDWM_TRAY_NOTIFY = 0x0400 + 100;
constexpr unsigned int RDWM_HIDE_TO_TRAY = 0x0400 + 101;

// LPARAM of KXWM_SET_VALUES: loads in percent, taken as they come.
struct RouterLoadValues {
    int32_t nCpuLoad;
    int32_t nMemLoad;
};

// LPARAM of KXWM_SET_COLORS: colours as 0x00BBGGRR.
struct RouterStateColors {
    uint32_t crNormal;
    uint32_t crYellow;
    uint32_t crRed;
    uint32_t crBackground;
};

// LPARAM of KXWM_SET_THROTTLES: thresholds in percent; a load reaching the
// red throttle is Red, else one reaching the yellow throttle is Yellow.
struct RouterThrottles {
    int32_t nCpuYellow;
    int32_t nCpuRed;
    int32_t nMemYellow;
    int32_t nMemRed;
};

static_assert(sizeof(RouterLoadValues) == 8, "shared with hosts: 8 bytes");
static_assert(sizeof(RouterStateColors) == 16, "shared with hosts: 16 bytes");
static_assert(sizeof(RouterThrottles) == 16, "shared with hosts: 16 bytes");

// The class records and message maps are exported as data under their C++
// names: _ZN14CRouterDisplay19classCRouterDisplayE,
// _ZN14CRouterDisplay10messageMapE, _ZN10CCoolMeter15classCCoolMeterE and
// _ZN10CCoolMeter10messageMapE.

#ifdef _WIN32
struct CRuntimeClass;

// Exported by name (C calling convention, undecorated). Stores the address of
// the router display's class record in *ppClass and returns ppClass (a null
// ppClass comes back as it is).
extern "C" const CRuntimeClass** GetRouterDisplayClass(const CRuntimeClass** ppClass);
typedef const CRuntimeClass** (*PFN_GET_ROUTER_DISPLAY_CLASS)(const CRuntimeClass** ppClass);
#endif
