// Which cells a palette has and how the hot cell moves between them: the
// colour cells 0 to 39 in rows of 8, an optional automatic cell above them
// and an optional dialog cell below.
#pragma once

#include "afx/wintypes.h"

const int CELL_NONE = -1;
const int CELL_DIALOG = -2;
const int CELL_AUTO = -3;

enum class PaletteKey { Down, Up, Right, Left };

// Rows needed for nColours cells, nColumns to a row.
int PaletteRows(int nColours, int nColumns);

struct PaletteCells {
    int nRows;
    BOOL bAutoCell;
    BOOL bDialogCell;

    // A colour cell's index; the special cell for row or column -2 (dialog)
    // or -3 (automatic) when it exists; CELL_NONE for anything else.
    int CellIndex(int nRow, int nCol) const;
    // The hot cell after an arrow key; nHot may be any cell or CELL_NONE.
    int Move(PaletteKey key, int nHot) const;
    // The cell showing the colour a palette opens with.
    int ChosenCell(COLORREF crColour) const;

private:
    struct Position {
        int nRow;
        int nCol;
    };
    // Row and column of a colour cell; (-2, -2) for the dialog cell, (-3, -3)
    // for the automatic cell, (-1, -1) for none.
    Position PositionOf(int nCell) const;
    BOOL IsColourCell(int nCell) const;
    // The first existing of: automatic, dialog, last colour cell.
    int AutoElseDialogElseLast() const;
    // The first existing of: dialog, automatic, first colour cell.
    int DialogElseAutoElseFirst() const;
};
