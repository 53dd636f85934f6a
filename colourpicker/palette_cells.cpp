/*
 * Holds the palette's cell logic without any window: row counts, the mapping between cell numbers
 * and grid positions, and arrow-key movement. Colour cells are 0 to 39, row-major. Movement passes
 * through the automatic cell before row 0 and through the dialog cell after the last row.
 */
#include "colourpicker/palette_cells.h"

#include "colourpicker/colour_table.h"

namespace {

const int kFirst = 0;
const int kLast = kPaletteColours - 1;

} // namespace

// Rounds up: 40 colours in 8 columns give 5 rows, and 41 give 6.
int PaletteRows(int nColours, int nColumns) {
    return nColours / nColumns + (nColours % nColumns ? 1 : 0);
}

// Special rows are matched first, and only when that cell exists. For example, (4, 7) gives 39,
// while (5, 0) gives 40, which is past the table and so becomes CELL_NONE.
int PaletteCells::CellIndex(int nRow, int nCol) const {
    if ((nRow == CELL_DIALOG || nCol == CELL_DIALOG) && bDialogCell)
        return CELL_DIALOG;
    if ((nRow == CELL_AUTO || nCol == CELL_AUTO) && bAutoCell)
        return CELL_AUTO;
    if (nRow < 0 || nCol < 0 || nRow >= nRows || nCol >= kPaletteColumns)
        return CELL_NONE;
    int nIndex = nRow * kPaletteColumns + nCol;
    return nIndex < kPaletteColours ? nIndex : CELL_NONE;
}

PaletteCells::Position PaletteCells::PositionOf(int nCell) const {
    if (IsColourCell(nCell))
        return {nCell / kPaletteColumns, nCell % kPaletteColumns};
    if (nCell == CELL_DIALOG || nCell == CELL_AUTO)
        return {nCell, nCell};
    return {-1, -1};
}

BOOL PaletteCells::IsColourCell(int nCell) const {
    return nCell >= 0 && nCell < kPaletteColours;
}

int PaletteCells::AutoElseDialogElseLast() const {
    return bAutoCell ? CELL_AUTO : bDialogCell ? CELL_DIALOG : kLast;
}

int PaletteCells::DialogElseAutoElseFirst() const {
    return bDialogCell ? CELL_DIALOG : bAutoCell ? CELL_AUTO : kFirst;
}

int PaletteCells::Move(PaletteKey key, int nHot) const {
    const BOOL bForward = key == PaletteKey::Down || key == PaletteKey::Right;
    if (nHot == CELL_AUTO && bForward)
        return kFirst;
    if (nHot == CELL_AUTO)
        return bDialogCell ? CELL_DIALOG : kLast;
    if (nHot == CELL_DIALOG && bForward)
        return bAutoCell ? CELL_AUTO : kFirst;
    if (nHot == CELL_DIALOG)
        return kLast;

    // CELL_NONE has position (-1, -1). From there Up and Left fall back to the automatic side,
    // while Down and Right get CELL_NONE from CellIndex and go to the dialog side.
    Position pos = PositionOf(nHot);
    int nRow = pos.nRow;
    int nCol = pos.nCol;
    switch (key) {
    case PaletteKey::Down:
        ++nRow;
        break;
    case PaletteKey::Up:
        if (nRow <= 0)
            return AutoElseDialogElseLast();
        --nRow;
        break;
    case PaletteKey::Right:
        if (nCol < kPaletteColumns - 1) {
            ++nCol;
        } else {
            ++nRow;
            nCol = 0;
        }
        break;
    case PaletteKey::Left:
        if (nCol > 0) {
            --nCol;
        } else if (nRow > 0) {
            --nRow;
            nCol = kPaletteColumns - 1;
        } else {
            return AutoElseDialogElseLast();
        }
        break;
    }
    int nCell = CellIndex(nRow, nCol);
    // Stepping off the grid lands on the dialog cell, else the automatic cell, else cell 0. For
    // example, Down from 35 (row 4) reaches index 43.
    return IsColourCell(nCell) ? nCell : DialogElseAutoElseFirst();
}

int PaletteCells::ChosenCell(COLORREF crColour) const {
    if (crColour == kColourDefault && bAutoCell)
        return CELL_AUTO;
    int nIndex = ColourTableIndex(crColour);
    if (nIndex >= 0)
        return nIndex;
    // Any colour not in the table marks the dialog cell when there is one; kColourDefault without
    // an automatic cell also ends here.
    return bDialogCell ? CELL_DIALOG : CELL_NONE;
}
