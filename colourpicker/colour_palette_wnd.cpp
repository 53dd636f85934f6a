/*
 * A popup that shows a grid of colour cells from s_colourTable, plus an optional automatic cell
 * and an optional cell that opens the colour dialog, and reports the choice to its CColourPicker.
 * Create builds the font and GDI palette, creates the popup owned by the picker, sizes it through
 * PaletteGeometry, adds tooltips and takes the mouse capture. Hovering and arrow keys go through
 * ChangeHot, which repaints the affected cells and sends a change message. A click, Enter, Space,
 * Escape or losing activation goes through EndPick, which may run the colour dialog, sends an
 * accepted or cancelled message and destroys the window. The object deletes itself afterwards, so
 * every send to the picker is followed by a liveness check on the saved handle.
 */
#include "colourpicker/colour_palette_wnd.h"

#include <algorithm>
#include <vector>

#include "colourpicker/colour_picker.h"
#include "colourpicker/colour_table.h"

namespace {

// The first form of the non-client metrics record, which every system
// version answers.
const UINT kNonClientMetricsSize = 340;

// PreTranslateMessage relays only mouse and keyboard messages to the tooltips.
BOOL IsInputMessage(UINT message) {
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_KEYFIRST && message <= WM_KEYLAST);
}

} // namespace

BEGIN_MESSAGE_MAP(CColourPaletteWnd, CWnd)
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_KILLFOCUS()
ON_WM_DESTROY()
ON_WM_KEYDOWN()
ON_WM_ACTIVATEAPP()
ON_WM_QUERYNEWPALETTE()
ON_WM_PALETTECHANGED()
END_MESSAGE_MAP()

CColourPaletteWnd::CColourPaletteWnd()
    : m_nColours(kPaletteColours), m_nColumns(kPaletteColumns),
      m_nRows(PaletteRows(kPaletteColours, kPaletteColumns)),
      m_nCellSize(PaletteCellSize(GetSystemMetrics(SM_CXEDGE))),
      m_nMargin(GetSystemMetrics(SM_CXEDGE)), m_geometry(Cells(), m_nMargin, m_nCellSize, CSize()) {
}

BOOL CColourPaletteWnd::Create(CPoint ptScreen, COLORREF crColour, CColourPicker* pPicker,
                               LPCSTR lpszAutoCell, LPCSTR lpszDialogCell) {
    // A null picker fails before any font, palette or window is made.
    if (!pPicker)
        return FALSE;
    m_pPicker = pPicker;
    // The result starts as the initial colour, so ending without a hover reports the colour the
    // picker opened with.
    m_crInitial = m_crResult = crColour;
    CreateMessageFont();
    CreateColourPalette();

    LPCSTR lpszClass =
        AfxRegisterWndClass(CS_CLASSDC | CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW, nullptr,
                            reinterpret_cast<HBRUSH>((INT_PTR)(COLOR_BTNFACE + 1)));
    // The 100 by 100 size is replaced by SizeAndPlace once the cell texts are known.
    if (!lpszClass || !CreateEx(0, lpszClass, "", WS_VISIBLE | WS_POPUP, ptScreen.x, ptScreen.y,
                                100, 100, pPicker->GetSafeHwnd(), nullptr))
        return FALSE;

    // The texts are stored before SizeAndPlace because Cells and MeasureCellTexts read them. Until
    // then the constructor's geometry has no special cells.
    m_strAutoCell = lpszAutoCell;
    m_strDialogCell = lpszDialogCell;
    SizeAndPlace();
    AddTips();
    m_nChosen = Cells().ChosenCell(m_crInitial);
    // With the capture, a release anywhere on screen reaches OnLButtonUp.
    SetCapture(m_hWnd);
    return TRUE;
}

void CColourPaletteWnd::CreateMessageFont() {
    NONCLIENTMETRICSA ncm = {};
    ncm.cbSize = kNonClientMetricsSize;
    // If the call fails, no font is created.
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, kNonClientMetricsSize, &ncm, 0))
        m_font.CreateFontIndirect(&ncm.lfMessageFont);
}

void CColourPaletteWnd::CreateColourPalette() {
    // LOGPALETTE already holds one entry, so only m_nColours - 1 more are added. With 40 colours
    // that is the header plus 39 entries.
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + (m_nColours - 1) * sizeof(PALETTEENTRY));
    LOGPALETTE* pLogPalette = reinterpret_cast<LOGPALETTE*>(buffer.data());
    pLogPalette->palVersion = 0x300;
    pLogPalette->palNumEntries = (WORD)m_nColours;
    for (int i = 0; i < m_nColours; ++i) {
        COLORREF cr = s_colourTable[i].crColour;
        // Entries follow table order, so palette index i is colour cell i.
        pLogPalette->palPalEntry[i] = {GetRValue(cr), GetGValue(cr), GetBValue(cr), 0};
    }
    m_palette.CreatePalette(pLogPalette);
}

