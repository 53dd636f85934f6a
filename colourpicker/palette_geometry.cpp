/*
 * Turns a cell layout, margin, cell side and text size into pixel rectangles: the window size, the
 * special cells, each colour cell and the reverse hit test. Also moves the palette onto the screen
 * and places the picker's arrow.
 */
#include "colourpicker/palette_geometry.h"

#include <algorithm>

#include "colourpicker/colour_table.h"

int PaletteCellSize(int nMargin) {
    const int nSize = 18;
    // Keeps the side minus (2 × margin + 2) at least 5: margin 4 gives 18, and margin 6 gives 19.
    return nSize - (2 * nMargin + 2) < 5 ? 2 * nMargin + 7 : nSize;
}

PaletteGeometry::PaletteGeometry(const PaletteCells& cells, int nMargin, int nCellSize,
                                 SIZE sizeText)
    : m_cells(cells), m_nMargin(nMargin), m_nCellSize(nCellSize) {
    const int m = nMargin;
    int cx = kPaletteColumns * nCellSize + 2 * m;
    int cy = cells.nRows * nCellSize + 2 * m;
    const int cxText = sizeText.cx + 2 * m;
    const int cyText = sizeText.cy + 4 * m + 2;
    // Example with margin 2, side 18 and an automatic cell with 100 × 16 text. The grid is 148 ×
    // 94 and the text box 104 × 26, so the width stays 148. The automatic cell is (2, 2, 146, 30)
    // and the height grows to 126.
    if (cells.bAutoCell || cells.bDialogCell)
        cx = std::max(cx, cxText);
    if (cells.bAutoCell) {
        m_rcAutoCell.SetRect(m, m, cx - m, cyText + 2 * m);
        cy += cyText + 3 * m;
    }
    if (cells.bDialogCell) {
        m_rcDialogCell.SetRect(m, cy, cx - m, cy + m + cyText);
        cy += cyText + 3 * m;
    }
    m_sizeWindow = CSize(cx, cy);
}

CRect PaletteGeometry::CellRect(int nIndex) const {
    int nTop = (nIndex / kPaletteColumns) * m_nCellSize + m_nMargin;
    if (m_cells.bAutoCell)
        nTop += m_rcAutoCell.Height() + m_nMargin;
    int nLeft = (nIndex % kPaletteColumns) * m_nCellSize + m_nMargin;
    return CRect(nLeft, nTop, nLeft + m_nCellSize, nTop + m_nCellSize);
}

int PaletteGeometry::HitTest(POINT ptClient) const {
    CPoint pt(ptClient.x - m_nMargin, ptClient.y - m_nMargin);
    if (m_cells.bDialogCell && m_rcDialogCell.PtInRect(pt))
        return CELL_DIALOG;
    if (m_cells.bAutoCell && m_rcAutoCell.PtInRect(pt))
        return CELL_AUTO;
    // The special cells are tested first; below the automatic cell, the point is shifted up by
    // that cell's height before rows are counted.
    if (m_cells.bAutoCell)
        pt.y -= m_rcAutoCell.Height();
    // Division truncates toward zero, so the margins count as edge cells.
    int nIndex = m_cells.CellIndex(pt.y / m_nCellSize, pt.x / m_nCellSize);
    return nIndex >= 0 ? nIndex : CELL_NONE;
}

CRect FitPaletteToScreen(const RECT& rcWindow, SIZE sizeScreen, int nPickerHeight) {
    CRect rc(rcWindow);
    // The right edge is corrected before the left, so a window wider than the screen ends at x =
    // 0.
    if (rc.right > sizeScreen.cx)
        rc.OffsetRect(sizeScreen.cx - rc.right, 0);
    if (rc.left < 0)
        rc.OffsetRect(-rc.left, 0);
    if (rc.bottom > sizeScreen.cy)
        rc.OffsetRect(0, -(rc.Height() + nPickerHeight));
    return rc;
}

CRect PickerArrowRect(SIZE sizeClient, SIZE sizeEdge, int cxHThumb, int cyVThumb) {
    // Edges of 2 × 2 and thumbs of 16 give a 16-pixel arrow; in a 100 × 24 client area it is (82,
    // 2, 98, 22).
    int cxArrow = std::max({5 * (int)sizeEdge.cx, cxHThumb, cyVThumb, 5 * (int)sizeEdge.cy});
    return CRect(sizeClient.cx - cxArrow - sizeEdge.cx, sizeEdge.cy, sizeClient.cx - sizeEdge.cx,
                 sizeClient.cy - sizeEdge.cy);
}
