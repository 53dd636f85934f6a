// The notice a new pane shows once: where the pane's commands are.
#pragma once

#include "afx/afx.h"

#include "vantry/vantry_api.h"

class CVantryWnd;

class VANTRY_API CFirstRunDlg : public CDialog {
    DECLARE_DYNAMIC(CFirstRunDlg)

public:
    // The pane is the notice's parent, which it is centred over.
    explicit CFirstRunDlg(CVantryWnd* pPane);

    // The owner's pointer to this notice, cleared when the window is gone.
    void SetBackReference(CFirstRunDlg** ppSelf) { m_ppSelf = ppSelf; }
    // Creates the window modeless, hidden, centred over the pane.
    BOOL Create();
    // Clears the owner's pointer and deletes the notice.
    void PostNcDestroy() override;

    CFirstRunDlg** m_ppSelf = nullptr;
    CVantryWnd* m_pPane;

protected:
    // OK, Escape and the close box: a modeless notice just goes.
    void OnOK() override;
    void OnCancel() override;
};