PaletteCells CColourPaletteWnd::Cells() const {
    return {m_nRows, !m_strAutoCell.IsEmpty(), !m_strDialogCell.IsEmpty()};
}

CSize CColourPaletteWnd::MeasureCellTexts() {
    // With no special cells there is nothing to measure, and no device context is taken.
    if (m_strAutoCell.IsEmpty() && m_strDialogCell.IsEmpty())
        return CSize();
    CClientDC dc(this);
    CSelectedObject font(&dc, &m_font);
    CSize sizeAuto = dc.GetTextExtent(m_strAutoCell, m_strAutoCell.GetLength());
    CSize sizeDialog = dc.GetTextExtent(m_strDialogCell, m_strDialogCell.GetLength());
    // The wider and the taller of the two texts give one size that fits both.
    return CSize(std::max(sizeAuto.cx, sizeDialog.cx), std::max(sizeAuto.cy, sizeDialog.cy));
}

void CColourPaletteWnd::SizeAndPlace() {
    m_geometry = PaletteGeometry(Cells(), m_nMargin, m_nCellSize, MeasureCellTexts());
    m_rcAutoCell = m_geometry.AutoCell();
    m_rcDialogCell = m_geometry.DialogCell();

    CRect rcWindow;
    GetWindowRect(&rcWindow);
    CSize size = m_geometry.WindowSize();
    // The window keeps its top-left corner and takes the size from the geometry.
    rcWindow.SetRect(rcWindow.left, rcWindow.top, rcWindow.left + size.cx, rcWindow.top + size.cy);
    CRect rcPicker;
    m_pPicker->GetWindowRect(&rcPicker);
    CSize sizeScreen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    // m_rcWindow is kept in screen coordinates for the hit test in OnLButtonUp.
    m_rcWindow = FitPaletteToScreen(rcWindow, sizeScreen, rcPicker.Height());
    MoveWindow(&m_rcWindow, TRUE);
}

void CColourPaletteWnd::AddTips() {
    if (!m_tips.Create(m_hWnd))
        return;
    for (int i = 0; i < m_nColours; ++i)
        m_tips.AddTool(m_hWnd, s_colourTable[i].pszName, m_geometry.CellRect(i), 1);
}

BOOL CColourPaletteWnd::PreTranslateMessage(MSG* pMsg) {
    // Input for other windows, and all input while the colour dialog runs, passes through
    // untouched.
    if (pMsg->hwnd != m_hWnd || !IsInputMessage(pMsg->message) || m_bDialogUp)
        return FALSE;
    m_tips.RelayEvent(pMsg);
    // Returning FALSE lets the message go on to its handler after the relay.
    if (GetCapture() != m_hWnd)
        SetCapture(m_hWnd);
    return FALSE;
}

void CColourPaletteWnd::OnPaint() {
    CPaintDC dc(this);
    if (!m_strAutoCell.IsEmpty())
        DrawAutoCell(dc);
    for (int i = 0; i < m_nColours; ++i)
        DrawColourCell(dc, i);
    if (!m_strDialogCell.IsEmpty())
        DrawDialogCell(dc);
    CRect rc;
    GetClientRect(&rc);
    DrawEdge(dc, &rc, EDGE_RAISED, BF_RECT);
}

// Only colour indexes and shown special cells draw anything. CELL_NONE and any other value draw
// nothing.
void CColourPaletteWnd::DrawCell(CDC& dc, int nCell) {
    if (nCell >= 0 && nCell < m_nColours)
        DrawColourCell(dc, nCell);
    else if (nCell == CELL_AUTO && !m_strAutoCell.IsEmpty())
        DrawAutoCell(dc);
    else if (nCell == CELL_DIALOG && !m_strDialogCell.IsEmpty())
        DrawDialogCell(dc);
}

// The hot cell's sunken edge wins over the chosen cell's raised one.
void CColourPaletteWnd::DrawCellBorder(CDC& dc, const CRect& rc, int nCell) {
    CRect rcEdge = rc;
    if (nCell == m_nHot)
        DrawEdge(dc, &rcEdge, BDR_SUNKENOUTER, BF_RECT);
    else if (nCell == m_nChosen)
        DrawEdge(dc, &rcEdge, BDR_RAISEDINNER, BF_RECT);
}

