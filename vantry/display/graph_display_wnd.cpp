/*
 * The graph display window. It loads five icons that it owns, and a display on a pane starts with
 * the pane's X scale and keep-marks settings. Menu commands open the options sheet or the history,
 * or delete the display. Payload messages feed the sample methods, and every visible change goes
 * through RequestRepaint. OnDestroying closes the modeless windows, clears the samples and
 * destroys the tooltip while the window still exists.
 */
#include "vantry/display/graph_display_wnd.h"

#include "vantry/options/options_sheet.h"
#include "vantry/pane/vantry_wnd.h"
#include "vantry/res/resource.h"
#include "vantry/display/payloads.h"
#include "vantry/options/history_dialog.h"
#include "vantry/options/modeless_window.h"

#include <initializer_list>

IMPLEMENT_DYNAMIC(CGraphDisplayWnd, CDisplayWnd)

BEGIN_MESSAGE_MAP(CGraphDisplayWnd, CDisplayWnd)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_MOUSELEAVE()
ON_MESSAGE(PWM_ADD_VALUE, OnAddValueMsg)
ON_MESSAGE(PWM_CLEAR_SAMPLES, OnClearSamplesMsg)
ON_MESSAGE(PWM_ADD_SAMPLES, OnAddSamplesMsg)
ON_MESSAGE(PWM_SET_SAMPLES, OnSetSamplesMsg)
ON_MESSAGE(PWM_ENABLE_HIGHLIGHT, OnEnableHighlightMsg)
ON_MESSAGE(PWM_SET_UNIT, OnSetUnitMsg)
END_MESSAGE_MAP()

CGraphDisplayWnd::CGraphDisplayWnd(CWnd* pParent)
    : CDisplayWnd(pParent), m_hIconAbove(AfxLoadIconResource(IDI_ABOVE)),
      m_hIconBelow(AfxLoadIconResource(IDI_BELOW)), m_hIconValue(AfxLoadIconResource(IDI_VALUE)),
      m_hIconDelta(AfxLoadIconResource(IDI_DELTA)), m_hIconSpeed(AfxLoadIconResource(IDI_SPEED)) {
    // A display without a pane keeps the graph's own starting values.
    if (CVantryWnd* pPane = GetPane()) {
        const CPaneOptions& options = *pPane->m_pOptions;
        SetXScale(options.m_nXScale);
        for (int nMode = 0; nMode < DISPLAY_MODE_COUNT; ++nMode)
            SetKeepMarks(nMode, options.m_bKeepLowest[nMode], options.m_bKeepHighest[nMode]);
    }
}

CGraphDisplayWnd::~CGraphDisplayWnd() {
    // Each icon was loaded in the constructor and belongs to this object.
    for (HICON hIcon : {m_hIconAbove, m_hIconBelow, m_hIconValue, m_hIconDelta, m_hIconSpeed})
        ::DestroyIcon(hIcon);
}

void CGraphDisplayWnd::SetDisplaySize(const SIZE& size) {
    CDisplayWnd::SetDisplaySize(size);
    // A new size makes the graph recompute its range before the next picture.
    m_bRangeDirty = TRUE;
    RequestRepaint();
}

UINT CGraphDisplayWnd::GetContextMenuId() {
    return IDR_DISPLAY_MENU;
}

void CGraphDisplayWnd::OnDestroying() {
    CloseModeless(m_pHistoryDlg);
    CloseModeless(m_pOptionsSheet);
    // The samples are cleared while the window still exists.
    ClearSamples();
    // Owned by the top-level window, the control would outlive this one.
    CToolTipCtrl(m_hToolTip).DestroyWindow();
    m_hToolTip = nullptr;
}

void CGraphDisplayWnd::OpenOptionsSheet() {
    OpenOptionsSheetOf(this, m_pOptionsSheet, "Graph display options");
}

BOOL CGraphDisplayWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case ID_DISPLAY_OPTIONS:
        OpenOptionsSheet();
        return TRUE;
    case ID_DISPLAY_HISTORY:
        OpenHistory();
        return TRUE;
    case ID_DISPLAY_DELETE:
        Delete();
        return TRUE; // this object is gone: nothing may touch it now
    default:
        return CDisplayWnd::OnCommand(wParam, lParam);
    }
}

void CGraphDisplayWnd::Delete() {
    // A display on a pane leaves through the pane, which goes with its last
    // display; one the pane does not list goes by itself.
    CVantryWnd* pPane = GetPane();
    if (!pPane || !pPane->RemoveDisplay(this))
        DestroyWindow();
}

void CGraphDisplayWnd::RequestRepaint() {
    // Every repaint of this display goes through here and erases the background.
    Invalidate(TRUE);
}

LRESULT CGraphDisplayWnd::OnAddValueMsg(WPARAM, LPARAM lParam) {
    // The payload is a single double that is handed to AddValue.
    UsePayload<double>(PWM_ADD_VALUE, lParam, [this](const double* pValue) { AddValue(*pValue); });
    return 0;
}

LRESULT CGraphDisplayWnd::OnClearSamplesMsg(WPARAM, LPARAM) {
    ClearSamples();
    return 0;
}

LRESULT CGraphDisplayWnd::OnAddSamplesMsg(WPARAM, LPARAM lParam) {
    UsePayload<SampleBatch>(PWM_ADD_SAMPLES, lParam,
                            [this](const SampleBatch* pBatch) { AddSamples(pBatch); });
    return 0;
}

LRESULT CGraphDisplayWnd::OnSetSamplesMsg(WPARAM, LPARAM lParam) {
    UsePayload<SampleBatch>(PWM_SET_SAMPLES, lParam,
                            [this](const SampleBatch* pBatch) { ReplaceSamples(pBatch); });
    return 0;
}

LRESULT CGraphDisplayWnd::OnEnableHighlightMsg(WPARAM, LPARAM lParam) {
    // Any nonzero lParam turns the highlight on; the repaint shows or removes it at once.
    m_bHighlightEnabled = lParam != 0;
    RequestRepaint();
    return 0;
}

LRESULT CGraphDisplayWnd::OnSetUnitMsg(WPARAM, LPARAM lParam) {
    UsePayload<char>(PWM_SET_UNIT, lParam, [this](const char* psz) { SetUnit(psz); });
    return 0;
}
