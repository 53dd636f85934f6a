/*
 * Wraps the common controls' property sheet in a modeless sheet object, and its pages in dialog
 * objects. Each page description carries its page object in lParam, so AfxPropPageDlgProc can
 * attach the page window at WM_INITDIALOG; the page then answers the sheet's PSN_ notifications
 * through its virtual handlers. Create makes page handles from the added pages and publishes
 * itself in g_pSheetCreating so SheetCallback can rewrite the template's styles. It also hooks
 * window creation so the sheet window is routed into this object. Once the common controls have
 * initialised the sheet, the standard buttons are removed and the window is shrunk to fit its
 * tabs.
 */
#include "afx/property_sheet.h"

#include <vector>

#include "afx/ext_module.h"

// ---------------------------------------------------------------- page

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate) {
    // Zeroing first leaves every unused field and flag clear, and dwSize tells the common controls
    // which structure size they are given.
    ZeroMemory(&m_psp, sizeof m_psp);
    m_psp.dwSize = sizeof m_psp;
    m_psp.dwFlags = PSP_DEFAULT;
    // Only the template id is stored here; CreatePageHandle fills in the module that holds it.
    m_psp.pszTemplate = MAKEINTRESOURCEA(nIDTemplate);
    m_psp.pfnDlgProc = &AfxPropPageDlgProc;
    // The page object travels in lParam, and the dialog procedure reads it back from the sheet's
    // copy at WM_INITDIALOG.
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
    if (nIDCaption) {
        m_psp.dwFlags |= PSP_USETITLE;
        m_psp.pszTitle = MAKEINTRESOURCEA(nIDCaption);
    }
}

INT_PTR CALLBACK AfxPropPageDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
    // Every other message returns FALSE, which leaves it to the default dialog processing.
    if (message != WM_INITDIALOG)
        return FALSE;
    // lParam is the sheet's copy of the page description, which carries the
    // page object in its own lParam.
    const PROPSHEETPAGEA* pPsp = reinterpret_cast<const PROPSHEETPAGEA*>(lParam);
    CPropertyPage* pPage = pPsp ? reinterpret_cast<CPropertyPage*>(pPsp->lParam) : nullptr;
    // Even when no page object can be attached, TRUE still lets the system set the default focus.
    if (!pPage || !pPage->SubclassWindow(hWnd))
        return TRUE;
    return pPage->OnInitDialog();
}

