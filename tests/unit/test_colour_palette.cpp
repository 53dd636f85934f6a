// The picker palette's cells, keyboard moves, geometry and screen fitting.
#include "colourpicker/colour_table.h"
#include "colourpicker/palette_cells.h"
#include "colourpicker/palette_geometry.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Five rows of eight colours. The second field turns on the automatic cell and the third the
// dialog cell, which is what the cases below expect of kWithAuto and kWithDialog.
const int kRows = 5;
const PaletteCells kPlain = {kRows, FALSE, FALSE};
const PaletteCells kWithDialog = {kRows, FALSE, TRUE};
const PaletteCells kWithAuto = {kRows, TRUE, FALSE};
const PaletteCells kWithBoth = {kRows, TRUE, TRUE};

// These are cell indices: black is the first cell, white the last, and red sits at row 2, column
// 0, which is 2 × 8 = 16.
const int kBlack = 0;
const int kRed = 16;
const int kWhite = 39;

TEST(ColourTable, ColourValuesAndNamesAsPublished) {
    // The COLORREF column (0x00BBGGRR) written out, against the RGB triples
    // the table is built from.
    const COLORREF expected[kPaletteColours] = {
        0x000000, 0x002AA5, 0x404000, 0x005500, 0x5E0000, 0x8B0000, 0x82004B, 0x282828,
        0x00008B, 0x2068FF, 0x008B8B, 0x009300, 0x8E8E38, 0xFF0000, 0xC07B7B, 0x666666,
        0x0000FF, 0x5BADFF, 0x32CD32, 0x71B33C, 0xD4FF7F, 0xC09E7D, 0x800080, 0x7F7F7F,
        0xCBC0FF, 0x00D7FF, 0x00FFFF, 0x00FF00, 0xD0E040, 0xFFFFC0, 0x480048, 0xC0C0C0,
        0xE1E4FF, 0x8CB4D2, 0xE0FFFF, 0x98FB98, 0xEEEEAF, 0x8B8368, 0xFAE6E6, 0xFFFFFF};
    for (int i = 0; i < kPaletteColours; ++i)
        EXPECT_EQ(expected[i], s_colourTable[i].crColour) << i;
    // The names are checked at a few indices only, each exactly as stored.
    EXPECT_STREQ("Brown", s_colourTable[1].pszName);
    EXPECT_STREQ("Grey - 40", s_colourTable[15].pszName);
    EXPECT_STREQ("Pale green ", s_colourTable[35].pszName);
    EXPECT_STREQ("White", s_colourTable[39].pszName);
}

TEST(PaletteCells, RowsRoundUp) {
    // 40 colours fill exactly 5 rows of 8, one more needs a sixth row, and a single colour still
    // takes a whole row.
    EXPECT_EQ(5, PaletteRows(40, 8));
    EXPECT_EQ(6, PaletteRows(41, 8));
    EXPECT_EQ(1, PaletteRows(1, 8));
}

struct IndexCase {
    PaletteCells cells;
    int nRow;
    int nCol;
    int nExpected;
};

