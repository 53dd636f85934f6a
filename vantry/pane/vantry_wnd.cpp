/*
 * Implements the pane window. It keeps a list of display child windows, lays them out in a row or
 * column, places itself docked at an edge or floating, and tears down its modeless windows, timers
 * and tooltip when destroyed. Adding, removing, resizing or scrolling displays all end in
 * Relayout, which runs RecalcLayout, then UpdateScrollButtons from the new content size, then
 * repaints the strip. RemoveDisplay destroys a display and, with the last one, the pane at once;
 * ForgetDisplay only drops it from the list and posts g_nEmptiedMessage so the pane goes later.
 */
#include "vantry/pane/vantry_wnd.h"

#include <vantry.h>

#include "vantry/display/display_wnd.h"
#include "vantry/display/payload_queue.h"
#include "vantry/options/display_list_dialog.h"
#include "vantry/options/modeless_window.h"
#include "vantry/options/options_sheet.h"
#include "vantry/pane/first_run_dlg.h"
#include "vantry/res/resource.h"

#include <commctrl.h>

#include <initializer_list>

// Registered as the library loads, once per process.
const UINT g_nAppBarMessage = RegisterWindowMessageA("_MSG_APP_BAR");

namespace {

// Posted to a pane by its last display going other than through
// RemoveDisplay: a window cannot safely destroy its parent while it is
// being destroyed itself.
const UINT g_nEmptiedMessage = RegisterWindowMessageA("VantryPaneEmptied");

} // namespace

IMPLEMENT_DYNAMIC(CVantryWnd, CWnd)

