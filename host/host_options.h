// The demo host's command line:
//   vqhost [--seconds N] [--screenshot FILE] [--vertical] [--dock EDGE]
//          [--options SHEETS] [--tray] [--pictures DIR] [--settings FILE]
//          [--history] [--dump FILE]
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
    // The options sheets opened at the start: kPaneSheet, kDisplaySheet or
    // both; 0 none.
    int nOptionsSheets = 0;
    // The router display hides into the tray after a second and comes back
    // two seconds later.
    bool bTray = false;
    // Pictures of the router display's preferences, menus and tray icons,
    // of the pane's own windows and of every page of the open options
    // sheets go into this folder at the first refresh, and with bHistory
    // the history window's as it opens; null: none.
    const char* pszPictures = nullptr;
    // The graphs' settings are loaded from this file at the start, when it
    // exists, and stored into it at the end; null: none.
    const char* pszSettings = nullptr;
    // The first graph's history window opens after ten seconds.
    bool bHistory = false;
    // The history opens as with bHistory, and its "Dump to file" writes
    // into this file, named in its save-file dialog by the host; null: none.
    const char* pszDump = nullptr;
};

const int kPaneSheet = 1;
const int kDisplaySheet = 2;

// false for anything but the options above, N from 1 to kMaxSeconds, a
// FILE or DIR that does not look like an option, an EDGE of left, top,
// right or bottom and SHEETS of pane, display or both.
bool ParseHostOptions(int argc, const char* const* argv, HostOptions& options);
