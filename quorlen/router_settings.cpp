/*
 * Store and Load move the eight settings through an archive in one shared order. Load fills a
 * local copy and assigns it only when the archive has not failed.
 */
#include "quorlen/router_settings.h"

#include "afx/archive.h"

void RouterSettings::Store(CArchive& ar) const {
    ar << crNormal << crYellow << crRed << nCpuYellow << nCpuRed << nMemYellow << nMemRed
       << bInTray;
}

BOOL RouterSettings::Load(CArchive& ar) {
    RouterSettings loaded;
    ar >> loaded.crNormal >> loaded.crYellow >> loaded.crRed >> loaded.nCpuYellow >>
        loaded.nCpuRed >> loaded.nMemYellow >> loaded.nMemRed >> loaded.bInTray;
    if (ar.IsFailed())
        return FALSE;
    loaded.bInTray = loaded.bInTray != 0;
    *this = loaded;
    return TRUE;
}
