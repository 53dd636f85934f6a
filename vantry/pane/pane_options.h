// The pane's options and remembered state, kept under
// "Software\Tarnwick\Vantry\<pane name>\Default Options".
#pragma once

#include "afx/cstring.h"

#include <cstdint>

#include "vantry/pane/settings_store.h"

// What a pane can use of a stored display size and auto-hide timeout; a
// stored number outside is loaded as the nearest limit.
const int32_t kMinDisplayWidth = 200;
const int32_t kMaxDisplayWidth = 290;
const int32_t kMinDisplayHeight = 100;
const int32_t kMaxDisplayHeight = 190;
const int32_t kMinAutoHideTimeout = 1000;
const int32_t kMaxAutoHideTimeout = 60000;

class VANTRY_API CPaneOptions {
public:
    // Loads the record unless the name is empty (null keeps it empty).
    explicit CPaneOptions(const char* pszName, CSettingsStore& store = RegistrySettingsStore());
    virtual ~CPaneOptions();

    // Reads every value (false) or writes every value (true); failures fall
    // back to defaults or skip the save.
    void Exchange(bool bSave);

    int32_t m_bFirstTime;
    int32_t m_nAutoHideTimeout;
    int32_t m_bAutoHide;
    int32_t m_cxDisplay;
    int32_t m_cyDisplay;
    int32_t m_nDockSide;
    int32_t m_bDocked;
    int32_t m_nPosition;
    int32_t m_bKeepHighest[3];
    int32_t m_bKeepLowest[3];
    int32_t m_nXScale;
    CString m_strName;

private:
    CSettingsStore& m_store;
};
