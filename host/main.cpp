// Demo host: a live monitor of this machine, built on the libraries the way
// a monitoring program uses them.
//
//   vqhost [--seconds N] [--screenshot FILE] [--vertical] [--dock EDGE]
//          [--options SHEETS] [--tray] [--pictures DIR] [--settings FILE]
//          [--history] [--dump FILE]
//
// Without --seconds it runs until its window or its pane is closed.
#include "afx/afx.h"

#include <cstdio>

#include "host/host_options.h"
#include "host/monitor_frame.h"

static_assert(kMaxSeconds == USER_TIMER_MAXIMUM / 1000, "the end timer must be able to wait");

int main(int argc, char** argv) {
    HostOptions options;
    if (!ParseHostOptions(argc, argv, options)) {
        fprintf(stderr,
                "usage: vqhost [--seconds N] [--screenshot FILE] [--vertical] [--dock EDGE]\n"
                "              [--options SHEETS] [--tray] [--pictures DIR] [--settings FILE]\n"
                "              [--history] [--dump FILE]\n"
                "  --seconds N        end after N seconds (1 to %lu)\n"
                "  --screenshot FILE  save the screen as a PNG file at the end\n"
                "  --vertical         show the pane's graphs in a column\n"
                "  --dock EDGE        dock the pane to the left, top, right or bottom edge\n"
                "  --options SHEETS   open the options sheet of the pane, of its first graph\n"
                "                     display or of both: pane, display or both\n"
                "  --tray             hide the router display to the tray for two seconds\n"
                "  --pictures DIR     save pictures of the router display's preferences,\n"
                "                     menus and tray icons, of the pane's own windows,\n"
                "                     of the open options sheets' pages and, with\n"
                "                     --history, of the history window, in DIR\n"
                "  --settings FILE    keep the graphs' settings in FILE between runs\n"
                "  --history          open the first graph's history after ten seconds\n"
                "  --dump FILE        open it then and dump it into FILE\n",
                kMaxSeconds);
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
        if (frame.Create(hQuorlen, options))
            nResult = AfxRunMessageLoop();
    }
    FreeLibrary(hQuorlen);
    return nResult;
}