TEST(PaletteCells, CellIndexEdges) {
    // Rows and columns of −2 and −3 stand for the special cells. On either coordinate, −2 reaches
    // the dialog cell and −3 the automatic one, but only when that cell is enabled. With both
    // cells enabled, (−2, −3) gives the dialog cell. Any other negative index, and any index past
    // the rows, the eight columns or the colour count, gives CELL_NONE.
    const IndexCase cases[] = {
        {kPlain, 0, 0, 0},
        {kPlain, 4, 7, 39},
        {kPlain, 2, 0, kRed},
        {kPlain, 5, 0, CELL_NONE},
        {kPlain, 0, 8, CELL_NONE},
        {kPlain, -1, 0, CELL_NONE},
        {kPlain, 0, -1, CELL_NONE},
        {kPlain, -2, -2, CELL_NONE},
        {kPlain, -3, 0, CELL_NONE},
        {kWithDialog, -2, 3, CELL_DIALOG},
        {kWithDialog, 3, -2, CELL_DIALOG},
        {kWithDialog, -3, -3, CELL_NONE},
        {kWithAuto, -3, 1, CELL_AUTO},
        {kWithAuto, 1, -3, CELL_AUTO},
        {kWithAuto, -2, -2, CELL_NONE},
        {kWithBoth, -2, -3, CELL_DIALOG},
        {kWithBoth, -3, -3, CELL_AUTO},
        // A short last row: cells past the colour count do not exist.
        {{6, FALSE, FALSE}, 5, 0, CELL_NONE},
    };
    // The message names the row, the column and both flags, because the same indices mean
    // different cells under different flags.
    for (const IndexCase& c : cases)
        EXPECT_EQ(c.nExpected, c.cells.CellIndex(c.nRow, c.nCol))
            << c.nRow << "," << c.nCol << " auto " << c.cells.bAutoCell << " dialog "
            << c.cells.bDialogCell;
}

struct MoveCase {
    PaletteCells cells;
    PaletteKey key;
    int nFrom;
    int nTo;
};

// Names the key for failure messages, and "?" covers any value outside the four.
const char* KeyName(PaletteKey key) {
    switch (key) {
    case PaletteKey::Down:
        return "Down";
    case PaletteKey::Up:
        return "Up";
    case PaletteKey::Right:
        return "Right";
    case PaletteKey::Left:
        return "Left";
    }
    return "?";
}

TEST(PaletteCells, KeyboardMovesFollowTheTable) {
    using K = PaletteKey;
    // Down and Up move by a row of eight, and Right and Left by one cell, across row ends too (7
    // to 8). Leaving the grid runs through a ring: the grid, then the dialog cell, then the
    // automatic cell, then the grid again, in whichever cells are enabled. Re-entering the grid
    // lands on black going Down or Right and on white going Up or Left, whatever the column, so
    // with no special cells 33 Down gives 0.
    const MoveCase cases[] = {
        // Inside the grid.
        {kWithDialog, K::Down, 3, 11},
        {kWithDialog, K::Up, 11, 3},
        {kWithDialog, K::Right, 3, 4},
        {kWithDialog, K::Right, 7, 8},
        {kWithDialog, K::Left, 4, 3},
        {kWithDialog, K::Left, 8, 7},
        // The system's settings: a dialog cell and no automatic cell.
        {kWithDialog, K::Down, 35, CELL_DIALOG},
        {kWithDialog, K::Down, CELL_DIALOG, kBlack},
        {kWithDialog, K::Right, kWhite, CELL_DIALOG},
        {kWithDialog, K::Left, kBlack, CELL_DIALOG},
        {kWithDialog, K::Up, CELL_DIALOG, kWhite},
        {kWithDialog, K::Up, 2, CELL_DIALOG},
        {kWithDialog, K::Right, CELL_DIALOG, kBlack},
        {kWithDialog, K::Left, CELL_DIALOG, kWhite},
        // Both special cells.
        {kWithBoth, K::Down, 36, CELL_DIALOG},
        {kWithBoth, K::Down, CELL_DIALOG, CELL_AUTO},
        {kWithBoth, K::Down, CELL_AUTO, kBlack},
        {kWithBoth, K::Up, kBlack, CELL_AUTO},
        {kWithBoth, K::Up, CELL_AUTO, CELL_DIALOG},
        {kWithBoth, K::Up, CELL_DIALOG, kWhite},
        {kWithBoth, K::Right, kWhite, CELL_DIALOG},
        {kWithBoth, K::Right, CELL_DIALOG, CELL_AUTO},
        {kWithBoth, K::Right, CELL_AUTO, kBlack},
        {kWithBoth, K::Left, kBlack, CELL_AUTO},
        {kWithBoth, K::Left, CELL_AUTO, CELL_DIALOG},
        {kWithBoth, K::Left, CELL_DIALOG, kWhite},
        // Only the automatic cell.
        {kWithAuto, K::Down, 39, CELL_AUTO},
        {kWithAuto, K::Right, kWhite, CELL_AUTO},
        {kWithAuto, K::Up, CELL_AUTO, kWhite},
        {kWithAuto, K::Left, CELL_AUTO, kWhite},
        {kWithAuto, K::Up, 5, CELL_AUTO},
        // No special cells: the grid wraps around.
        {kPlain, K::Down, 33, 0},
        {kPlain, K::Right, kWhite, kBlack},
        {kPlain, K::Left, kBlack, kWhite},
        {kPlain, K::Up, 6, kWhite},
        // Nothing hot yet.
        {kWithDialog, K::Down, CELL_NONE, CELL_DIALOG},
        {kWithDialog, K::Right, CELL_NONE, CELL_DIALOG},
        {kWithDialog, K::Up, CELL_NONE, CELL_DIALOG},
        {kWithBoth, K::Left, CELL_NONE, CELL_AUTO},
        {kPlain, K::Down, CELL_NONE, kBlack},
        {kPlain, K::Up, CELL_NONE, kWhite},
    };
    // From CELL_NONE, kWithDialog goes to the dialog cell on Down, Right and Up alike, and
    // kWithBoth goes Left to the automatic cell. The plain grid starts at black going down and at
    // white going up.
    for (const MoveCase& c : cases)
        EXPECT_EQ(c.nTo, c.cells.Move(c.key, c.nFrom))
            << KeyName(c.key) << " from " << c.nFrom << " auto " << c.cells.bAutoCell << " dialog "
            << c.cells.bDialogCell;
}

