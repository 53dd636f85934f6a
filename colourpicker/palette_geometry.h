// Where a palette's cells lie, how large its window is and where it goes on
// the screen; and the arrow area of the picker button.
#pragma once

#include "afx/geometry.h"
#include "colourpicker/palette_cells.h"

// Side of a cell for the given margin: 18, or larger when the inset colour
// square would be too small.
int PaletteCellSize(int nMargin);

class PaletteGeometry {
public:
    // sizeText: the widest and the tallest of the special cells' texts.
    PaletteGeometry(const PaletteCells& cells, int nMargin, int nCellSize, SIZE sizeText);

    const PaletteCells& Cells() const { return m_cells; }
    CSize WindowSize() const { return m_sizeWindow; }
    const CRect& AutoCell() const { return m_rcAutoCell; }
    const CRect& DialogCell() const { return m_rcDialogCell; }
    CRect CellRect(int nIndex) const;
    // The cell the mouse at a client point makes hot; CELL_NONE where that
    // changes nothing.
    int HitTest(POINT ptClient) const;

private:
    PaletteCells m_cells;
    int m_nMargin;
    int m_nCellSize;
    CSize m_sizeWindow;
    CRect m_rcAutoCell;
    CRect m_rcDialogCell;
};

// The window moved into the screen: left when it sticks out at the right, to
// 0 when it sticks out at the left, and above the button (up by its own
// height and the picker's) when it sticks out at the bottom.
CRect FitPaletteToScreen(const RECT& rcWindow, SIZE sizeScreen, int nPickerHeight);

// The drop-down arrow of a picker of the given client size, from the system's
// edge sizes and scroll thumb sizes.
CRect PickerArrowRect(SIZE sizeClient, SIZE sizeEdge, int cxHThumb, int cyVThumb);
