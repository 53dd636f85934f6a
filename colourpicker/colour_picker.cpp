/*
 * Implements the picker button: it paints itself as a sunken swatch with a scroll-down arrow. A
 * click creates a CColourPaletteWnd at the button's lower-left corner, held in m_pPalette while
 * m_bPaletteOpen is set. The palette reports back with WM_COLOURPICK_CHANGED, ACCEPTED and
 * CANCELLED. The picker applies each colour to its face or label, as m_nTarget says, and relays it
 * to the parent through NotifyParent. A chain of relays stops as soon as the parent's handling has
 * destroyed the picker.
 */
#include "colourpicker/colour_picker.h"

#include "colourpicker/colour_palette_wnd.h"
#include "colourpicker/palette_geometry.h"

// Gives the class runtime information, which DDX_CurrentColour needs to refuse a control that is
// not a picker.
IMPLEMENT_DYNCREATE(CColourPicker, CButton)

BEGIN_MESSAGE_MAP(CColourPicker, CButton)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
ON_MESSAGE(WM_COLOURPICK_CHANGED, OnHotColour)
ON_MESSAGE(WM_COLOURPICK_ACCEPTED, OnAccepted)
ON_MESSAGE(WM_COLOURPICK_CANCELLED, OnCancelled)
END_MESSAGE_MAP()

CColourPicker::CColourPicker()
    : m_crFace(GetSysColor(COLOR_BTNFACE)), m_crLabel(GetSysColor(COLOR_BTNTEXT)),
      m_strDialogCell("More Colours...") {}

CColourPicker::~CColourPicker() {
    // Also when the object goes before its window, which then no longer
    // reaches OnDestroy.
    ClosePalette();
}

COLORREF CColourPicker::GetCurrentColour() const {
    return m_nTarget == PICK_TARGET_LABEL ? m_crLabel : m_crFace;
}

void CColourPicker::SetCurrentColour(COLORREF crColour) {
    if (m_nTarget == PICK_TARGET_LABEL)
        SetLabelColour(crColour);
    else
        SetFaceColour(crColour);
}

void CColourPicker::SetFaceColour(COLORREF crColour) {
    m_crFace = crColour;
    Repaint();
}

void CColourPicker::SetLabelColour(COLORREF crColour) {
    m_crLabel = crColour;
    Repaint();
}

// Does nothing before a window is attached; UpdateWindow paints at once, so a colour change shows
// immediately.
void CColourPicker::Repaint() {
    if (!m_hWnd)
        return;
    Invalidate(TRUE);
    UpdateWindow();
}

void CColourPicker::SetAutoCellText(LPCSTR lpszText) {
    m_strAutoCell = lpszText;
}

void CColourPicker::SetDialogCellText(LPCSTR lpszText) {
    m_strDialogCell = lpszText;
}

// Whatever button style the control came with becomes owner-drawn, so that DrawItem paints it.
void CColourPicker::PreSubclassWindow() {
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    RecalcArrow();
}

int CColourPicker::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CButton::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The window had no size yet when it was first attached.
    RecalcArrow();
    return 0;
}

void CColourPicker::RecalcArrow() {
    CRect rcClient;
    GetClientRect(&rcClient);
    m_rcArrow = PickerArrowRect(rcClient.Size(),
                                CSize(GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE)),
                                GetSystemMetrics(SM_CXHTHUMB), GetSystemMetrics(SM_CYVTHUMB));
}

void CColourPicker::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (!lpDrawItemStruct)
        return;
    HDC hDC = lpDrawItemStruct->hDC;
    const UINT nState = lpDrawItemStruct->itemState;
    const BOOL bDisabled = (nState & ODS_DISABLED) != 0;
    // The arrow also stays pushed while the palette is open, which is why opening and closing the
    // palette invalidate the button.
    const BOOL bPressed = (nState & ODS_SELECTED) || m_bPaletteOpen;

    CRect rcArrow = m_rcArrow;
    DrawFrameControl(hDC, &rcArrow, DFC_SCROLL,
                     DFCS_SCROLLDOWN | (bPressed ? DFCS_PUSHED : 0) |
                         (bDisabled ? DFCS_INACTIVE : 0));

    CRect rc = lpDrawItemStruct->rcItem;
    DrawEdge(hDC, &rc, EDGE_SUNKEN, BF_RECT);
    InflateRect(&rc, -GetSystemMetrics(SM_CXEDGE), -GetSystemMetrics(SM_CYEDGE));
    rc.right -= m_rcArrow.Width();

    CDC dc;
    // Wraps the borrowed DC; the Detach at the end keeps the CDC's destructor from deleting it.
    dc.Attach(hDC);
    BOOL bPlainFace = bDisabled || m_crFace == kColourDefault;
    dc.FillSolidRect(&rc, bPlainFace ? GetSysColor(COLOR_BTNFACE) : m_crFace);

    CString strText = GetWindowText();
    if (!strText.IsEmpty()) {
        const UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
        int nOldMode = dc.SetBkMode(TRANSPARENT);
        // Disabled text is embossed: a highlight copy one pixel down and to the right, then the
        // shadow-coloured text over it at the normal place.
        if (bDisabled) {
            CRect rcShadow = rc;
            rcShadow.OffsetRect(1, 1);
            dc.SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
            dc.DrawText(strText, -1, &rcShadow, nFormat);
            dc.SetTextColor(GetSysColor(COLOR_BTNSHADOW));
        } else {
            dc.SetTextColor(m_crLabel == kColourDefault ? RGB(0, 0, 0) : m_crLabel);
        }
        dc.DrawText(strText, -1, &rc, nFormat);
        dc.SetBkMode(nOldMode);
    }

    if (nState & ODS_FOCUS) {
        InflateRect(&rc, -1, -1);
        DrawFocusRect(hDC, &rc);
    }
    dc.Detach();
}

