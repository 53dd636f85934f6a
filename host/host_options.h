// The demo host's command line:
//   vqhost [--seconds N] [--screenshot FILE] [--vertical] [--dock EDGE]
//          [--settings FILE] [--history]
// in any order, each option at most once.
#pragma once

// Longest run, in seconds, that one window timer can wait for.
const unsigned long kMaxSeconds = 0x7FFFFFFF / 1000;

struct HostOptions {
    // Ends the run after that long; 0 runs until the windows are closed.
    unsigned long nSeconds = 0;
    // The screen goes into this PNG file just before the end; null: none.
    const char* pszScreenshot = nullptr;
    // The pane shows its displays in a column.
    bool bVertical = false;
    // The screen edge the pane docks to (0 left, 1 top, 2 right, 3 bottom);
    // -1 keeps it floating.
    int nDockEdge = -1;
    // The graphs' settings are loaded from this file at the start, when it
    // exists, and stored into it at the end; null: none.
    const char* pszSettings = nullptr;
    // The first graph's history window opens after ten seconds.
    bool bHistory = false;
};

// false for anything but the options above, N from 1 to kMaxSeconds, each
// FILE one that does not look like an option and an EDGE of left, top, right or
// bottom.
bool ParseHostOptions(int argc, const char* const* argv, HostOptions& options);