BEGIN_MESSAGE_MAP(CVantryWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_MESSAGE(PWM_SET_HORIZONTAL, OnSetHorizontalMsg)
ON_MESSAGE(PWM_SET_VERTICAL, OnSetVerticalMsg)
ON_MESSAGE(PWM_SET_BACKREF, OnSetBackRefMsg)
ON_MESSAGE(PWM_SHOW_DISPLAY, OnShowDisplayMsg)
ON_MESSAGE(PWM_DOCK, OnDockMsg)
ON_MESSAGE(PWM_UNDOCK, OnUndockMsg)
ON_REGISTERED_MESSAGE(g_nAppBarMessage, OnAppBarMsg)
ON_REGISTERED_MESSAGE(g_nEmptiedMessage, OnEmptiedMsg)
ON_WM_TIMER()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_NCMOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_MOUSELEAVE()
ON_WM_SYSCOMMAND()
ON_COMMAND(ID_PANE_CLOSE, OnCloseCommand)
ON_COMMAND_RANGE(ID_PANE_DOCK_LEFT, ID_PANE_DOCK_BOTTOM, OnDockCommand)
ON_COMMAND(ID_PANE_UNDOCK, Undock)
ON_COMMAND(ID_PANE_OPTIONS, ShowOptions)
ON_UNUSED_PAYLOAD(PWM_ADD_VALUE)
ON_UNUSED_PAYLOAD(PWM_ADD_SAMPLES)
ON_UNUSED_PAYLOAD(PWM_SET_SAMPLES)
ON_UNUSED_PAYLOAD(PWM_SET_TOP_NAME)
ON_UNUSED_PAYLOAD(PWM_SET_BOTTOM_NAME)
ON_UNUSED_PAYLOAD(PWM_SET_UNIT)
END_MESSAGE_MAP()

namespace {

// A child window's rectangle in its parent's client coordinates.
CRect RectInParent(const CWnd* pChild) {
    CRect rc;
    // GetWindowRect gives screen coordinates; mapping both corners into the parent's client area
    // makes the rectangle comparable with the ones CPaneFlow::Place returns.
    pChild->GetWindowRect(&rc);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(*pChild), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

} // namespace

// Members initialize in their declaration order in the header. m_strName comes before m_pColors
// and m_pOptions, which are built from it, and m_pOptions comes before m_sizeDisplay and the dock
// and auto-hide fields read from it.
CVantryWnd::CVantryWnd(const char* pszName)
    : m_strName(pszName ? pszName : "Default"), m_pColors(new CPaneColors(m_strName)),
      m_pOptions(new CPaneOptions(m_strName)), m_sizeDisplay{m_pOptions->m_cxDisplay,
                                                             m_pOptions->m_cyDisplay},
      m_hIconClose(AfxLoadIconResource(IDI_PANE_CLOSE)),
      m_hIconUndock(AfxLoadIconResource(IDI_PANE_UNDOCK)),
      m_hIconUp(AfxLoadIconResource(IDI_PANE_UP)), m_hIconDown(AfxLoadIconResource(IDI_PANE_DOWN)),
      m_hIconLeft(AfxLoadIconResource(IDI_PANE_LEFT)),
      m_hIconRight(AfxLoadIconResource(IDI_PANE_RIGHT)),
      m_hIconOptions(AfxLoadIconResource(IDI_PANE_OPTIONS)),
      m_hIconDisplayList(AfxLoadIconResource(IDI_PANE_LIST)), m_nDockEdge(m_pOptions->m_nDockSide),
      m_nOrientation(OrientationOf(m_pOptions->m_nPosition)), m_bAutoHide(m_pOptions->m_bAutoHide),
      m_nAutoHideTimeout(m_pOptions->m_nAutoHideTimeout) {
    // The images are 16 pixels wide, with white as the mask color; FillDisplayList lends this list
    // and gives every item image 0.
    m_imageList.Create(IDB_DISPLAY, 16, 0, RGB(255, 255, 255));
}

CVantryWnd::~CVantryWnd() {
    delete m_pColors;
    delete m_pOptions;
    // Each icon handle loaded in the constructor is destroyed here.
    for (HICON hIcon : {m_hIconClose, m_hIconUndock, m_hIconUp, m_hIconDown, m_hIconLeft,
                        m_hIconRight, m_hIconOptions, m_hIconDisplayList})
        ::DestroyIcon(hIcon);
}

CDisplayWnd* CVantryWnd::GetDisplay(int nIndex) const {
    return static_cast<CDisplayWnd*>(m_displays.GetAt(nIndex));
}

int CVantryWnd::FindDisplay(const CWnd* pWnd) const {
    if (!pWnd)
        return -1;
    for (int i = 0; i < m_displays.GetSize(); ++i) {
        // The pointers are compared as CWnd pointers, so a caller holding only a display's base
        // window pointer can find its index.
        if (static_cast<CWnd*>(GetDisplay(i)) == pWnd)
            return i;
    }
    return -1;
}

void CVantryWnd::AddDisplay(CDisplayWnd* pDisplay) {
    if (!pDisplay)
        return;
    // A new display takes the pane's shared size before the layout, so all displays match.
    pDisplay->SetDisplaySize(m_sizeDisplay);
    m_displays.Add(pDisplay);
    Relayout();
}

BOOL CVantryWnd::RemoveDisplay(CDisplayWnd* pDisplay) {
    const int nIndex = FindDisplay(pDisplay);
    if (nIndex < 0)
        return FALSE;
    // The display leaves the list before its window is destroyed, so the list never holds a
    // destroyed display.
    m_displays.RemoveAt(nIndex);
    pDisplay->DestroyWindow();
    if (m_displays.GetSize() == 0) {
        DestroyWindow(); // the pane is gone with it: no member may be touched now
        return TRUE;
    }
    Relayout();
    return TRUE;
}

void CVantryWnd::ForgetDisplay(CDisplayWnd* pDisplay) {
    const int nIndex = FindDisplay(pDisplay);
    if (nIndex < 0)
        return;
    m_displays.RemoveAt(nIndex);
    if (m_displays.GetSize() == 0) {
        // Until OnEmptiedMsg arrives the empty pane stays up; RecalcLayout returns at once for
        // zero displays.
        PostMessage(g_nEmptiedMessage);
        return;
    }
    Relayout();
}

void CVantryWnd::SetDisplaySize(int cx, int cy) {
    m_sizeDisplay = {cx, cy};
    // Every display is given the same size before one layout places them all.
    for (int i = 0; i < m_displays.GetSize(); ++i) {
        if (CDisplayWnd* pDisplay = GetDisplay(i))
            pDisplay->SetDisplaySize(m_sizeDisplay);
    }
    Relayout();
    Invalidate(TRUE);
}

void CVantryWnd::SetOrientation(PaneOrientation orientation) {
    if (orientation == m_nOrientation)
        return;
    m_nOrientation = orientation;
    // Only RecalcLayout runs here, not Relayout, so the move buttons' state and the strip are not
    // recomputed.
    RecalcLayout();
    Invalidate(TRUE);
}

void CVantryWnd::FillDisplayList(CListCtrl& list) {
    list.DeleteAllItems();
    // The images are only lent: the list must not destroy them with itself.
    list.ModifyStyle(0, LVS_SHAREIMAGELISTS);
    list.SetImageList(&m_imageList, LVSIL_SMALL);
    for (int i = 0; i < m_displays.GetSize(); ++i) {
        CDisplayWnd* pDisplay = GetDisplay(i);
        if (!pDisplay)
            continue;
        // Each item is inserted at index 0, so the list shows the displays in the reverse of
        // m_displays' order. The item data holds the display pointer for finding it again.
        const int nItem = list.InsertItem(
            0, DisplayListText(pDisplay->GetTopName(), pDisplay->GetBottomName()), 0);
        list.SetItemData(nItem, (DWORD_PTR)pDisplay);
    }
}

PaneMetrics CVantryWnd::GetMetrics() const {
    // WS_CAPTION combines two style bits, and both must be set for the pane to count as captioned.
    const BOOL bCaption = (GetStyle() & WS_CAPTION) == WS_CAPTION;
    return {::GetSystemMetrics(SM_CXEDGE), ::GetSystemMetrics(SM_CYEDGE),
            bCaption ? ::GetSystemMetrics(SM_CYCAPTION) : 0, ::GetSystemMetrics(SM_CXSCREEN),
            ::GetSystemMetrics(SM_CYSCREEN)};
}

void CVantryWnd::RecalcLayout() {
    const int nCount = m_displays.GetSize();
    // With no displays the window keeps its size and place; this also covers the wait after
    // ForgetDisplay.
    if (nCount == 0)
        return;
    const PaneMetrics metrics = GetMetrics();
    m_bStripShown = m_bDocked;
    // The first visible index is recomputed against the current count before anything is placed,
    // since displays may have left since the last layout.
    m_nFirstVisible = PullBackFirstVisible(m_nFirstVisible, nCount);
    CPaneFlow flow(m_nOrientation, m_bDocked, metrics);
    for (int i = 0; i < nCount; ++i) {
        CDisplayWnd* pDisplay = GetDisplay(i);
        if (!pDisplay)
            continue;
        const BOOL bShown = (pDisplay->GetStyle() & WS_VISIBLE) != 0;
        // Displays before the first visible one are hidden and not placed, so the flow starts with
        // m_nFirstVisible.
        if (i < m_nFirstVisible) {
            if (bShown)
                pDisplay->ShowWindow(SW_HIDE);
            continue;
        }
        if (!bShown)
            pDisplay->ShowWindow(SW_SHOW);
        SIZE size;
        pDisplay->GetDisplaySize(size);
        // Moving is what costs; a display that stays put needs no repaint.
        const CRect rcDisplay = flow.Place(size);
        if (RectInParent(pDisplay) != rcDisplay)
            pDisplay->MoveWindow(&rcDisplay, TRUE);
    }
    // UpdateScrollButtons compares this content size with the client area.
    m_cxContent = flow.GetContentSize().cx;
    m_cyContent = flow.GetContentSize().cy;

    const SIZE sizeWindow = flow.GetWindowSize();
    CRect rc;
    if (m_bDocked) {
        rc = DockedRect(m_nDockEdge, sizeWindow, metrics, m_slide);
        // The strip needs only the window's extent across the edge, which
        // is the layout's.
        m_strip = LayOutStrip(m_nOrientation, sizeWindow, metrics.cxEdge, metrics.cyEdge);
    } else {
        // A floating pane keeps its top-left corner and takes only the new size.
        GetWindowRect(&rc);
        rc = FloatingRect(rc.TopLeft(), sizeWindow);
    }
    // m_rcWindow keeps the rectangle the last layout chose.
    m_rcWindow = rc;
    MoveWindow(&rc, TRUE);
    CToolTipCtrl(m_hToolTip).Update();
}

void CVantryWnd::UpdateScrollButtons() {
    // Both flags are cleared first, so a floating pane reports neither direction.
    m_bCanScrollUp = m_bCanScrollDown = FALSE;
    if (!m_bDocked)
        return;
    m_bCanScrollUp = m_nFirstVisible > 0;
    CRect rcClient;
    GetClientRect(&rcClient);
    // This reads the content size from the last RecalcLayout, so it must run after it, as Relayout
    // orders.
    m_bCanScrollDown = CanScrollDown(m_nOrientation, {m_cxContent, m_cyContent}, rcClient.Size());
}

void CVantryWnd::ScrollUp() {
    if (ScrollUpIndex(m_nFirstVisible))
        Relayout();
}

void CVantryWnd::ScrollDown() {
    if (ScrollDownIndex(m_nFirstVisible, m_displays.GetSize()))
        Relayout();
}

void CVantryWnd::ScrollIntoView(CDisplayWnd* pDisplay) {
    const int nIndex = FindDisplay(pDisplay);
    // Only a docked pane scrolls, and a display not on this pane is ignored.
    if (!m_bDocked || nIndex < 0)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    // A display size of 0 (say from the registry) fits no whole display.
    const int nClient = m_nOrientation == VERTICAL ? rcClient.Height() : rcClient.Width();
    const int nDisplay = m_nOrientation == VERTICAL ? m_sizeDisplay.cy : m_sizeDisplay.cx;
    // For example, a vertical pane with a 300-pixel-high client area and 64-pixel displays fits 4
    // whole displays.
    const int nPerPage = nDisplay > 0 ? nClient / nDisplay : 0;
    const int nFirstVisible =
        ScrollIntoViewIndex(m_nFirstVisible, nIndex, m_displays.GetSize(), nPerPage);
    // When the index is unchanged, nothing is laid out again.
    if (nFirstVisible == m_nFirstVisible)
        return;
    m_nFirstVisible = nFirstVisible;
    Relayout();
}

void CVantryWnd::Relayout() {
    RecalcLayout();
    UpdateScrollButtons();
    // A floating pane has no strip, only an empty rectangle or the one left
    // from its last dock: a paint forced there would be wasted.
    if (m_bStripShown)
        RepaintNow(m_strip.rcStrip);
}

void CVantryWnd::RepaintNow(const RECT& rc) {
    // The redraw is skipped when there is no window handle.
    if (m_hWnd)
        ::RedrawWindow(m_hWnd, &rc, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CVantryWnd::PostNcDestroy() {
    // The back reference stored by OnSetBackRefMsg is handed to AfxClearBackReference before the
    // object can delete itself.
    AfxClearBackReference(m_ppSelf, this);
    // When m_bAutoDelete is FALSE the object outlives its window, and its owner must delete it.
    if (m_bAutoDelete)
        delete this;
}

int CVantryWnd::OnCreate(LPCREATESTRUCT) {
    // Default lets the base window finish creating; -1 aborts the creation.
    if (Default() == -1)
        return -1;
    EditWindowMenu();
    m_hToolTip = AfxCreateWindowTip(m_hWnd, 600);
    // A pane saved as docked docks again at creation, on its stored side.
    if (m_pOptions->m_bDocked)
        DockAndSave(m_pOptions->m_nDockSide);
    return 0;
}

void CVantryWnd::ShowOptions() {
    OpenOptionsSheetOf(this, m_pOptionsSheet, "Vantry options");
}

void CVantryWnd::ShowDisplayList() {
    OpenModelessOf(
        m_pDisplayListDlg, [this] { return new CDisplayListDialog(this); },
        &CDisplayListDialog::Create);
}

void CVantryWnd::CloseDisplayList() {
    CloseModeless(m_pDisplayListDlg);
}

void CVantryWnd::OnDestroy() {
    CloseModeless(m_pOptionsSheet);
    CloseDisplayList();
    CloseModeless(m_pFirstRunDlg);
    // The displays go with the window; none needs laying out any more.
    m_displays.RemoveAll();
    StopAutoHideTimer();
    StopSlide();
    Undock();
    CToolTipCtrl(m_hToolTip).DestroyWindow();
    // The handle is cleared so that nothing later uses the destroyed tooltip.
    m_hToolTip = nullptr;
    // Payloads queued for this window are freed while m_hWnd is still set.
    FreeQueuedPayloads(m_hWnd);
    Default();
}

void CVantryWnd::OnPaint() {
    CheckFirstRun();
    // The class has no brush: every invalidation of the pane asks for erasing.
    AfxPaintOffscreen(this, ::GetSysColorBrush(COLOR_BTNFACE),
                      [this](CDC* pDC) { DrawStrip(pDC); });
}

LRESULT CVantryWnd::OnSetHorizontalMsg(WPARAM, LPARAM) {
    // While docked these messages are ignored; only a floating pane changes its orientation here.
    if (!m_bDocked)
        SetOrientation(HORIZONTAL);
    return 0;
}

LRESULT CVantryWnd::OnSetVerticalMsg(WPARAM, LPARAM) {
    if (!m_bDocked)
        SetOrientation(VERTICAL);
    return 0;
}

LRESULT CVantryWnd::OnSetBackRefMsg(WPARAM, LPARAM lParam) {
    // lParam is the address of a caller's CWnd* variable. It is kept only if that variable already
    // points at this pane, so PostNcDestroy clears only a reference to this pane.
    CWnd** ppSelf = reinterpret_cast<CWnd**>(lParam);
    if (ppSelf && *ppSelf == this)
        m_ppSelf = ppSelf;
    return 0;
}

LRESULT CVantryWnd::OnEmptiedMsg(WPARAM, LPARAM) {
    // A display added meanwhile keeps the pane.
    if (m_displays.GetSize() == 0)
        DestroyWindow();
    return 0;
}

LRESULT CVantryWnd::OnShowDisplayMsg(WPARAM, LPARAM lParam) {
    // lParam carries the display pointer; ScrollIntoView ignores one that is not on this pane.
    ScrollIntoView(reinterpret_cast<CDisplayWnd*>(lParam));
    return 0;
}
