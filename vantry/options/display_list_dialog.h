// The modeless list of a pane's displays by name: choosing one asks the
// pane to scroll it into view and closes the list.
#pragma once

#include "afx/afx.h"

#include "vantry/vantry_api.h"

class CVantryWnd;

class VANTRY_API CDisplayListDialog : public CDialog {
    DECLARE_DYNAMIC(CDisplayListDialog)

public:
    // The pane is the source of the list and the dialog's parent.
    explicit CDisplayListDialog(CVantryWnd* pPane);
    ~CDisplayListDialog() override;

    // The owner's pointer to this dialog, cleared when the window is gone;
    // a null one changes nothing.
    void SetBackReference(CDisplayListDialog** ppSelf);
    // Creates the window modeless, hidden.
    BOOL Create();

    BOOL OnInitDialog() override;
    void PostNcDestroy() override;

    CListCtrl m_list;
    CDisplayListDialog** m_ppSelf = nullptr;
    CVantryWnd* m_pPane;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Escape and the close box: a modeless dialog goes.
    void OnCancel() override;

    // A click or double click on an entry chooses its display.
    afx_msg void OnChooseItem(NMHDR* pNotifyStruct, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
