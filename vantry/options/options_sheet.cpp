/*
 * Builds and runs the modeless options sheet. The constructor picks a context from the runtime
 * class of the target window, adds that context's pages and loads their values from the target.
 * The pages are members, so their values live as long as the sheet. On OK the active page is
 * validated, the scaling and alarm pages keep their shown mode, and the values are applied to the
 * target before the window is destroyed; Cancel destroys it without applying. PostNcDestroy clears
 * the owner's pointer and deletes the sheet, so sheets are made with new.
 */
#include "vantry/options/options_sheet.h"

#include "vantry/display/graph_display_wnd.h"
#include "vantry/options/modeless_window.h"
#include "vantry/pane/vantry_wnd.h"
#include "vantry/res/resource.h"

IMPLEMENT_DYNAMIC(COptionsSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(COptionsSheet, CPropertySheet)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
END_MESSAGE_MAP()

namespace {

// The sheet's own buttons, below the tab control.
const int kGrowBy = 33;
const int kButtonWidth = 76;
const int kButtonGap = 8;
const int kButtonTop = 6;
const int kButtonBottom = 28;

// nFromRight 0 is the rightmost button. With a tab right edge of 400, Cancel (0) spans 324 to 400
// and OK (1) spans 240 to 316; both are 22 high, starting 6 below the tab.
CRect ButtonRect(const CRect& rcTab, int nFromRight) {
    const int nRight = rcTab.right - nFromRight * (kButtonWidth + kButtonGap);
    return CRect(nRight - kButtonWidth, rcTab.bottom + kButtonTop, nRight,
                 rcTab.bottom + kButtonBottom);
}

void UseCaption(CPropertyPage& page, UINT nIDCaption) {
    page.m_psp.dwFlags |= PSP_USETITLE;
    // With PSP_USETITLE the tab shows pszTitle, given here as a string resource id and not as
    // text.
    page.m_psp.pszTitle = MAKEINTRESOURCEA(nIDCaption);
}

} // namespace

COptionsSheet::COptionsSheet(LPCSTR pszCaption, CWnd* pTarget, UINT iSelectPage)
    : CPropertySheet(pszCaption, pTarget, iSelectPage), m_pTarget(pTarget) {
    // Order matters: AddPages and LoadValues both switch on the context set here.
    DetermineContext();
    AddPages();
    LoadValues();
}

COptionsSheet::~COptionsSheet() = default;

void COptionsSheet::SetBackReference(COptionsSheet** ppSelf) {
    m_ppSelf = ppSelf;
}

BOOL COptionsSheet::CreateModeless() {
    // The target is the sheet's parent; WS_EX_TOOLWINDOW gives the sheet a tool-window frame.
    return Create(m_pTarget, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW);
}

void COptionsSheet::DetermineContext() {
    m_nContext = NONE;
    // A null target leaves NONE: no pages are added and nothing is loaded or applied.
    if (!m_pTarget)
        return;
    // A pane first: the kinds are tested in this order.
    if (m_pTarget->IsKindOf(RUNTIME_CLASS(CVantryWnd)))
        m_nContext = PANE;
    else if (m_pTarget->IsKindOf(RUNTIME_CLASS(CGraphDisplayWnd)))
        m_nContext = GRAPH_DISPLAY;
}

void COptionsSheet::AddPages() {
    switch (m_nContext) {
    case PANE:
        AddPage(&m_pageAutoHide);
        AddPage(&m_pageDisplays);
        AddPage(&m_pageScaling);
        AddPage(&m_pageColors);
        break;
    case GRAPH_DISPLAY:
        // The pages' own captions name a pane's defaults.
        UseCaption(m_pageColors, IDS_OPTIONS_COLORS);
        UseCaption(m_pageScaling, IDS_OPTIONS_SCALING);
        AddPage(&m_pageScaling);
        AddPage(&m_pageAlarms);
        AddPage(&m_pageColors);
        break;
    // No pages for an unknown window kind.
    case NONE:
        break;
    }
}

OptionsPageValues COptionsSheet::PageValues() {
    // References to all five member pages' value bases, so the free functions read and write the
    // pages themselves, including pages the context did not add.
    return {m_pageAutoHide, m_pageDisplays, m_pageColors, m_pageScaling, m_pageAlarms};
}

void COptionsSheet::LoadValues() {
    if (m_nContext == GRAPH_DISPLAY) {
        // The context came from IsKindOf on this window, so the downcast matches its class.
        CGraphDisplayWnd* pDisplay = static_cast<CGraphDisplayWnd*>(m_pTarget);
        // The display itself serves as the model argument.
        LoadDisplayValues(*pDisplay, pDisplay->GetColors(), PageValues());
    } else if (m_nContext == PANE) {
        CVantryWnd* pPane = static_cast<CVantryWnd*>(m_pTarget);
        const SIZE size = pPane->GetDisplaySize();
        const PaneWindowValues window = {pPane->GetAutoHide(), pPane->GetAutoHideTimeout(), size.cx,
                                         size.cy};
        LoadPaneValues(window, *pPane->m_pOptions, *pPane->m_pColors, PageValues());
    }
}

void COptionsSheet::ApplyValues() {
    if (m_nContext == GRAPH_DISPLAY) {
        CGraphDisplayWnd* pDisplay = static_cast<CGraphDisplayWnd*>(m_pTarget);
        // Colours go to the window and are applied before the model values are applied.
        pDisplay->SetColors(m_pageColors.GetColors());
        pDisplay->ApplyColors();
        ApplyDisplayValues(PageValues(), *pDisplay);
    } else if (m_nContext == PANE) {
        CVantryWnd* pPane = static_cast<CVantryWnd*>(m_pTarget);
        // Window state is set first; ApplyPaneValues then writes and saves the records.
        const PaneWindowValues window = GetPaneWindowValues(PageValues());
        pPane->SetAutoHide(window.bAutoHide);
        pPane->SetAutoHideTimeout(window.nTimeout);
        pPane->SetDisplaySize(window.cxDisplay, window.cyDisplay);
        ApplyPaneValues(PageValues(), *pPane->m_pOptions, *pPane->m_pColors);
    }
}

BOOL COptionsSheet::OnInitDialog() {
    const BOOL bResult = CPropertySheet::OnInitDialog();
    CRect rcWnd;
    GetWindowRect(&rcWnd);
    // Grows the window 33 pixels to make room for the two buttons below the tab control.
    rcWnd.bottom += kGrowBy;
    MoveWindow(&rcWnd, TRUE);

    CWnd* pTab = GetTabControl();
    // Without a tab control the window is still grown but gets no buttons.
    if (!pTab)
        return bResult;
    CRect rcTab;
    pTab->GetWindowRect(&rcTab);
    ::MapWindowPoints(HWND_DESKTOP, m_hWnd, reinterpret_cast<POINT*>(&rcTab), 2);

    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    // The standard ids route these buttons' clicks to OnOK and OnCancel through the message map.
    m_btnCancel.Create("&Cancel", dwStyle | BS_PUSHBUTTON, ButtonRect(rcTab, 0), this, IDCANCEL);
    m_btnOK.Create("&OK", dwStyle | BS_DEFPUSHBUTTON, ButtonRect(rcTab, 1), this, IDOK);
    // The new buttons are given the stock GUI font in place of the one a new window starts with.
    const WPARAM hFont = reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT));
    for (CButton* pButton : {&m_btnCancel, &m_btnOK})
        pButton->SendMessage(WM_SETFONT, hFont, TRUE);
    return bResult;
}

