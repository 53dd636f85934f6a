/*
 * Loads and saves a pane's options and remembered state through a settings store under "Default
 * Options". ValuesOf lists each field with its store name and default, plus the header's limits
 * for display size and auto-hide timeout. The constructor passes that table to ResetSettingsValues
 * before it reads the record. Exchange rebuilds the same table to read or write.
 */
#include "vantry/pane/pane_options.h"

#include <array>

#include "vantry/pane/settings_values.h"

namespace {

// Every field but the name, in the order the store reads and writes them.
std::array<SettingsValue, 15> ValuesOf(CPaneOptions& o) {
    return {{
        {"X Scale", o.m_nXScale, 2},
        {"Position", o.m_nPosition, 1}, // vertical
        {"Docked", o.m_bDocked, 0},
        {"Dock side", o.m_nDockSide, -1}, // none
        {"Display size X", o.m_cxDisplay, 200, kMinDisplayWidth, kMaxDisplayWidth},
        {"Display size Y", o.m_cyDisplay, 100, kMinDisplayHeight, kMaxDisplayHeight},
        {"Auto-hide enabled", o.m_bAutoHide, 1},
        {"Auto-hide timeout", o.m_nAutoHideTimeout, 3000, kMinAutoHideTimeout, kMaxAutoHideTimeout},
        {"First time", o.m_bFirstTime, 1},
        {"Keep lowest mark (value)", o.m_bKeepLowest[0], 0},
        {"Keep highest mark (value)", o.m_bKeepHighest[0], 0},
        {"Keep lowest mark (delta)", o.m_bKeepLowest[1], 0},
        {"Keep highest mark (delta)", o.m_bKeepHighest[1], 0},
        {"Keep lowest mark (speed)", o.m_bKeepLowest[2], 0},
        {"Keep highest mark (speed)", o.m_bKeepHighest[2], 0},
    }};
}

} // namespace

CPaneOptions::CPaneOptions(const char* pszName, CSettingsStore& store)
    : m_strName(pszName), m_store(store) {
    const auto values = ValuesOf(*this);
    // The int32_t fields have no initialisers in the class, so this call comes before the first
    // read.
    ResetSettingsValues(values.data(), values.size());
    Exchange(false);
}

CPaneOptions::~CPaneOptions() = default;

void CPaneOptions::Exchange(bool bSave) {
    const auto values = ValuesOf(*this);
    ExchangeSettingsValues(m_store, m_strName, "Default Options", values.data(), values.size(),
                           bSave);
}