TEST(PaletteCells, ChosenCellFromTheOpeningColour) {
    // The opening colour picks the cell that holds it. A colour not in the table picks the dialog
    // cell when there is one and CELL_NONE otherwise. kColourDefault picks the automatic cell,
    // then falls back the same way.
    EXPECT_EQ(kRed, kWithDialog.ChosenCell(0x0000FF));
    EXPECT_EQ(kBlack, kWithDialog.ChosenCell(0x000000));
    EXPECT_EQ(kWhite, kPlain.ChosenCell(0xFFFFFF));
    EXPECT_EQ(CELL_DIALOG, kWithDialog.ChosenCell(0x123456));
    EXPECT_EQ(CELL_NONE, kPlain.ChosenCell(0x123456));
    EXPECT_EQ(CELL_AUTO, kWithBoth.ChosenCell(kColourDefault));
    EXPECT_EQ(CELL_DIALOG, kWithDialog.ChosenCell(kColourDefault));
    EXPECT_EQ(CELL_NONE, kPlain.ChosenCell(kColourDefault));
}

TEST(PaletteGeometry, CellSizeGrowsOnlyForWideMargins) {
    // Margins of 2 and 5 both keep the 18-pixel cell, while a margin of 6 gives 2 × 6 + 7 = 19.
    EXPECT_EQ(18, PaletteCellSize(2));
    EXPECT_EQ(18, PaletteCellSize(5));
    EXPECT_EQ(2 * 6 + 7, PaletteCellSize(6));
}

// Margin 2, cell 18, texts at most 70 x 13 (the dialog cell's, in the
// message font).
const int m = 2;
const int s = 18;
const SIZE kText = {70, 13};
// The text height plus four margins and two pixels: 13 + 8 + 2 = 23 with m = 2.
const int kTextHeight = 13 + 4 * m + 2;

TEST(PaletteGeometry, PlainGridHasNoSpecialCells) {
    // With the grid only, the window is 8 × 18 + 4 = 148 wide and 5 × 18 + 4 = 94 high, and cell 0
    // starts one margin in.
    PaletteGeometry g(kPlain, m, s, SIZE{0, 0});
    EXPECT_EQ(CSize(8 * s + 2 * m, 5 * s + 2 * m), g.WindowSize());
    EXPECT_EQ(CRect(m, m, m + s, m + s), g.CellRect(0));
    EXPECT_EQ(CRect(7 * s + m, 4 * s + m, 8 * s + m, 5 * s + m), g.CellRect(39));
}

