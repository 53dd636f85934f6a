/*
 * Runs the display-size page: two trackbars set the width and height of the pane's displays, a
 * text shows the size, and a sample graph display, a child of the page, is resized and centred
 * over a preview area. Initialisation ranges the trackbars before the base exchange, then creates
 * the sample, posts it names and random values, and places it before showing it. Every trackbar
 * notification re-reads the size and moves the sample. The sample pointer is dropped on destroy
 * because that window deletes itself.
 */
#include "vantry/options/options_displays.h"

#include "vantry/display/graph_display_wnd.h"
#include "vantry/display/payloads.h"
#include "vantry/pane/pane_options.h"
#include "vantry/res/resource.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Number of random values posted to the sample.
const int kSampleCount = 300;

// A payload is the receiver's once posted; one whose post fails is ours.
void PostPayload(CWnd* pWnd, UINT message, LPARAM lParam) {
    // A null payload from a failed allocation is never posted; a payload whose post fails is freed
    // by its message kind.
    if (lParam && !pWnd->PostMessage(message, 0, lParam))
        FreePayload(message, lParam);
}

void PostText(CWnd* pWnd, UINT message, const char* pszText) {
    // The empty bottom name still posts a one-character heap copy, not a null.
    PostPayload(pWnd, message, reinterpret_cast<LPARAM>(_strdup(pszText)));
}

} // namespace

IMPLEMENT_DYNCREATE(COptionsDisplays, CPropertyPage)

BEGIN_MESSAGE_MAP(COptionsDisplays, CPropertyPage)
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_DESTROY()
END_MESSAGE_MAP()

COptionsDisplays::COptionsDisplays() : CPropertyPage(IDD_OPTIONS_DISPLAYS) {}

COptionsDisplays::~COptionsDisplays() = default;

void COptionsDisplays::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DISPLAY_SIZE_TEXT, m_wndSizeText);
    DDX_Control(pDX, IDC_DISPLAY_HEIGHT, m_sliderHeight);
    DDX_Control(pDX, IDC_DISPLAY_WIDTH, m_sliderWidth);
    DDX_Control(pDX, IDC_DISPLAY_PREVIEW_AREA, m_wndPreviewArea);
    DDX_Slider(pDX, IDC_DISPLAY_WIDTH, m_cxDisplay);
    DDX_Slider(pDX, IDC_DISPLAY_HEIGHT, m_cyDisplay);
}

BOOL COptionsDisplays::OnInitDialog() {
    // The pane's limits, set before the first exchange so that the trackbars
    // show the loaded size.
    m_sliderWidth.SubclassDlgItem(IDC_DISPLAY_WIDTH, this);
    m_sliderHeight.SubclassDlgItem(IDC_DISPLAY_HEIGHT, this);
    // Setting the ranges first keeps the exchange's values from being clamped to a trackbar's
    // default range.
    m_sliderWidth.SetRange(kMinDisplayWidth, kMaxDisplayWidth, TRUE);
    m_sliderHeight.SetRange(kMinDisplayHeight, kMaxDisplayHeight, TRUE);
    BOOL bResult = CPropertyPage::OnInitDialog();
    // If the sample cannot be created, the page still works with the size text alone;
    // UpdatePreview and the show step skip the null pointer.
    m_pSample = CreateSample();
    if (m_pSample)
        FillSample();
    // The sample is created hidden at an empty rectangle, so it gets its place and size here
    // before it is shown.
    UpdatePreview();
    if (m_pSample)
        m_pSample->ShowWindow(SW_SHOW);
    return bResult;
}

CGraphDisplayWnd* COptionsDisplays::CreateSample() {
    // Without an owner the sample has a display's built-in looks, not the
    // pane's defaults nor the colours on the other page.
    CGraphDisplayWnd* pSample = new CGraphDisplayWnd(nullptr);
    if (!pSample->CreateEx(WS_EX_CLIENTEDGE, DisplayWindowClass(), "Sample Display", WS_CHILD,
                           CRect(), this, 0)) {
        // A failed CreateEx leaves no window that could delete the object, so it is deleted here.
        delete pSample;
        return nullptr;
    }
    return pSample;
}

void COptionsDisplays::FillSample() {
    PostText(m_pSample, PWM_SET_TOP_NAME, "Sample display");
    PostText(m_pSample, PWM_SET_BOTTOM_NAME, "");
    m_pSample->PostMessage(PWM_ENABLE_HIGHLIGHT, 0, 0);
    for (int i = 0; i < kSampleCount; ++i) {
        // Each value is rand(), from 0 to RAND_MAX. A failed nothrow new gives null, which
        // PostPayload drops, so fewer than 300 values can arrive.
        double* pValue = new (std::nothrow) double(rand());
        PostPayload(m_pSample, PWM_ADD_VALUE, reinterpret_cast<LPARAM>(pValue));
    }
}

void COptionsDisplays::UpdatePreview() {
    // Reads the trackbars into m_cxDisplay and m_cyDisplay first, so the text and the preview show
    // the position the trackbars have just moved to.
    UpdateData(TRUE);
    CString strText;
    strText.Format("Display size = %i x %i", m_cxDisplay, m_cyDisplay);
    m_wndSizeText.SetWindowText(strText);
    if (!m_pSample)
        return;
    CRect rcArea;
    m_wndPreviewArea.GetWindowRect(&rcArea);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rcArea), 2);
    // An area with left 10 and width 200 and a display 120 wide gives x = 10 + (200 - 120) / 2 =
    // 50. A display wider than the area gets a negative offset and overhangs both sides equally.
    const int x = rcArea.left + (rcArea.Width() - m_cxDisplay) / 2;
    const int y = rcArea.top + (rcArea.Height() - m_cyDisplay) / 2;
    m_pSample->SetWindowPos(nullptr, x, y, m_cxDisplay, m_cyDisplay, SWP_NOZORDER);
    m_pSample->SetDisplaySize(SIZE{m_cxDisplay, m_cyDisplay});
}

void COptionsDisplays::OnDestroy() {
    // The sample goes with the page window and deletes itself.
    m_pSample = nullptr;
    CPropertyPage::OnDestroy();
}

void COptionsDisplays::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    // Whichever way a trackbar is oriented, its notifications arrive here or in OnVScroll; codes
    // up to TB_ENDTRACK are every trackbar notification.
    if (nSBCode <= TB_ENDTRACK)
        UpdatePreview();
    CPropertyPage::OnHScroll(nSBCode, nPos, pScrollBar);
}

void COptionsDisplays::OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    if (nSBCode <= TB_ENDTRACK)
        UpdatePreview();
    CPropertyPage::OnVScroll(nSBCode, nPos, pScrollBar);
}