void CColourPicker::OnClicked() {
    if (m_bPaletteOpen)
        return;
    m_bPaletteOpen = TRUE;
    Invalidate();
    CRect rc;
    // The palette opens at the button's lower-left corner, in screen coordinates.
    GetWindowRect(&rc);
    // Linked before creation, so that a palette gone during it is noticed.
    m_pPalette = new CColourPaletteWnd;
    CColourPaletteWnd* pPalette = m_pPalette;
    if (!pPalette->Create(CPoint(rc.left, rc.bottom), GetCurrentColour(), this, m_strAutoCell,
                          m_strDialogCell)) {
        // A failed creation leaves the object to us; the picker stays closed.
        pPalette->m_pPicker = nullptr;
        delete pPalette;
        m_pPalette = nullptr;
        m_bPaletteOpen = FALSE;
        Invalidate();
        return;
    }
    NotifyParent(WM_COLOURPICK_OPENED, GetCurrentColour());
}

LRESULT CColourPicker::OnHotColour(WPARAM wParam, LPARAM) {
    // With live tracking the hovered colour is applied at once; the parent hears CHANGED for every
    // hot colour either way.
    if (m_bLiveTracking)
        SetCurrentColour((COLORREF)wParam);
    NotifyParent(WM_COLOURPICK_CHANGED, (COLORREF)wParam);
    return TRUE;
}

LRESULT CColourPicker::OnAccepted(WPARAM wParam, LPARAM) {
    const COLORREF crColour = (COLORREF)wParam;
    // Cleared before the colour is set, so the repaint that SetCurrentColour triggers already
    // shows the arrow released.
    m_bPaletteOpen = FALSE;
    const COLORREF crBefore = GetCurrentColour();
    SetCurrentColour(crColour);
    // The order is CLOSED, then ACCEPTED, then CHANGED, and CHANGED only when the colour differs
    // from what was shown. Each send waits on the picker surviving the one before. Example: with
    // live tracking, hovering Red has already applied Red, so accepting Red finds crBefore equal
    // to Red and sends no second CHANGED.
    if (NotifyParent(WM_COLOURPICK_CLOSED, crColour) &&
        NotifyParent(WM_COLOURPICK_ACCEPTED, crColour) && crColour != crBefore)
        NotifyParent(WM_COLOURPICK_CHANGED, crColour);
    return TRUE;
}

LRESULT CColourPicker::OnCancelled(WPARAM wParam, LPARAM) {
    const COLORREF crColour = (COLORREF)wParam;
    m_bPaletteOpen = FALSE;
    // Also undoes what live tracking applied.
    SetCurrentColour(crColour);
    if (NotifyParent(WM_COLOURPICK_CLOSED, crColour))
        NotifyParent(WM_COLOURPICK_CANCELLED, crColour);
    return TRUE;
}

BOOL CColourPicker::NotifyParent(UINT message, COLORREF crColour) {
    // The handle is kept because the parent may destroy the window or delete this object.
    // Afterwards the permanent map only compares the handle's owner with this, and no member is
    // read.
    HWND hWnd = m_hWnd;
    ::SendMessageA(::GetParent(hWnd), message, crColour, (LPARAM)GetDlgCtrlID());
    return FromHandlePermanent(hWnd) == this;
}

void CColourPicker::OnDestroy() {
    ClosePalette();
    CButton::OnDestroy();
}

void CColourPicker::ClosePalette() {
    // Both links are cut before DestroyWindow. With no palette open only the flag is reset, so the
    // destructor may call this again after OnDestroy.
    CColourPaletteWnd* pPalette = m_pPalette;
    m_pPalette = nullptr;
    m_bPaletteOpen = FALSE;
    if (!pPalette)
        return;
    pPalette->m_pPicker = nullptr;
    pPalette->DestroyWindow();
}

void CColourPicker::OnPaletteGone() {
    m_pPalette = nullptr;
    // Repaints only if the palette still counted as open; OnAccepted and OnCancelled have already
    // cleared the flag and repainted.
    if (!m_bPaletteOpen)
        return;
    m_bPaletteOpen = FALSE;
    if (m_hWnd)
        Invalidate();
}

void DDX_CurrentColour(CDataExchange* pDX, int nIDC, COLORREF& crColour) {
    // An exchange that has already failed is left alone; a control that is missing from the
    // permanent map, or is not a CColourPicker, fails it.
    if (!pDX || pDX->IsFailed())
        return;
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    CWnd* pWnd = hWnd ? CWnd::FromHandlePermanent(hWnd) : nullptr;
    if (!pWnd || !pWnd->IsKindOf(RUNTIME_CLASS(CColourPicker))) {
        pDX->Fail();
        return;
    }
    CColourPicker* pPicker = static_cast<CColourPicker*>(pWnd);
    if (pDX->m_bSaveAndValidate)
        crColour = pPicker->GetCurrentColour();
    else
        pPicker->SetCurrentColour(crColour);
}
