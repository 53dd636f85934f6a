// Demo host: a live monitor of this machine, built on the libraries the way
// a monitoring program uses them.
//
//   vqhost [--seconds N]
//
// Without --seconds it runs until its window is closed.
#include <afx/afx.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "monitor_frame.h"

namespace {

// Longest run a window timer can wait for, in seconds.
const unsigned long kMaxSeconds = USER_TIMER_MAXIMUM / 1000;

// FALSE for anything but no option or "--seconds N" with N from 1 to kMaxSeconds.
BOOL ParseArguments(int argc, char** argv, UINT& nSeconds) {
    nSeconds = 0;
    if (argc == 1)
        return TRUE;
    if (argc != 3 || strcmp(argv[1], "--seconds") != 0)
        return FALSE;
    char* pEnd = nullptr;
    unsigned long n = strtoul(argv[2], &pEnd, 10);
    if (*argv[2] < '0' || *argv[2] > '9' || *pEnd != '\0' || n == 0 || n > kMaxSeconds)
        return FALSE;
    nSeconds = (UINT)n;
    return TRUE;
}

} // namespace

int main(int argc, char** argv) {
    UINT nSeconds;
    if (!ParseArguments(argc, argv, nSeconds)) {
        fprintf(stderr, "usage: vqhost [--seconds N]   (N from 1 to %lu)\n", kMaxSeconds);
        return 2;
    }
    HMODULE hQuorlen = LoadLibraryA("Quorlen.dll");
    if (!hQuorlen) {
        fprintf(stderr, "cannot load Quorlen.dll\n");
        return 1;
    }
    int nResult = 1;
    {
        CMonitorFrame frame;
        if (frame.Create(hQuorlen, nSeconds))
            nResult = AfxRunMessageLoop();
        else
            fprintf(stderr, "cannot create the router display\n");
    }
    FreeLibrary(hQuorlen);
    return nResult;
}
