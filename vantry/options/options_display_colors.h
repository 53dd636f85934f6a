// The colour page of the options sheet: the seven colours of a display, as
// defaults for new displays of a pane or as those of one graph display.
#pragma once

#include "afx/afx.h"
#include "afx/property_sheet.h"

#include "colourpicker/colour_picker.h"

#include "vantry/vantry_api.h"
#include "vantry/options/options_values.h"

class VANTRY_API COptionsDisplayColors : public CPropertyPage, public DisplayColorValues {
    DECLARE_DYNCREATE(COptionsDisplayColors)

public:
    COptionsDisplayColors();
    ~COptionsDisplayColors() override;

    // The "&Reset" button: the built-in colours into the fields and pickers;
    // what the sheet edits only sees them at OK.
    void OnReset() override;

    CColourPicker m_pickerBackground;
    CColourPicker m_pickerAxis;
    CColourPicker m_pickerGraph;
    CColourPicker m_pickerLabel;
    CColourPicker m_pickerLabelBackground;
    CColourPicker m_pickerHighlight;
    CColourPicker m_pickerHighlightBackground;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()
};
