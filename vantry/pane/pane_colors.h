// The colours each new display on a pane starts with, kept under
// "Software\Tarnwick\Vantry\<pane name>\Default Colors".
#pragma once

#include "afx/cstring.h"

#include "vantry/display/display_colors.h"
#include "vantry/pane/settings_store.h"

class VANTRY_API CPaneColors {
public:
    // Loads the record unless the name is empty (null keeps it empty).
    explicit CPaneColors(const char* pszName, CSettingsStore& store = RegistrySettingsStore());
    virtual ~CPaneColors();

    // Reads every value (false) or writes every value (true); failures fall
    // back to defaults or skip the save.
    void Exchange(bool bSave);

    DisplayColorSet m_colors;
    CString m_strName;

private:
    CSettingsStore& m_store;
};
