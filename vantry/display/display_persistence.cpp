// Displays in a host's archive, and a graph display's history window.
#include "vantry/display/display_wnd.h"
#include "vantry/display/graph_display_wnd.h"

#include "vantry/display/display_settings.h"
#include "vantry/options/history_dialog.h"

// Moves a display's colours and names, and a graph display's graph block after them, between a
// window and a host's archive. Loads read into records first and are taken up only when the
// archive delivered them whole. The history window is filled from the graph's samples with its
// decimal count.
DisplaySettings CDisplayWnd::GetDisplaySettings() const {
    DisplaySettings settings;
    settings.colors = GetColors();
    settings.strTopName = m_strTopName;
    settings.strBottomName = m_strBottomName;
    return settings;
}

void CDisplayWnd::ApplyDisplaySettings(const DisplaySettings& settings) {
    SetColors(settings.colors);
    m_strTopName = settings.strTopName;
    m_strBottomName = settings.strBottomName;
    ApplyColors();
}

void CDisplayWnd::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreDisplaySettings(ar, GetDisplaySettings());
        Invalidate(TRUE);
        return;
    }
    DisplaySettings settings;
    if (LoadDisplaySettings(ar, settings))
        ApplyDisplaySettings(settings);
}

void CGraphDisplayWnd::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The display block goes first because LoadGraphDisplaySettings reads the display block
        // before the graph block.
        CDisplayWnd::Serialize(ar);
        StoreGraphSettings(ar, GetGraphSettings(*this));
        return;
    }
    DisplaySettings display;
    // The graph fields were already applied to this object inside the load; the colours and names
    // follow only when both blocks were read whole.
    if (LoadGraphDisplaySettings(ar, *this, display))
        ApplyDisplaySettings(display);
}

void CGraphDisplayWnd::FillHistoryList(CListCtrl& list, CHistoryRows& rows) {
    list.DeleteAllItems();
    // The rows take the current samples with this display's decimal count, and the list's item
    // count is set from how many rows that gave.
    rows.Take(m_samples, m_nDecimals);
    list.SetItemCountEx(rows.GetCount());
}

void CGraphDisplayWnd::OpenHistory() {
    OpenHistoryOf(this, m_pHistoryDlg);
}