TEST(PaletteGeometry, DialogCellSitsBelowTheGrid) {
    PaletteGeometry g(kWithDialog, m, s, kText);
    // The dialog cell starts where the 94-pixel grid ends, spans the eight columns and is 2 + 23
    // tall, so it runs from 94 to 119. The window adds the text height and three margins: 94 + 23
    // + 6 = 123.
    const int cyGrid = 5 * s + 2 * m;
    EXPECT_EQ(CSize(8 * s + 2 * m, cyGrid + kTextHeight + 3 * m), g.WindowSize());
    EXPECT_EQ(CRect(m, cyGrid, 8 * s + m, cyGrid + m + kTextHeight), g.DialogCell());
    EXPECT_EQ(CRect(m + s, m, m + 2 * s, m + s), g.CellRect(1));
}

TEST(PaletteGeometry, AutoCellPushesTheGridDown) {
    PaletteGeometry g(kWithBoth, m, s, kText);
    // The automatic cell runs from y 2 to 23 + 4 = 27, so it is 25 tall, and the grid starts at 2
    // + 25 + 2 = 29.
    const CRect rcAuto(m, m, 8 * s + m, kTextHeight + 2 * m);
    EXPECT_EQ(rcAuto, g.AutoCell());
    const int nGridTop = m + rcAuto.Height() + m;
    EXPECT_EQ(CRect(m, nGridTop, m + s, nGridTop + s), g.CellRect(0));
    // Everything above the dialog cell is the grid plus the automatic cell's text height and three
    // margins: 94 + 23 + 6 = 123.
    const int cyAbove = 5 * s + 2 * m + kTextHeight + 3 * m;
    EXPECT_EQ(CRect(m, cyAbove, 8 * s + m, cyAbove + m + kTextHeight), g.DialogCell());
    EXPECT_EQ(CSize(8 * s + 2 * m, cyAbove + kTextHeight + 3 * m), g.WindowSize());
}

TEST(PaletteGeometry, WideTextWidensTheWindow) {
    const SIZE sizeWide = {200, 13};
    PaletteGeometry g(kWithDialog, m, s, sizeWide);
    // The 200-pixel text is wider than the 144-pixel grid, so the window becomes 200 + 4 = 204
    // wide and the dialog cell takes the text's width.
    EXPECT_EQ(200 + 2 * m, g.WindowSize().cx);
    EXPECT_EQ(CRect(m, 5 * s + 2 * m, 200 + m, 5 * s + 2 * m + m + kTextHeight), g.DialogCell());
    // Without special cells the texts are not measured at all.
    EXPECT_EQ(8 * s + 2 * m, PaletteGeometry(kPlain, m, s, sizeWide).WindowSize().cx);
}

struct HitCase {
    PaletteCells cells;
    POINT pt;
    int nExpected;
};

