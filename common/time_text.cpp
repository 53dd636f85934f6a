#include "common/time_text.h"

#include <ctime>

CString TimeText(int32_t nTime) {
    time_t t = (time_t)nTime;
    struct tm tmLocal;
    // The reentrant forms: windows may be painted from more than one thread.
#ifdef _WIN32
    if (localtime_s(&tmLocal, &t) != 0)
        return CString();
#else
    if (!localtime_r(&t, &tmLocal))
        return CString();
#endif
    char sz[64];
    size_t n = strftime(sz, sizeof(sz), "%H:%M:%S %d %b %Y", &tmLocal);
    return CString(sz, (int)n);
}
