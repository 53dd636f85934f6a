// The colour picker: an owner-drawn push button showing a colour as a sunken
// swatch with a drop-down arrow; its click opens a palette of named colours
// below it, and the outcome is reported to the button's parent.
#pragma once

#include "afx/afx.h"

#include "colourpicker/colour_table.h"

// Notifications to the picker's parent, sent: WPARAM a colour, LPARAM the
// picker's control id. The palette sends CHANGED, ACCEPTED and CANCELLED to
// its picker the same way, with LPARAM 0.
const UINT WM_COLOURPICK_CHANGED = WM_USER + 1001;
const UINT WM_COLOURPICK_OPENED = WM_USER + 1002;
const UINT WM_COLOURPICK_CLOSED = WM_USER + 1003;
const UINT WM_COLOURPICK_ACCEPTED = WM_USER + 1004;
const UINT WM_COLOURPICK_CANCELLED = WM_USER + 1005;

// Values of m_nTarget.
const int PICK_TARGET_LABEL = 1;
const int PICK_TARGET_FACE = 2;

class CColourPaletteWnd;

class CColourPicker : public CButton {
    DECLARE_DYNCREATE(CColourPicker)

public:
    CColourPicker();
    ~CColourPicker() override;

    COLORREF GetCurrentColour() const;
    void SetCurrentColour(COLORREF crColour);
    void SetFaceColour(COLORREF crColour);
    void SetLabelColour(COLORREF crColour);
    // A null text counts as empty: the palette then has no such cell.
    void SetAutoCellText(LPCSTR lpszText);
    void SetDialogCellText(LPCSTR lpszText);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    BOOL m_bPaletteOpen = FALSE;
    BOOL m_bLiveTracking = FALSE;
    COLORREF m_crFace;
    COLORREF m_crLabel;
    int m_nTarget = PICK_TARGET_FACE;
    CRect m_rcArrow;
    CString m_strAutoCell;
    CString m_strDialogCell;

protected:
    void PreSubclassWindow() override;
    void RecalcArrow();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClicked();
    afx_msg LRESULT OnHotColour(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAccepted(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCancelled(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    friend class CColourPaletteWnd;

    // FALSE when the picker's window did not survive the parent's handling.
    BOOL NotifyParent(UINT message, COLORREF crColour);
    void Repaint();
    // Destroys an open palette without letting it report back.
    void ClosePalette();
    // The palette's window is going, reported or not.
    void OnPaletteGone();

    CColourPaletteWnd* m_pPalette = nullptr;
};

// Loads crColour into the picker attached to control nIDC, or saves its
// colour there. The control must already be attached (DDX_Control).
void DDX_CurrentColour(CDataExchange* pDX, int nIDC, COLORREF& crColour);
