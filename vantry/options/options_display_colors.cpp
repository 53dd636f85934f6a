/*
 * Binds the seven colour pickers of the colour page to the inherited colour fields through one
 * table of control id, picker member and colour field. The exchange first attaches every picker to
 * its dialog item in one pass, then moves each colour between picker and field in a second pass,
 * both in table order. Reset writes the built-in set into the fields and, once the page window
 * exists, shows it in the pickers.
 */
#include "vantry/options/options_display_colors.h"

#include "vantry/res/resource.h"

namespace {

// Each picker with the field it edits, in the order of the exchange.
struct ColourControl {
    int nID;
    CColourPicker COptionsDisplayColors::*pPicker;
    COLORREF DisplayColorValues::*pColour;
};

// Member pointers let one loop serve all seven pickers. A row here does not reach SetColors or
// GetColors, which use their own list of fields.
const ColourControl kColourControls[] = {
    {IDC_COLOR_BACKGROUND, &COptionsDisplayColors::m_pickerBackground,
     &DisplayColorValues::m_crBackground},
    {IDC_COLOR_AXIS, &COptionsDisplayColors::m_pickerAxis, &DisplayColorValues::m_crAxis},
    {IDC_COLOR_GRAPH, &COptionsDisplayColors::m_pickerGraph, &DisplayColorValues::m_crGraph},
    {IDC_COLOR_LABEL, &COptionsDisplayColors::m_pickerLabel, &DisplayColorValues::m_crLabel},
    {IDC_COLOR_LABEL_BK, &COptionsDisplayColors::m_pickerLabelBackground,
     &DisplayColorValues::m_crLabelBackground},
    {IDC_COLOR_HIGHLIGHT, &COptionsDisplayColors::m_pickerHighlight,
     &DisplayColorValues::m_crHighlight},
    {IDC_COLOR_HIGHLIGHT_BK, &COptionsDisplayColors::m_pickerHighlightBackground,
     &DisplayColorValues::m_crHighlightBackground},
};

} // namespace

IMPLEMENT_DYNCREATE(COptionsDisplayColors, CPropertyPage)

BEGIN_MESSAGE_MAP(COptionsDisplayColors, CPropertyPage)
ON_BN_CLICKED(IDC_COLOR_RESET, OnReset)
END_MESSAGE_MAP()

COptionsDisplayColors::COptionsDisplayColors() : CPropertyPage(IDD_OPTIONS_COLORS) {}

COptionsDisplayColors::~COptionsDisplayColors() = default;

void COptionsDisplayColors::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    // All pickers are attached before any colour is exchanged, so the colour pass always works on
    // controls that the first pass has already bound.
    for (const ColourControl& control : kColourControls)
        DDX_Control(pDX, control.nID, this->*control.pPicker);
    for (const ColourControl& control : kColourControls)
        DDX_CurrentColour(pDX, control.nID, this->*control.pColour);
}

void COptionsDisplayColors::OnReset() {
    SetColors(kDefaultDisplayColors);
    // Without a window there are no pickers to update; the fields alone keep the defaults, and the
    // first exchange shows them.
    if (m_hWnd)
        UpdateData(FALSE);
}
