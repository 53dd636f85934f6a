// Dialogs from templates found through the resource chain: modal (DoModal,
// with the class library's own loop so that pre-translation keeps working)
// or modeless (Create), exchanging their data with members through
// DoDataExchange.
#pragma once

#include <windows.h>

#include "afx/wnd.h"

class CDataExchange;

class AFX_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Runs the dialog until EndDialog; its result, or -1 when the dialog could
    // not be created. The owner is disabled meanwhile.
    virtual INT_PTR DoModal();
    // Creates the dialog modeless; FALSE when the template or window fails.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    using CWnd::Create;

    // Ends a modal dialog with nResult; a modeless one is destroyed.
    void EndDialog(int nResult);

    // Controls from or to members; FALSE when an exchange or check failed
    // (the user has been told and the failing control has the focus).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Fills the controls from the template's initialisation data, then runs
    // the showing exchange.
    virtual BOOL OnInitDialog();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();

    DECLARE_MESSAGE_MAP()

private:
    friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);

    BOOL CreateFromTemplate(UINT nIDTemplate, HWND hWndOwner);
    void ExecuteDlgInit();
    HWND ModalOwner() const;
    void RunModalLoop();

    BOOL m_bModal = FALSE;
    BOOL m_bEndModal = FALSE;
    int m_nModalResult = -1;
};

// Answers WM_INITDIALOG through the dialog object; the rest goes to the
// dialog's own routing.
AFX_API INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
