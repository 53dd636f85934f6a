// Sample time stamps as text.
#pragma once

#include <cstdint>

#include "afx/cstring.h"

// Local time as "%H:%M:%S %d %b %Y" of signed 32-bit seconds since 1970;
// empty when the C library cannot convert the time.
CString TimeText(int32_t nTime);