void CColourPaletteWnd::DrawColourCell(CDC& dc, int nIndex) {
    HPALETTE hOldPalette = nullptr;
    // The palette is selected only on palette devices, and the old one is restored at the end.
    if (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) {
        hOldPalette = SelectPalette(dc, m_palette, FALSE);
        RealizePalette(dc);
    }
    CRect rc = m_geometry.CellRect(nIndex);
    // The chosen cell's highlight is dropped while it is hot, so the sunken edge shows on the
    // plain face.
    BOOL bChosenLook = nIndex == m_nChosen && nIndex != m_nHot;
    dc.FillSolidRect(&rc, GetSysColor(bChosenLook ? COLOR_BTNHIGHLIGHT : COLOR_BTNFACE));
    DrawCellBorder(dc, rc, nIndex);

    // The swatch sits one pixel inside the cell's margin, clear of the border edges.
    InflateRect(&rc, -(m_nMargin + 1), -(m_nMargin + 1));
    COLORREF cr = s_colourTable[nIndex].crColour;
    CPen pen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    // PALETTERGB matches the brush to the realized palette entry on palette devices.
    CBrush brush(PALETTERGB(GetRValue(cr), GetGValue(cr), GetBValue(cr)));
    {
        // The selectors end in this block, so the pen and brush are deselected before they are
        // destroyed.
        CSelectedObject selectedPen(&dc, &pen);
        CSelectedObject selectedBrush(&dc, &brush);
        dc.Rectangle(&rc);
    }
    if (hOldPalette)
        SelectPalette(dc, hOldPalette, FALSE);
}

void CColourPaletteWnd::DrawAutoCell(CDC& dc) {
    CRect rc = m_rcAutoCell;
    dc.FillSolidRect(&rc, GetSysColor(COLOR_BTNFACE));
    InflateRect(&rc, -1, -1);
    DrawSpecialFace(dc, rc, CELL_AUTO, m_strAutoCell);
    CRect rcOutline = rc;
    InflateRect(&rcOutline, -2 * m_nMargin, -2 * m_nMargin);
    CBrush brush(GetSysColor(COLOR_BTNSHADOW));
    FrameRect(dc, &rcOutline, brush);
}

void CColourPaletteWnd::DrawDialogCell(CDC& dc) {
    const CRect& rcCell = m_rcDialogCell;
    // The top 2 * m_nMargin rows are left for the etched separator drawn below.
    CRect rc(rcCell.left, rcCell.top + 2 * m_nMargin, rcCell.right, rcCell.bottom);
    dc.FillSolidRect(&rc, GetSysColor(COLOR_BTNFACE));
    // Etched separator: a shadow row over a highlight row.
    int nLeft = rcCell.left + 2 * m_nMargin;
    int nRight = nLeft + rcCell.Width() - 4 * m_nMargin;
    CRect rcLine(nLeft, rcCell.top, nRight, rcCell.top + 1);
    dc.FillSolidRect(&rcLine, GetSysColor(COLOR_BTNSHADOW));
    rcLine.OffsetRect(0, 1);
    dc.FillSolidRect(&rcLine, GetSysColor(COLOR_BTNHIGHLIGHT));
    InflateRect(&rc, -1, -1);
    DrawSpecialFace(dc, rc, CELL_DIALOG, m_strDialogCell);
}

