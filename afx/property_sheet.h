// Property sheets on the common controls' own sheet: pages from dialog
// templates found through the resource chain, each routed into its page
// object like a dialog; the sheet window routed into the sheet object.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "afx/dialog.h"
#include "afx/ptr_array.h"

// The id of the common controls' Apply button in a sheet.
#ifndef ID_APPLY_NOW
#define ID_APPLY_NOW 0x3021
#endif

class AFX_API CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)

public:
    // nIDCaption, when not 0, is a string resource of the template's module
    // that replaces the template's caption on the tab.
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

    // What the sheet is given for this page. Callers may change it until the
    // page is added to a created sheet (PSP_USETITLE with pszTitle =
    // MAKEINTRESOURCE(id), say); pfnDlgProc and lParam route the page.
    PROPSHEETPAGEA m_psp;

    // The page is being shown; FALSE refuses. The first activation follows
    // OnInitDialog, which filled the controls; each later one fills them
    // again from the members (showing exchange).
    virtual BOOL OnSetActive();
    // The page is being left: saving exchange; FALSE keeps the page shown.
    virtual BOOL OnKillActive();
    // The sheet was confirmed (the members already hold what the active
    // page showed); does nothing by default.
    void OnOK() override;
    // The sheet was cancelled; does nothing by default, the sheet closes
    // itself rather than ending the page.
    void OnCancel() override;
    // The sheet's reset notification; calls OnCancel by default.
    virtual void OnReset();

    // The sheet's keyboard handling does the navigation for every page.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    friend INT_PTR CALLBACK AfxPropPageDlgProc(HWND, UINT, WPARAM, LPARAM);

    BOOL m_bActivatedOnce = FALSE;
};

// Attaches a page's window to its object as it initialises, then answers
// WM_INITDIALOG through the object.
AFX_API INT_PTR CALLBACK AfxPropPageDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

class AFX_API CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)

public:
    CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // Pages are shown in the order added; the sheet does not own them.
    void AddPage(CPropertyPage* pPage);
    int GetPageCount() const;
    CPropertyPage* GetPage(int nPage) const;
    // The page shown (or to be shown first, before the window exists); null
    // when there is none.
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    BOOL SetActivePage(int nPage);
    // The sheet's tab control; null before the window exists.
    CWnd* GetTabControl() const;

    // Creates the sheet modeless, owned by pParentWnd (or the parent given at
    // construction). dwStyle and dwExStyle replace the window styles of the
    // sheet's template ((DWORD)-1: keep them); the extended ones are added.
    // A modeless sheet has no standard buttons and ends below its tabs.
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = (DWORD)-1, DWORD dwExStyle = 0);
    using CWnd::Create;

    // Runs after the common controls have initialised the sheet; TRUE when
    // the focus was left to the system.
    virtual BOOL OnInitDialog();
    // Tab and arrow keys, Ctrl+Tab, Enter and Escape, for the sheet and its
    // pages.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    afx_msg LRESULT OnInitDialogMsg(WPARAM wParam, LPARAM lParam);
    afx_msg void OnClose();
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    CString m_strCaption;
    CWnd* m_pParentWnd;
    UINT m_nStartPage;
    CPtrArray m_pages;
    DWORD m_dwStyle = (DWORD)-1;
    DWORD m_dwExStyle = 0;
    // Wraps the tab control's handle for callers, without routing it.
    mutable CWnd m_wndTab;

    static int CALLBACK SheetCallback(HWND hWnd, UINT message, LPARAM lParam);
    void RemoveStandardButtons();
    void ShrinkToTabs();
};
