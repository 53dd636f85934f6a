// A Vantry pane with one graph display for each network interface of this
// machine, showing the bytes each receives per second.
#pragma once

#include "afx/afx.h"

#include <vector>

#include "host/host_options.h"
#include "host/net_interface.h"

class COptionsSheet;
class CGraphDisplayWnd;
class CVantryWnd;

class CPaneMonitor {
public:
    CPaneMonitor() = default;
    ~CPaneMonitor();
    CPaneMonitor(const CPaneMonitor&) = delete;
    CPaneMonitor& operator=(const CPaneMonitor&) = delete;

    // Creates and shows the pane with its graphs, fed once; FALSE when the
    // pane or every one of its graphs cannot be had.
    BOOL Create(const HostOptions& options);
    // FALSE once the pane's window is gone, closed by the user or with its
    // last graph.
    BOOL IsOpen() const { return m_pPane != nullptr; }
    CWnd* GetPane() const { return m_pPane; }
    // Posts each interface's received-byte count to its graph.
    void Update();
    // Opens the options sheets asked for (kPaneSheet, kDisplaySheet of the
    // first graph), side by side from ptTopLeft on.
    void OpenOptionsSheets(int nSheets, CPoint ptTopLeft);
    // Prints the caption and screen rectangle of each open options sheet.
    void PrintOptionsSheets() const;
    // Saves each page of each open options sheet into pszDir (see
    // SaveSheetPictures), as options-pane-TAB.png and options-display-TAB.png;
    // FALSE when any could not be made.
    BOOL SaveSheetPictures(const char* pszDir) const;
    // Saves the pane's own windows into pszDir (see SavePanePictures).
    BOOL SavePanePictures(const char* pszDir) const;

    // The graphs' settings, one display after the other in the graphs'
    // order, in an archive file: loading takes what the file holds whole
    // and leaves the rest as it is; storing fails when the file does.
    void LoadSettings(const char* pszPath);
    BOOL StoreSettings(const char* pszPath);
    // Opens (or brings forward) the first graph's history window.
    void OpenFirstHistory();
    // That open window as history.png in pszDir, left open; FALSE when
    // there is no such window or the picture could not be made.
    BOOL SaveHistoryPicture(const char* pszDir) const;
    // That open window's "Dump to file" into the file at pszPath, which the
    // host names in the save-file dialog; FALSE when there is no such
    // window or the window reported a failure.
    BOOL DumpFirstHistory(const char* pszPath);

private:
    struct InterfaceGraph {
        DWORD dwIndex;
        CString strName;
        // The display clears this itself when its window is destroyed.
        CWnd* pDisplay;
        COctetCounter counter;
    };

    void AddGraph(InterfaceGraph& graph);
    // The windows through which the library's own classes are reached.
    CVantryWnd* Pane() const;
    CGraphDisplayWnd* FirstGraph() const;
    // The options sheets open on the pane and on the first graph, in this
    // order.
    std::vector<COptionsSheet*> OpenSheets() const;

    // The pane clears this itself when its window is destroyed.
    CWnd* m_pPane = nullptr;
    // Sized once: the displays hold the addresses of its pDisplay fields.
    std::vector<InterfaceGraph> m_graphs;
};