void COptionsSheet::OnOK() {
    CPropertyPage* pActive = GetActivePage();
    // If the active page fails validation the sheet stays open and nothing is applied.
    if (pActive && !pActive->UpdateData(TRUE))
        return;
    // Every scaling or alarm page that was shown keeps what it shows, not
    // only the active one: edits on a page left for another are not lost.
    m_pageScaling.StoreShownMode();
    m_pageAlarms.StoreShownMode();
    ApplyValues();
    // Destruction ends in PostNcDestroy, which deletes the sheet, so no member may be used after
    // this call.
    DestroyWindow();
}

void COptionsSheet::OnCancel() {
    DestroyWindow();
}

void COptionsSheet::OnApplyNow() {}

void COptionsSheet::PostNcDestroy() {
    // The owner's pointer is cleared before the delete, which matches the creation with new in
    // OpenOptionsSheetOf.
    AfxClearBackReference(m_ppSelf, this);
    delete this;
}

void OpenOptionsSheetOf(CWnd* pTarget, COptionsSheet*& rpSheet, LPCSTR pszCaption) {
    // A new sheet starts on page 0, and CreateModeless is passed to make its window.
    OpenModelessOf(
        rpSheet, [&] { return new COptionsSheet(pszCaption, pTarget, 0); },
        &COptionsSheet::CreateModeless);
}
