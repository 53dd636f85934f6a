/*
 * Base window of the displays. It keeps the seven colours in members of its own, copied to and
 * from a DisplayColorSet through kColorFields, and paints off-screen with a brush made from the
 * background colour. Drawing trims m_rcContent by the caption bands, leaving the rest for
 * subclasses. The context menu is either one the display keeps or a resource loaded for each use.
 * Names arrive as payload messages. At end of life the window is taken off its pane, its queued
 * payloads are freed, the holder's back reference is cleared and, unless m_bAutoDelete is FALSE,
 * the object deletes itself.
 */
#include "vantry/display/display_wnd.h"

#include "vantry/pane/vantry_wnd.h"
#include "vantry/display/payload_queue.h"
#include "vantry/display/payloads.h"

IMPLEMENT_DYNAMIC(CDisplayWnd, CWnd)

BEGIN_MESSAGE_MAP(CDisplayWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_RBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_MESSAGE(PWM_SET_TOP_NAME, OnSetTopNameMsg)
ON_MESSAGE(PWM_SET_BOTTOM_NAME, OnSetBottomNameMsg)
ON_MESSAGE(PWM_SET_BACKREF, OnSetBackRefMsg)
ON_UNUSED_PAYLOAD(PWM_ADD_VALUE)
ON_UNUSED_PAYLOAD(PWM_ADD_SAMPLES)
ON_UNUSED_PAYLOAD(PWM_SET_SAMPLES)
ON_UNUSED_PAYLOAD(PWM_SET_UNIT)
END_MESSAGE_MAP()

CDisplayWnd::CDisplayWnd(CWnd* pParent) : m_pParent(pParent) {
    // The pane's default colours, or the built-in ones for a display of its own.
    CVantryWnd* pPane = GetPane();
    SetColors(pPane ? pPane->m_pColors->m_colors : kDefaultDisplayColors);
    // A negative height asks GDI for a character height of 9 logical units.
    m_font.CreateFont(-9, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Tahoma");
    // Made from the colour that SetColors has just set; later colour changes need ApplyColors to
    // remake it.
    m_brBackground.CreateSolidBrush(m_crBackground);
}

CDisplayWnd::~CDisplayWnd() = default;

CVantryWnd* CDisplayWnd::GetPane() const {
    // Only a parent of the pane class counts; any other parent, or none, gives null.
    if (m_pParent && m_pParent->IsKindOf(RUNTIME_CLASS(CVantryWnd)))
        return static_cast<CVantryWnd*>(m_pParent);
    return nullptr;
}

namespace {

// The members listed in the set's order, which is the order SetColorFields and GetColorFields rely
// on, not their order in the class.
const DisplayColorFields<CDisplayWnd> kColorFields = {
    &CDisplayWnd::m_crBackground, &CDisplayWnd::m_crLabel, &CDisplayWnd::m_crLabelBk,
    &CDisplayWnd::m_crAxis,       &CDisplayWnd::m_crGraph, &CDisplayWnd::m_crHighlight,
    &CDisplayWnd::m_crHighlightBk};

} // namespace

void CDisplayWnd::SetColors(const DisplayColorSet& colors) {
    SetColorFields(*this, kColorFields, colors);
}

DisplayColorSet CDisplayWnd::GetColors() const {
    return GetColorFields(*this, kColorFields);
}

void CDisplayWnd::SetDisplaySize(const SIZE& size) {
    m_sizeDisplay = size;
}

CMenu* CDisplayWnd::GetContextMenu() {
    return nullptr;
}

UINT CDisplayWnd::GetContextMenuId() {
    return 0;
}

void CDisplayWnd::OnDestroying() {}

void CDisplayWnd::OnCreated() {}

namespace {

// Draws a caption centred in a band of its own height at the top or the
// bottom of rc, and takes the band and one row more off rc.
void DrawCaptionLine(CDC* pDC, const CString& strName, RECT& rc, bool bTop) {
    if (strName.IsEmpty())
        return;
    // The band is one text line high. With h of 11, a top caption takes rc.top to rc.top+11 for
    // itself and moves rc.top down by 12.
    const int h = pDC->GetTextExtent(strName, strName.GetLength()).cy;
    RECT rcBand = rc;
    if (bTop) {
        rcBand.bottom = rc.top + h;
        rc.top += h + 1;
    } else {
        rcBand.top = rc.bottom - h;
        rc.bottom -= h + 1;
    }
    pDC->DrawText(strName, strName.GetLength(), &rcBand, DT_CENTER);
}

} // namespace

void CDisplayWnd::DrawCaption(CDC* pDC) {
    // Reset on every draw, before the early return, so a display without names leaves the whole
    // client area as content.
    GetClientRect(&m_rcContent);
    if (m_strTopName.IsEmpty() && m_strBottomName.IsEmpty())
        return;
    // Selected once, so both caption lines use the same font and colours.
    SelectLabelText(pDC);
    DrawCaptionLine(pDC, m_strTopName, m_rcContent, true);
    DrawCaptionLine(pDC, m_strBottomName, m_rcContent, false);
}

void CDisplayWnd::Draw(CDC* pDC) {
    DrawCaption(pDC);
}

void CDisplayWnd::SelectLabelText(CDC* pDC) {
    pDC->SelectObject(&m_font);
    pDC->SetTextColor(m_crLabel);
    pDC->SetBkColor(m_crLabelBk);
}

void CDisplayWnd::SetTopName(const char* pszName) {
    m_strTopName = pszName;
    Invalidate(TRUE);
}

void CDisplayWnd::SetBottomName(const char* pszName) {
    m_strBottomName = pszName;
    Invalidate(TRUE);
}

void CDisplayWnd::ApplyColors() {
    // The old brush is released before a new one is made from the current background colour.
    m_brBackground.DeleteObject();
    m_brBackground.CreateSolidBrush(m_crBackground);
    Invalidate(TRUE);
}

void CDisplayWnd::ShowContextMenu() {
    CMenu loaded;
    CMenu popup;
    CMenu* pMenu = GetContextMenu();
    // A menu the display keeps wins; otherwise the resource is loaded again for each use and goes
    // with the locals when this returns.
    if (!pMenu) {
        const UINT nID = GetContextMenuId();
        if (nID == 0)
            return;
        popup = loaded.LoadPopupMenu(nID);
        // A resource that fails to load shows nothing.
        if (!popup.GetSafeHmenu())
            return;
        pMenu = &popup;
    }
    POINT pt;
    ::GetCursorPos(&pt);
    // The flag stays set for as long as the modal menu runs, and hover readers check it to show no
    // highlight. Clearing the leave flag lets the first mouse move after the menu ask for a new
    // leave notice.
    m_bMenuOpen = TRUE;
    m_bTrackingLeave = FALSE;
    Invalidate(TRUE);
    pMenu->TrackPopupMenu(TPM_RIGHTBUTTON, pt.x, pt.y, this);
    // Repainted again once the menu has closed, so the picture no longer reflects an open menu.
    m_bMenuOpen = FALSE;
    Invalidate(TRUE);
}

void CDisplayWnd::PostNcDestroy() {
    // Clears the pointer the holder handed over through PWM_SET_BACKREF before the object can be
    // deleted.
    AfxClearBackReference(m_ppSelf, this);
    if (m_bAutoDelete)
        delete this;
}

int CDisplayWnd::OnCreate(LPCREATESTRUCT) {
    // If the default creation fails, OnCreated is never called.
    if (Default() == -1)
        return -1;
    OnCreated();
    return 0;
}

void CDisplayWnd::OnDestroy() {
    // The pane forgets the display first, then subclasses tidy up, and then payloads still queued
    // for this handle are freed while m_hWnd is still valid.
    if (CVantryWnd* pPane = GetPane())
        pPane->ForgetDisplay(this);
    OnDestroying();
    FreeQueuedPayloads(m_hWnd);
    Default();
}

void CDisplayWnd::OnPaint() {
    AfxPaintOffscreen(this, m_brBackground, [this](CDC* pDC) { Draw(pDC); });
}

void CDisplayWnd::OnRButtonUp(UINT, CPoint) {
    Default();
    ShowContextMenu();
}

void CDisplayWnd::OnMouseMove(UINT, CPoint) {
    // Passes the flag that OnMouseLeave and ShowContextMenu clear.
    AfxTrackMouseLeave(m_hWnd, m_bTrackingLeave);
    Default();
}

// Handled when dispatched rather than in pre-translation, so that the next
// mouse move asks for a new notification also when the message went through
// a loop that does not pre-translate (a modal loop, or the host's own).
void CDisplayWnd::OnMouseLeave() {
    m_bTrackingLeave = FALSE;
}

LRESULT CDisplayWnd::OnSetTopNameMsg(WPARAM, LPARAM lParam) {
    UsePayload<char>(PWM_SET_TOP_NAME, lParam, [this](const char* psz) { SetTopName(psz); });
    return 0;
}

LRESULT CDisplayWnd::OnSetBottomNameMsg(WPARAM, LPARAM lParam) {
    UsePayload<char>(PWM_SET_BOTTOM_NAME, lParam, [this](const char* psz) { SetBottomName(psz); });
    return 0;
}

LRESULT CDisplayWnd::OnSetBackRefMsg(WPARAM, LPARAM lParam) {
    // The lParam carries the address of the holder's pointer to this window.
    m_ppSelf = reinterpret_cast<CWnd**>(lParam);
    return 0;
}

LPCSTR DisplayWindowClass() {
    // No class style, the stock arrow cursor.
    return AfxRegisterWndClass(0, ::LoadCursorA(nullptr, (LPCSTR)IDC_ARROW));
}
