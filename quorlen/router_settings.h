// The router display's persistent settings: the 32-byte record it keeps in
// a host's archive, eight little-endian 32-bit fields in this order with no
// header, tag or version.
#pragma once

#include "afx/wintypes.h"

class CArchive;

struct RouterSettings {
    COLORREF crNormal;
    COLORREF crYellow;
    COLORREF crRed;
    int nCpuYellow;
    int nCpuRed;
    int nMemYellow;
    int nMemRed;
    BOOL bInTray;

    void Store(CArchive& ar) const;
    // FALSE, with the settings untouched, when the archive fails before all
    // eight fields are read. A stored tray flag other than 0 counts as 1.
    BOOL Load(CArchive& ar);
};
