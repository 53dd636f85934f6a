// The modeless window that lists a graph display's samples as they were
// when it opened, and dumps them to a text file.
#pragma once

#include "afx/afx.h"

#include "vantry/vantry_api.h"
#include "vantry/options/history_rows.h"

class CGraphDisplayWnd;

class VANTRY_API CHistoryDialog : public CDialog {
    DECLARE_DYNAMIC(CHistoryDialog)

public:
    // The display is the source of the rows and the dialog's parent.
    explicit CHistoryDialog(CGraphDisplayWnd* pDisplay);
    ~CHistoryDialog() override;

    // The owner's pointer to this dialog, cleared when the window is gone.
    void SetBackReference(CHistoryDialog** ppSelf) { m_ppSelf = ppSelf; }
    // Creates the window modeless, hidden.
    BOOL Create();

    BOOL OnInitDialog() override;
    void PostNcDestroy() override;
    // Asks for a file and writes the list into it.
    void DumpToFile();

    CListCtrl m_list;
    CGraphDisplayWnd* m_pDisplay;
    CHistoryDialog** m_ppSelf = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The close button and the close box: a modeless dialog goes.
    void OnCancel() override;

    // The list holds no texts: it asks for each cell it shows.
    afx_msg void OnGetDispInfo(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnDumpToFile();
    DECLARE_MESSAGE_MAP()

private:
    void SetUpColumns();

    CHistoryRows m_rows;
};

// Activates the display's open history, or opens one, remembered in
// rpDialog until it closes.
void OpenHistoryOf(CGraphDisplayWnd* pDisplay, CHistoryDialog*& rpDialog);
