// The pane: a top-level tool window holding a row or a column of displays,
// with its settings records.
#pragma once

#include "afx/afx.h"

#include "vantry/vantry_api.h"
#include "vantry/pane/pane_colors.h"
#include "vantry/pane/pane_layout.h"
#include "vantry/pane/pane_options.h"
#include "vantry/pane/strip_buttons.h"

class CDisplayListDialog;
class CDisplayWnd;
class CFirstRunDlg;
class COptionsSheet;

// The pane's app-bar callback message, registered when the library loads.
extern const UINT g_nAppBarMessage;

class VANTRY_API CVantryWnd : public CWnd {
    DECLARE_DYNAMIC(CVantryWnd)

public:
    // A null name gives "Default"; the records load from the name's key.
    explicit CVantryWnd(const char* pszName);
    ~CVantryWnd() override;

    void AddDisplay(CDisplayWnd* pDisplay);
    // Destroys the display's window, and the pane's with its last display;
    // FALSE when the display is not on this pane.
    BOOL RemoveDisplay(CDisplayWnd* pDisplay);
    // A display whose window is destroyed by other means than RemoveDisplay
    // leaves the list here, so that no layout reaches a deleted object; the
    // last one takes the pane along, as RemoveDisplay would, once it is gone.
    void ForgetDisplay(CDisplayWnd* pDisplay);
    int GetDisplayCount() const { return m_displays.GetSize(); }
    CDisplayWnd* GetDisplay(int nIndex) const;
    // The display's index in the list, or -1.
    int FindDisplay(const CWnd* pWnd) const;

    SIZE GetDisplaySize() const { return m_sizeDisplay; }
    void SetDisplaySize(int cx, int cy);
    SIZE GetMinDisplaySize() const { return {kMinDisplayWidth, kMinDisplayHeight}; }
    SIZE GetMaxDisplaySize() const { return {kMaxDisplayWidth, kMaxDisplayHeight}; }

    // The pane's menus and its modeless windows: each opens its window, or
    // activates it when it is open.
    void ShowOptions();
    void ShowDisplayList();
    // Destroys the open display list, which serves only the docked pane.
    void CloseDisplayList();
    void ShowFirstRunNotice();
    void ShowPaneMenu();
    // Greys the edges another bar holds and checks the docked one; greys
    // Undock while floating.
    void UpdateDockMenu(CMenu* pMenu);

    CImageList* GetImageList() { return &m_imageList; }
    void FillDisplayList(CListCtrl& list);

    void RecalcLayout();
    void UpdateScrollButtons();
    void SetOrientation(PaneOrientation orientation);
    PaneOrientation GetOrientation() const { return m_nOrientation; }
    void ScrollIntoView(CDisplayWnd* pDisplay);
    void ScrollUp();
    void ScrollDown();

    // Docking: the whole request, remembered in the options; and the state
    // changes alone.
    void DockAndSave(int nEdge);
    // The Undock button's request: floating from now on, and remembered.
    void UndockAndSave();
    void Dock(int nEdge);
    void Undock();
    BOOL IsDocked() const { return m_bDocked; }
    int GetDockEdge() const { return m_nDockEdge; }

    // Auto-hide of the docked pane.
    BOOL GetAutoHide() const { return m_bAutoHide; }
    void SetAutoHide(BOOL bAutoHide);
    int GetAutoHideTimeout() const { return m_nAutoHideTimeout; }
    // A running check keeps its period until it is next started.
    void SetAutoHideTimeout(int nMilliseconds);
    void StartAutoHideTimer();
    void StopAutoHideTimer();
    void HideBar();
    void ShowBar();
    void StartSlide();
    void StopSlide();

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PostNcDestroy() override;

    // Identity and records.
    CString m_strName;
    CPaneColors* m_pColors;
    CPaneOptions* m_pOptions;

    // The list of displays (not owned: each is a child window that frees
    // itself) and what the last layout made of it.
    CPtrArray m_displays;
    SIZE m_sizeDisplay;
    int m_nFirstVisible = 0;
    BOOL m_bCanScrollUp = FALSE;
    BOOL m_bCanScrollDown = FALSE;
    int m_cyContent = 0;
    int m_cxContent = 0;

    // The caption strip of the docked pane.
    BOOL m_bStripShown = FALSE;
    PaneStrip m_strip = {};
    HICON m_hIconClose;
    HICON m_hIconUndock;
    HICON m_hIconUp;
    HICON m_hIconDown;
    HICON m_hIconLeft;
    HICON m_hIconRight;
    HICON m_hIconOptions;
    HICON m_hIconDisplayList;
    HWND m_hToolTip = nullptr;
    CStripButtons m_stripButtons;
    BOOL m_bTrackingLeave = FALSE;

    // Docking and auto-hide.
    BOOL m_bDocked = FALSE;
    int m_nDockEdge; // the stored "Dock side" until the first dock
    PaneOrientation m_nOrientation;
    PaneSlide m_slide = {FALSE, FALSE, 0, 400};
    UINT_PTR m_nSlideTimer = 0;
    BOOL m_bAutoHide;
    int m_nAutoHideTimeout;
    UINT_PTR m_nAutoHideTimer = 0;
    RECT m_rcWindow = {};

    // The open modeless windows, each cleared by its window as it goes.
    COptionsSheet* m_pOptionsSheet = nullptr;
    CDisplayListDialog* m_pDisplayListDlg = nullptr;
    CFirstRunDlg* m_pFirstRunDlg = nullptr;

    // Lifetime.
    CWnd** m_ppSelf = nullptr;
    BOOL m_bAutoDelete = TRUE;
    CImageList m_imageList;

protected:
    // The system sizes the layout uses, for the window as it is now.
    PaneMetrics GetMetrics() const;
    // Lays out, updates the move buttons and redraws the strip if shown.
    void Relayout();
    // Redraws one rectangle of the client area at once.
    void RepaintNow(const RECT& rc);
    // Registers (or unregisters) the pane as the edge's auto-hide bar; FALSE
    // when the shell refuses.
    BOOL SetAutoHideBar(int nEdge, BOOL bRegister);
    // Writes the docked flag and the orientation to the options record.
    void SaveDockState();
    // Once, at creation: no sizing, the Docking submenu and the options.
    void EditWindowMenu();
    // The notice, on the first paint of a floating pane of a new name.
    void CheckFirstRun();

    // The caption strip's buttons.
    StripView GetStripView() const;
    void DrawStrip(CDC* pDC) const;
    // Redraws the buttons whose pressed flag changed, then carries out the
    // step's action; FALSE when there was none and the message still needs
    // default processing. After Close the object is gone.
    BOOL RunStripStep(const StripStep& step);
    void OnStripMouseLeave();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg LRESULT OnSetHorizontalMsg(WPARAM, LPARAM);
    afx_msg LRESULT OnSetVerticalMsg(WPARAM, LPARAM);
    afx_msg LRESULT OnSetBackRefMsg(WPARAM, LPARAM lParam);
    afx_msg LRESULT OnShowDisplayMsg(WPARAM, LPARAM lParam);
    afx_msg LRESULT OnDockMsg(WPARAM, LPARAM lParam);
    afx_msg LRESULT OnUndockMsg(WPARAM, LPARAM);
    afx_msg LRESULT OnAppBarMsg(WPARAM, LPARAM);
    afx_msg LRESULT OnEmptiedMsg(WPARAM, LPARAM);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnCloseCommand();
    afx_msg void OnDockCommand(UINT nID);
    DECLARE_MESSAGE_MAP()
};
