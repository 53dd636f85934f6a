// The drop-down palette of a colour picker: a borderless pop-up holding the
// mouse capture, with 40 colour cells and optional automatic and dialog
// cells, driven by mouse and keyboard. It reports the outcome to its picker
// and deletes itself when its window is gone.
#pragma once

#include "afx/afx.h"

#include "colourpicker/palette_geometry.h"

class CColourPicker;

class CColourPaletteWnd : public CWnd {
public:
    CColourPaletteWnd();

    // Opens at ptScreen, already showing and capturing the mouse; FALSE when
    // the window could not be created (the object is then the caller's).
    BOOL Create(CPoint ptScreen, COLORREF crColour, CColourPicker* pPicker, LPCSTR lpszAutoCell,
                LPCSTR lpszDialogCell);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Where the cells lie, for the texts measured at creation.
    const PaletteGeometry& Geometry() const { return m_geometry; }

    int m_nColours;
    int m_nColumns;
    int m_nRows;
    int m_nCellSize;
    int m_nMargin;
    int m_nHot = CELL_NONE;
    int m_nChosen = CELL_NONE;
    CString m_strAutoCell;
    CString m_strDialogCell;
    CRect m_rcDialogCell;
    CRect m_rcAutoCell;
    CRect m_rcWindow;
    CFont m_font;
    CPalette m_palette;
    COLORREF m_crInitial = 0;
    COLORREF m_crResult = 0;
    CToolTipCtrl m_tips;
    CColourPicker* m_pPicker = nullptr;
    BOOL m_bDialogUp = FALSE;

protected:
    void PostNcDestroy() override;

    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnDestroy();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);

    DECLARE_MESSAGE_MAP()

private:
    PaletteCells Cells() const;
    void CreateMessageFont();
    void CreateColourPalette();
    // The widest and the tallest of the special cells' texts.
    CSize MeasureCellTexts();
    void SizeAndPlace();
    void AddTips();

    void DrawCell(CDC& dc, int nCell);
    void DrawColourCell(CDC& dc, int nIndex);
    void DrawAutoCell(CDC& dc);
    void DrawDialogCell(CDC& dc);
    // Background, borders and text shared by the two special cells.
    void DrawSpecialFace(CDC& dc, const CRect& rc, int nCell, const CString& strText);
    void DrawCellBorder(CDC& dc, const CRect& rc, int nCell);

    // FALSE when the palette did not survive what the message led to.
    BOOL ChangeHot(int nCell);
    void EndPick(BOOL bAccepted);
    BOOL SendToPicker(UINT message, COLORREF crColour);
    BOOL IsAlive(HWND hWnd) const;
    void ReleaseOwnCapture();

    // Laid out once the cell texts are measured; the bare grid before.
    PaletteGeometry m_geometry;
};
