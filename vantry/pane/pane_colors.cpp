/*
 * Loads and saves a pane's default display colours through a settings store. ValuesOf pairs each
 * colour field with its store name and its default, and Exchange hands that table to
 * ExchangeSettingsValues under "Default Colors" to either read or write. The constructor fills the
 * colours with the defaults first and then reads the record.
 */
#include "vantry/pane/pane_colors.h"

#include <array>

#include "vantry/pane/settings_values.h"

namespace {

// The colour set in its own order, which is also the store's.
std::array<SettingsValue, 7> ValuesOf(CPaneColors& c) {
    DisplayColorSet& cs = c.m_colors;
    const DisplayColorSet& def = kDefaultDisplayColors;
    return {{
        {"Display Background", cs.crBackground, def.crBackground},
        {"Display Label", cs.crLabel, def.crLabel},
        {"Display Label Background", cs.crLabelBk, def.crLabelBk},
        {"Display Axis", cs.crAxis, def.crAxis},
        {"Display Graph", cs.crGraph, def.crGraph},
        {"Display Highlight", cs.crHighlight, def.crHighlight},
        {"Display Highlight Background", cs.crHighlightBk, def.crHighlightBk},
    }};
}

} // namespace

CPaneColors::CPaneColors(const char* pszName, CSettingsStore& store)
    : m_colors(kDefaultDisplayColors), m_strName(pszName), m_store(store) {
    // m_colors already holds the defaults from the initialiser list when the stored record is read
    // here.
    Exchange(false);
}

CPaneColors::~CPaneColors() = default;

void CPaneColors::Exchange(bool bSave) {
    const auto values = ValuesOf(*this);
    ExchangeSettingsValues(m_store, m_strName, "Default Colors", values.data(), values.size(),
                           bSave);
}
