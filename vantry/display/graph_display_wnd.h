// The graph display: a display that plots the series a host feeds it.
#pragma once

#include "vantry/display/display_wnd.h"
#include "vantry/display/graph_model.h"

class COptionsSheet;
class CHistoryDialog;
class CHistoryRows;

class VANTRY_API CGraphDisplayWnd : public CDisplayWnd, public CGraphModel {
    DECLARE_DYNAMIC(CGraphDisplayWnd)

public:
    explicit CGraphDisplayWnd(CWnd* pParent);
    ~CGraphDisplayWnd() override;

    void SetDisplaySize(const SIZE& size) override;
    UINT GetContextMenuId() override;
    void OnDestroying() override;
    void OnCreated() override;
    void Draw(CDC* pDC) override;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The context menu's commands: options, history and delete.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Opens the display's options sheet, or activates it when it is open.
    void OpenOptionsSheet();

    // The open options sheet, cleared by the sheet when it closes.
    COptionsSheet* m_pOptionsSheet = nullptr;

    // The history window: opened once, brought forward when open again,
    // closed with the display.
    void OpenHistory();
    // Gives the list a snapshot of the samples as its rows, oldest first.
    void FillHistoryList(CListCtrl& list, CHistoryRows& rows);
    CHistoryDialog* m_pHistoryDlg = nullptr;

    // The base block, then the graph's scaling, alarms, mode, X scale and
    // unit; a load applies both blocks or, when the archive fails, neither.
    void Serialize(CArchive& ar) override;

    HWND m_hToolTip = nullptr;
    HICON m_hIconAbove;
    HICON m_hIconBelow;
    HICON m_hIconValue;
    HICON m_hIconDelta;
    HICON m_hIconSpeed;

protected:
    void RequestRepaint() override;
    // Destroys the window, through the pane when it lists the display; the
    // object is deleted when this returns.
    void Delete();

    // The steps of one drawing pass, in their order.
    void DrawFrame(CDC* pDC);
    void DrawModeButtons(CDC* pDC);
    void DrawAlarmMarks(CDC* pDC);
    void DrawRangeLabels(CDC* pDC);
    void DrawSeries(CDC* pDC);
    void DrawRangeMarkers(CDC* pDC);

    // The cursor in client coordinates; false when it cannot be read.
    bool ReadCursor(POINT& pt) const;
    // The same, but only while the cursor may highlight a segment: the
    // highlight is on, no menu is open and the cursor is over this window.
    bool ReadHoverPoint(POINT& pt) const;

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();

    afx_msg LRESULT OnAddValueMsg(WPARAM, LPARAM lParam);
    afx_msg LRESULT OnClearSamplesMsg(WPARAM, LPARAM);
    afx_msg LRESULT OnAddSamplesMsg(WPARAM, LPARAM lParam);
    afx_msg LRESULT OnSetSamplesMsg(WPARAM, LPARAM lParam);
    afx_msg LRESULT OnEnableHighlightMsg(WPARAM, LPARAM lParam);
    afx_msg LRESULT OnSetUnitMsg(WPARAM, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