void CColourPaletteWnd::DrawSpecialFace(CDC& dc, const CRect& rc, int nCell,
                                        const CString& strText) {
    BOOL bChosenLook = nCell == m_nChosen && nCell != m_nHot;
    dc.FillSolidRect(&rc, GetSysColor(bChosenLook ? COLOR_3DLIGHT : COLOR_BTNFACE));
    DrawCellBorder(dc, rc, nCell);
    CSelectedObject font(&dc, &m_font);
    int nOldMode = dc.SetBkMode(TRANSPARENT);
    COLORREF crOldText = dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    CRect rcText = rc;
    // The class shares one device context (CS_CLASSDC), so the text colour and background mode are
    // restored.
    dc.DrawText(strText, -1, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SetTextColor(crOldText);
    dc.SetBkMode(nOldMode);
}

BOOL CColourPaletteWnd::ChangeHot(int nCell) {
    int nOld = m_nHot;
    m_nHot = nCell;
    {
        CClientDC dc(this);
        // The old cell is redrawn without the hot edge only when it differs. The new cell is
        // always redrawn.
        if (nOld != nCell)
            DrawCell(dc, nOld);
        DrawCell(dc, nCell);
    }
    // Cells other than colours and the automatic cell report the initial colour. Hovering red and
    // then the dialog cell sends the initial colour, but m_crResult stays red.
    COLORREF crColour = m_crInitial;
    if (nCell >= 0 && nCell < m_nColours)
        crColour = s_colourTable[nCell].crColour;
    else if (nCell == CELL_AUTO)
        crColour = kColourDefault;
    // The dialog cell shows no colour of its own: the result stays.
    if (nCell != CELL_DIALOG)
        m_crResult = crColour;
    // The return is FALSE when the picker's handling destroyed this window.
    return SendToPicker(WM_COLOURPICK_CHANGED, crColour);
}

void CColourPaletteWnd::OnMouseMove(UINT, CPoint point) {
    int nCell = m_geometry.HitTest(point);
    // Moves over gaps (CELL_NONE) keep the current hot cell.
    if (nCell != CELL_NONE && nCell != m_nHot)
        ChangeHot(nCell);
}

void CColourPaletteWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    PaletteKey key;
    switch (nChar) {
    case VK_DOWN:
        key = PaletteKey::Down;
        break;
    case VK_UP:
        key = PaletteKey::Up;
        break;
    case VK_RIGHT:
        key = PaletteKey::Right;
        break;
    case VK_LEFT:
        key = PaletteKey::Left;
        break;
    case VK_RETURN:
    case VK_SPACE:
        EndPick(TRUE);
        return;
    case VK_ESCAPE:
        m_crResult = m_crInitial;
        EndPick(FALSE);
        return;
    default:
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // The default key handling runs only if the window survived the change message.
    if (ChangeHot(Cells().Move(key, m_nHot)))
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CColourPaletteWnd::OnLButtonUp(UINT, CPoint) {
    // The capture brings releases from anywhere; where the cursor was decides.
    DWORD dwPos = GetMessagePos();
    // GetMessagePos gives the screen position at the release, which is compared with the screen
    // rectangle.
    EndPick(m_rcWindow.PtInRect(CPoint(LOWORD(dwPos), HIWORD(dwPos))));
}

void CColourPaletteWnd::EndPick(BOOL bAccepted) {
    // The capture is released first so the colour dialog gets the mouse.
    ReleaseOwnCapture();
    HWND hWnd = m_hWnd;
    // m_bDialogUp stops a second end that arrives during the dialog from opening another one.
    if (bAccepted && m_nHot == CELL_DIALOG && !m_bDialogUp) {
        m_bDialogUp = TRUE;
        CColorDialog dlg(m_crInitial, CC_FULLOPEN | CC_ANYCOLOR, this);
        INT_PTR nResult = dlg.DoModal();
        // If the window was destroyed while the dialog ran, no member may be touched.
        if (!IsAlive(hWnd))
            return;
        m_bDialogUp = FALSE;
        if (nResult == IDOK)
            m_crResult = dlg.GetColor();
        else
            bAccepted = FALSE;
    }
    if (!bAccepted)
        m_crResult = m_crInitial;
    // Returns at once if the picker's handler destroyed this window.
    if (!SendToPicker(bAccepted ? WM_COLOURPICK_ACCEPTED : WM_COLOURPICK_CANCELLED, m_crResult))
        return;
    // An end while the colour dialog is open leaves the window to the end
    // that opened the dialog.
    if (!m_bDialogUp)
        DestroyWindow();
}

BOOL CColourPaletteWnd::SendToPicker(UINT message, COLORREF crColour) {
    HWND hWnd = m_hWnd;
    // With no picker window nothing is sent, but liveness is still reported.
    if (m_pPicker && m_pPicker->GetSafeHwnd())
        ::SendMessageA(m_pPicker->GetSafeHwnd(), message, crColour, 0);
    return IsAlive(hWnd);
}

BOOL CColourPaletteWnd::IsAlive(HWND hWnd) const {
    // The object goes with its window; the handle is not reused meanwhile.
    return hWnd && FromHandlePermanent(hWnd) == this;
}

void CColourPaletteWnd::ReleaseOwnCapture() {
    // Another window's capture (inside the colour dialog, say) is not ours.
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
}

void CColourPaletteWnd::OnKillFocus(CWnd* pNewWnd) {
    // Losing focus gives up the capture, so the mouse is not held while another window has focus.
    ReleaseOwnCapture();
    CWnd::OnKillFocus(pNewWnd);
}

void CColourPaletteWnd::OnActivateApp(BOOL bActive, DWORD) {
    // A palette is hidden only on its way out (its picker or the dialog is
    // being destroyed): the activation it loses then is no choice to report,
    // and that destruction is already under way.
    if (!bActive && IsWindowVisible())
        EndPick(FALSE);
}

BOOL CColourPaletteWnd::OnQueryNewPalette() {
    // Repainting at once realizes the palette in DrawColourCell while this window gains focus.
    Invalidate();
    UpdateWindow();
    return TRUE;
}

void CColourPaletteWnd::OnPaletteChanged(CWnd* pFocusWnd) {
    // Another window changed the system palette, so the cells are repainted to remap their
    // colours.
    if (pFocusWnd != this)
        Invalidate();
}

void CColourPaletteWnd::OnDestroy() {
    if (m_pPicker) {
        // Clearing the pointer makes any later SendToPicker send nothing.
        m_pPicker->OnPaletteGone();
        m_pPicker = nullptr;
    }
    CWnd::OnDestroy();
}

void CColourPaletteWnd::PostNcDestroy() {
    // The window owns the object, so it must be allocated with new and not used after
    // DestroyWindow.
    delete this;
}
