// The base of every display in a pane: captions, off-screen painting, the
// context menu, mouse-leave tracking, the host's payload messages common to
// all displays and the object's end of life.
#pragma once

#include "afx/afx.h"

#include "vantry/vantry_api.h"
#include "vantry/display/display_colors.h"

class CVantryWnd;
struct DisplaySettings;

class VANTRY_API CDisplayWnd : public CWnd {
    DECLARE_DYNAMIC(CDisplayWnd)

public:
    explicit CDisplayWnd(CWnd* pParent);
    ~CDisplayWnd() override;

    virtual void SetDisplaySize(const SIZE& size);
    // A menu the display keeps itself; null lets GetContextMenuId name a
    // menu resource to load for each use (0: no menu).
    virtual CMenu* GetContextMenu();
    virtual UINT GetContextMenuId();
    // Called while the window is being destroyed and once it exists.
    virtual void OnDestroying();
    virtual void OnCreated();
    virtual void DrawCaption(CDC* pDC);
    virtual void Draw(CDC* pDC);

    void SetTopName(const char* pszName);
    void SetBottomName(const char* pszName);
    const char* GetTopName() const { return m_strTopName; }
    const char* GetBottomName() const { return m_strBottomName; }
    void GetDisplaySize(SIZE& size) const { size = m_sizeDisplay; }
    // Sets the seven colour fields; ApplyColors makes them take effect.
    void SetColors(const DisplayColorSet& colors);
    DisplayColorSet GetColors() const;
    // Takes up new values of the colour fields.
    void ApplyColors();
    void ShowContextMenu();

    void PostNcDestroy() override;

    // The display's colours and names to or from a host's archive. A load
    // that the archive cannot deliver whole changes nothing; the archive
    // tells the failure.
    void Serialize(CArchive& ar) override;

    COLORREF m_crHighlightBk;
    COLORREF m_crHighlight;
    COLORREF m_crGraph;
    COLORREF m_crAxis;
    COLORREF m_crLabelBk;
    COLORREF m_crLabel;
    COLORREF m_crBackground;
    CWnd** m_ppSelf = nullptr;
    BOOL m_bTrackingLeave = FALSE;
    CWnd* m_pParent;
    BOOL m_bMenuOpen = FALSE;
    BOOL m_bAutoDelete = TRUE;
    RECT m_rcContent = {};
    CFont m_font;
    CString m_strTopName = "Top name";
    CString m_strBottomName;
    CBrush m_brBackground;
    SIZE m_sizeDisplay = {200, 100};

protected:
    DisplaySettings GetDisplaySettings() const;
    // Takes up loaded colours and names, and repaints.
    void ApplyDisplaySettings(const DisplaySettings& settings);

    // The parent when it is a pane, else null.
    CVantryWnd* GetPane() const;

    // The display font with the label colours, texts drawn opaque.
    void SelectLabelText(CDC* pDC);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg LRESULT OnSetTopNameMsg(WPARAM, LPARAM lParam);
    afx_msg LRESULT OnSetBottomNameMsg(WPARAM, LPARAM lParam);
    afx_msg LRESULT OnSetBackRefMsg(WPARAM, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// The window class of panes and displays: arrow cursor, no background brush
// (they paint every pixel), no icon.
LPCSTR DisplayWindowClass();