TEST(PaletteGeometry, HitTestShiftsByTheMarginAndKeepsOnlyRealCells) {
    const int cyGrid = 5 * s + 2 * m;
    const int nAutoHeight = kTextHeight + m;
    // Points are taken relative to the margin before the cell size divides them, so (0, 0) in the
    // top-left margin still hits cell 0, while x = 8 × 18 + 2 = 146 falls past the last column. In
    // the dialog case y = 94, the dialog cell's top edge, hits nothing, while y = 96 hits the
    // cell. With both cells, y = 29 is the grid's first row and 29 + 18 = 47 its second.
    const HitCase cases[] = {
        {kWithDialog, {m + 1, m + 1}, 0},
        {kWithDialog, {m + s - 1, m + 1}, 0},
        {kWithDialog, {m + s, m + 1}, 1},
        {kWithDialog, {0, 0}, 0},
        {kWithDialog, {8 * s + m, 5}, CELL_NONE},
        {kWithDialog, {m + 7 * s + m, m + 4 * s + m}, 39},
        {kWithDialog, {m + 10, m + 5 * s + m}, CELL_NONE},
        {kWithDialog, {m + 10, cyGrid + m}, CELL_DIALOG},
        {kWithDialog, {-3 * s, -3 * s}, CELL_NONE},
        {kWithDialog, {-3 * s, 0}, CELL_NONE},
        {kPlain, {m + 10, cyGrid + m}, CELL_NONE},
        {kWithBoth, {m + 10, m + m}, CELL_AUTO},
        {kWithBoth, {m + 10, 2 * m + nAutoHeight}, 0},
        {kWithBoth, {m + 10, 2 * m + nAutoHeight + s}, 8},
    };
    // Each case builds its own geometry from the case's flags with the same margin, cell size and
    // text size.
    for (const HitCase& c : cases) {
        PaletteGeometry g(c.cells, m, s, kText);
        EXPECT_EQ(c.nExpected, g.HitTest(c.pt)) << c.pt.x << "," << c.pt.y;
    }
}

struct FitCase {
    RECT rcWindow;
    RECT rcExpected;
};

TEST(PaletteGeometry, FitToScreenMovesInsideOrAboveTheButton) {
    const SIZE sizeScreen = {1024, 768};
    const int nPickerHeight = 23;
    // On a 1024 × 768 screen, a window past the right edge moves left by its overrun (950 to 874),
    // and one past the left edge moves to 0. A window past the bottom moves above the button, up
    // by its own height of 140 plus the 23-pixel picker (700 to 537). Windows that touch an edge
    // exactly stay where they are.
    const FitCase cases[] = {
        {{100, 200, 250, 340}, {100, 200, 250, 340}},
        {{1024 - 150, 200, 1024, 340}, {1024 - 150, 200, 1024, 340}},
        {{950, 200, 1100, 340}, {874, 200, 1024, 340}},
        {{-20, 200, 130, 340}, {0, 200, 150, 340}},
        {{100, 700, 250, 840}, {100, 700 - 140 - 23, 250, 840 - 140 - 23}},
        {{100, 628, 250, 768}, {100, 628, 250, 768}},
        {{990, 700, 1140, 840}, {874, 537, 1024, 677}},
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(CRect(c.rcExpected), FitPaletteToScreen(c.rcWindow, sizeScreen, nPickerHeight))
            << c.rcWindow.left << "," << c.rcWindow.top;
    // Wider than the screen: the left edge wins.
    EXPECT_EQ(CRect(0, 0, 1200, 100), FitPaletteToScreen(RECT{50, 0, 1250, 100}, sizeScreen, 0));
}

TEST(PaletteGeometry, ArrowTakesTheWidestOfEdgesAndThumbs) {
    const SIZE sizeClient = {75, 23};
    // The arrow sits against the right side inside the client edge: its right is 75 minus the
    // edge's cx, and its top and bottom are inset by the edge's cy. In the first three cases its
    // width is the larger of the last two arguments. The last two cases give 25 with edges of 2
    // and 5, and 20 with edges of 4 and 1.
    EXPECT_EQ(CRect(75 - 16 - 2, 2, 73, 21), PickerArrowRect(sizeClient, SIZE{2, 2}, 16, 16));
    EXPECT_EQ(CRect(75 - 20 - 2, 2, 73, 21), PickerArrowRect(sizeClient, SIZE{2, 2}, 20, 16));
    EXPECT_EQ(CRect(75 - 18 - 2, 2, 73, 21), PickerArrowRect(sizeClient, SIZE{2, 2}, 10, 18));
    EXPECT_EQ(CRect(75 - 25 - 2, 5, 73, 18), PickerArrowRect(sizeClient, SIZE{2, 5}, 10, 10));
    EXPECT_EQ(CRect(75 - 20 - 4, 1, 71, 22), PickerArrowRect(sizeClient, SIZE{4, 1}, 10, 10));
}

} // namespace