BOOL CPropertyPage::OnSetActive() {
    if (m_bActivatedOnce)
        return UpdateData(FALSE);
    m_bActivatedOnce = TRUE;
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() {
    return UpdateData(TRUE);
}

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

void CPropertyPage::OnReset() {
    OnCancel();
}

BOOL CPropertyPage::PreTranslateMessage(MSG*) {
    return FALSE;
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
    // Only notifications from the parent window, which is the sheet, are page notifications. A
    // null header or any other sender goes to the dialog's own handling.
    if (!pHdr || pHdr->hwndFrom != ::GetParent(m_hWnd))
        return CDialog::OnNotify(wParam, lParam, pResult);
    switch (pHdr->code) {
    // For PSN_SETACTIVE, 0 accepts the activation and -1 refuses it.
    case PSN_SETACTIVE:
        *pResult = OnSetActive() ? 0 : -1;
        break;
    // Here a nonzero answer keeps the page, so the result is inverted: OnKillActive returning
    // FALSE gives 1.
    case PSN_KILLACTIVE:
        *pResult = !OnKillActive();
        break;
    // OnOK runs on Apply, and PSNRET_NOERROR lets the sheet go on.
    case PSN_APPLY:
        OnOK();
        *pResult = PSNRET_NOERROR;
        break;
    case PSN_RESET:
        OnReset();
        *pResult = 0;
        break;
    default:
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
    // The sheet may read the answer where a dialog procedure leaves it.
    ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, *pResult);
    // TRUE reports that the notification was handled here.
    return TRUE;
}

// ---------------------------------------------------------------- sheet

namespace {

// The sheet whose template the common controls are about to use; the
// template callback has no other way to reach it.
CPropertySheet* g_pSheetCreating;

// The extended template starts with version 1 and signature 0xFFFF.
struct TemplateStyles {
    // These point into the template itself, so writing through them changes the template the sheet
    // is created from.
    DWORD* pdwStyle;
    DWORD* pdwExStyle;
};

TemplateStyles StylesOf(void* pTemplate) {
    WORD* pw = static_cast<WORD*>(pTemplate);
    // A first word of 1 followed by 0xFFFF marks the extended form. After those two words come the
    // help id, the extended style and the style, so the style is the third DWORD.
    if (pw[0] == 1 && pw[1] == 0xFFFF) {
        DWORD* pdw = reinterpret_cast<DWORD*>(pw + 2); // helpID, exStyle, style
        return {pdw + 2, pdw + 1};
    }
    // Otherwise this is the plain form, which starts with the style and then the extended style.
    DWORD* pdw = static_cast<DWORD*>(pTemplate); // style, exStyle
    return {pdw, pdw + 1};
}

} // namespace

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
ON_MESSAGE(WM_INITDIALOG, OnInitDialogMsg)
ON_WM_CLOSE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_strCaption(pszCaption), m_pParentWnd(pParentWnd), m_nStartPage(iSelectPage) {}

namespace {

HPROPSHEETPAGE CreatePageHandle(CPropertyPage* pPage) {
    // The module is looked up just before each handle is made, because the handle reads its
    // template from hInstance.
    pPage->m_psp.hInstance = AfxFindResourceHandle(pPage->m_psp.pszTemplate, RT_DIALOG);
    return CreatePropertySheetPageA(&pPage->m_psp);
}

} // namespace

void CPropertySheet::AddPage(CPropertyPage* pPage) {
    if (!pPage)
        return;
    // The page is recorded even when the sheet window exists and making its handle fails.
    m_pages.Add(pPage);
    // Before Create, pages are only recorded and Create makes all their handles at once. After
    // Create, each new page is also added to the live sheet.
    if (m_hWnd) {
        HPROPSHEETPAGE hPage = CreatePageHandle(pPage);
        if (hPage)
            SendMessage(PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(hPage));
    }
}

int CPropertySheet::GetPageCount() const {
    return m_pages.GetSize();
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
    return static_cast<CPropertyPage*>(m_pages.GetAt(nPage));
}

int CPropertySheet::GetActiveIndex() const {
    // Before the window exists, the requested start page is reported. GetPage turns an
    // out-of-range value into null.
    if (!m_hWnd)
        return (int)m_nStartPage;
    CWnd* pTab = GetTabControl();
    // With no selection TCM_GETCURSEL gives -1, which GetPage also maps to null.
    return pTab ? (int)::SendMessageA(pTab->m_hWnd, TCM_GETCURSEL, 0, 0) : -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    return GetPage(GetActiveIndex());
}

BOOL CPropertySheet::SetActivePage(int nPage) {
    // Out-of-range indices are refused both before and after creation.
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    if (!m_hWnd) {
        // Kept for Create, which passes it on as nStartPage.
        m_nStartPage = (UINT)nPage;
        return TRUE;
    }
    return (BOOL)::SendMessageA(m_hWnd, PSM_SETCURSEL, (WPARAM)nPage, 0);
}

CWnd* CPropertySheet::GetTabControl() const {
    HWND hTab = m_hWnd ? (HWND)::SendMessageA(m_hWnd, PSM_GETTABCONTROL, 0, 0) : nullptr;
    if (!hTab)
        return nullptr;
    // A tab control that already has its own object is returned as it is. Otherwise the shared
    // m_wndTab wrapper is pointed at the current handle.
    if (CWnd* pWnd = FromHandlePermanent(hTab))
        return pWnd;
    // Detaching first gives Attach an empty wrapper even when the tab handle has changed since the
    // last call.
    m_wndTab.Detach();
    return m_wndTab.Attach(hTab) ? &m_wndTab : nullptr;
}

int CALLBACK CPropertySheet::SheetCallback(HWND, UINT message, LPARAM lParam) {
    // The callback carries no user data, so the sheet comes from g_pSheetCreating, which is set
    // only around Create's PropertySheetA call.
    CPropertySheet* pSheet = g_pSheetCreating;
    // Only PSCB_PRECREATE is handled; it passes the dialog template in lParam before the sheet
    // window is made.
    if (message != PSCB_PRECREATE || !pSheet || !lParam)
        return 0;
    TemplateStyles styles = StylesOf(reinterpret_cast<void*>(lParam));
    // Example: an m_dwStyle of WS_CHILD and a template of DS_SETFONT|WS_POPUP|WS_CAPTION give
    // DS_SETFONT|WS_CHILD. A value of (DWORD)-1 keeps the template's own style, and the extended
    // style is ORed in either way.
    if (pSheet->m_dwStyle != (DWORD)-1) {
        // The dialog bits say how to read the template: keep them.
        const DWORD dwKeep = DS_SETFONT | DS_FIXEDSYS | DS_3DLOOK;
        *styles.pdwStyle = (*styles.pdwStyle & dwKeep) | pSheet->m_dwStyle;
    }
    *styles.pdwExStyle |= pSheet->m_dwExStyle;
    return 0;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle) {
    // A second Create on a live sheet fails and changes nothing.
    if (m_hWnd)
        return FALSE;
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    m_dwStyle = dwStyle;
    m_dwExStyle = dwExStyle;

    std::vector<HPROPSHEETPAGE> pages;
    // Pages whose handle fails are left out. psh.nPages can then be smaller than GetPageCount, and
    // the sheet's indices shift past a skipped page.
    for (int i = 0; i < GetPageCount(); ++i) {
        HPROPSHEETPAGE hPage = CreatePageHandle(GetPage(i));
        if (hPage)
            pages.push_back(hPage);
    }
    PROPSHEETHEADERA psh;
    ZeroMemory(&psh, sizeof psh);
    psh.dwSize = sizeof psh;
    // PSH_MODELESS makes PropertySheetA return the window handle instead of running a modal loop.
    psh.dwFlags = PSH_MODELESS | PSH_USECALLBACK;
    psh.hwndParent = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    psh.hInstance = GetModuleHandleA(nullptr);
    psh.pszCaption = m_strCaption;
    psh.nPages = (UINT)pages.size();
    // A start page beyond the created pages falls back to 0: with three pages and an m_nStartPage
    // of 5, page 0 opens.
    psh.nStartPage = m_nStartPage < psh.nPages ? m_nStartPage : 0;
    psh.phpage = pages.data();
    psh.pfnCallback = &CPropertySheet::SheetCallback;

    // The previous value is saved and restored, so a sheet created while another is being created
    // leaves the outer one in place.
    CPropertySheet* pSaved = g_pSheetCreating;
    g_pSheetCreating = this;
    // The hook brackets only PropertySheetA, which creates the sheet window, so that window is the
    // one routed into this object.
    AfxHookWindowCreate(this);
    HWND hWnd = (HWND)PropertySheetA(&psh);
    AfxUnhookWindowCreate();
    g_pSheetCreating = pSaved;
    // A sheet that closed while it was initialising may be deleted already:
    // ask the handle map rather than the object.
    return hWnd != nullptr && FromHandlePermanent(hWnd) == this;
}

LRESULT CPropertySheet::OnInitDialogMsg(WPARAM, LPARAM) {
    // Default runs first so the tabs and standard buttons exist when OnInitDialog adjusts them.
    // Its result is the one returned.
    const LRESULT lResult = Default();
    OnInitDialog();
    return lResult;
}

BOOL CPropertySheet::OnInitDialog() {
    RemoveStandardButtons();
    ShrinkToTabs();
    return TRUE;
}

void CPropertySheet::RemoveStandardButtons() {
    // The owner of a modeless sheet brings its own buttons, with these ids.
    static const int s_anIDs[] = {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP};
    for (int nID : s_anIDs) {
        HWND hButton = ::GetDlgItem(m_hWnd, nID);
        if (hButton)
            ::DestroyWindow(hButton);
    }
}

void CPropertySheet::ShrinkToTabs() {
    CWnd* pTab = GetTabControl();
    if (!pTab)
        return;
    RECT rcTab;
    pTab->GetWindowRect(&rcTab);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(&rcTab), 2);
    RECT rcClient;
    GetClientRect(&rcClient);
    // The same margin below the tabs as beside them.
    const int cyExcess = rcClient.bottom - (rcTab.bottom + rcTab.left);
    if (cyExcess <= 0)
        return;
    RECT rcWnd;
    GetWindowRect(&rcWnd);
    // Only the height changes; position, z-order and activation stay as they are.
    SetWindowPos(nullptr, 0, 0, rcWnd.right - rcWnd.left, rcWnd.bottom - rcWnd.top - cyExcess,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg) {
    // Only keyboard messages for the sheet or its descendants reach PSM_ISDIALOGMESSAGE, and a
    // nonzero answer means the message was consumed.
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))
        return FALSE;
    return (BOOL)SendMessage(PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg));
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Commands that have a handler in the message map stop here.
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    // Let the common controls notify the pages (apply, reset); a modeless
    // sheet they have finished with has no current page and is ours to close.
    Default();
    if (m_hWnd && !::SendMessageA(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0))
        DestroyWindow();
    return TRUE;
}

void CPropertySheet::OnClose() {
    // The close box is the Cancel button.
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void CPropertySheet::OnDestroy() {
    // The wrapper lets go of the tab handle before the window is destroyed, so m_wndTab does not
    // keep a handle that is about to go.
    m_wndTab.Detach();
    Default();
}
