/*
 * Thin owners over drawing objects and device contexts. Each Create call makes a handle only when
 * the object holds none, Attach records it, and the destructor deletes it. Detach empties the
 * member before deletion, so nothing is deleted twice. CSelectedObject, CPaintDC and CClientDC
 * borrow selections or contexts for one scope and give them back, and AfxPaintOffscreen combines
 * them to draw through a memory bitmap.
 */
#include "afx/gdi.h"

#include "afx/wnd.h"

CGdiObject::~CGdiObject() {
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    // Refuses a null handle and a second one, so a failed system create (which returns null) makes
    // the call return FALSE, and an owned handle is never overwritten.
    if (!hObject || m_hObject)
        return FALSE;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ hObject = m_hObject;
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject)
        return FALSE;
    // Detach empties the member first, so the object is empty afterwards even if the system delete
    // fails.
    return ::DeleteObject(Detach());
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    // The m_hObject test short-circuits, so nothing is created, and nothing can leak, into an
    // object that already owns a handle; the other Create methods follow the same order.
    return !m_hObject && Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
    return !m_hObject && Attach(::CreateSolidBrush(crColor));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                       BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                       BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily,
                       LPCSTR lpszFacename) {
    return !m_hObject &&
           Attach(::CreateFontA(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic,
                                bUnderline, cStrikeOut, nCharSet, nOutPrecision, nClipPrecision,
                                nQuality, nPitchAndFamily, lpszFacename));
}

BOOL CFont::CreateFontIndirect(const LOGFONTA* lpLogFont) {
    return lpLogFont && !m_hObject && Attach(::CreateFontIndirectA(lpLogFont));
}

BOOL CPalette::CreatePalette(const LOGPALETTE* lpLogPalette) {
    return lpLogPalette && !m_hObject && Attach(::CreatePalette(lpLogPalette));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    return pDC && !m_hObject && Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitsPerPixel,
                           const void* lpBits) {
    return !m_hObject && Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitsPerPixel, lpBits));
}

HICON AfxCreateIcon(CBitmap* pColor, CBitmap* pMask) {
    if (!pColor || !pMask)
        return nullptr;
    ICONINFO info = {};
    info.fIcon = TRUE;
    info.hbmColor = *pColor;
    info.hbmMask = *pMask;
    return ::CreateIconIndirect(&info);
}

CDC::~CDC() {
    DeleteDC();
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    // A null pDC passes a null context, which gives a memory context compatible with the screen.
    return !m_hDC && Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr));
}

BOOL CDC::DeleteDC() {
    if (!m_hDC)
        return FALSE;
    return ::DeleteDC(Detach());
}

BOOL CDC::Attach(HDC hDC) {
    if (!hDC || m_hDC)
        return FALSE;
    m_hDC = hDC;
    return TRUE;
}

HDC CDC::Detach() {
    HDC hDC = m_hDC;
    m_hDC = nullptr;
    return hDC;
}

HGDIOBJ CDC::SelectObject(CGdiObject* pObject) {
    return pObject ? SelectObject(pObject->m_hObject) : nullptr;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject) {
    return hObject ? ::SelectObject(m_hDC, hObject) : nullptr;
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    return ::SetTextColor(m_hDC, crColor);
}
COLORREF CDC::SetBkColor(COLORREF crColor) {
    return ::SetBkColor(m_hDC, crColor);
}
int CDC::SetBkMode(int nBkMode) {
    return ::SetBkMode(m_hDC, nBkMode);
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
    if (lpRect && pBrush)
        ::FillRect(m_hDC, lpRect, *pBrush);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF crColor) {
    // An opaque empty text run fills exactly the rectangle in one call.
    COLORREF crOld = ::SetBkColor(m_hDC, crColor);
    ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, crOld);
}

int CDC::DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
}

CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const {
    SIZE size = {0, 0};
    GetTextExtentPoint32A(m_hDC, lpszString, nCount, &size);
    return size;
}

CPoint CDC::MoveTo(int x, int y) {
    POINT pt = {0, 0};
    MoveToEx(m_hDC, x, y, &pt);
    return pt;
}

BOOL CDC::LineTo(int x, int y) {
    return ::LineTo(m_hDC, x, y);
}
BOOL CDC::Polyline(const POINT* lpPoints, int nCount) {
    return ::Polyline(m_hDC, lpPoints, nCount);
}
BOOL CDC::Rectangle(LPCRECT lpRect) {
    return ::Rectangle(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}
COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) {
    return ::SetPixel(m_hDC, x, y, crColor);
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop) {
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc,
                    dwRop);
}

CSelectedObject::CSelectedObject(HDC hDC, HGDIOBJ hObject)
    : m_hDC(hDC), m_hOld(hObject ? ::SelectObject(hDC, hObject) : nullptr) {}

CSelectedObject::CSelectedObject(CDC* pDC, CGdiObject* pObject)
    : CSelectedObject(pDC ? pDC->m_hDC : nullptr, pObject ? pObject->m_hObject : nullptr) {}

CSelectedObject::~CSelectedObject() {
    if (m_hOld)
        ::SelectObject(m_hDC, m_hOld);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->m_hWnd) {
    // BeginPaint fills m_ps, including the fErase flag that AfxPaintOffscreen reads.
    Attach(BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC() {
    // The context belongs to BeginPaint, so it is detached before EndPaint releases it; otherwise
    // the CDC destructor would call DeleteDC on it.
    Detach();
    EndPaint(m_hWnd, &m_ps);
}

void AfxPaintOffscreen(CWnd* pWnd, HBRUSH hbrErase, const std::function<void(CDC*)>& draw) {
    CPaintDC dc(pWnd);
    CRect rc;
    pWnd->GetClientRect(&rc);
    CDC memDC;
    CBitmap bitmap;
    // The image matches the client area, which starts at 0,0: a 300 by 200 client rectangle gives
    // a 300 by 200 bitmap. On failure dc's destructor still runs EndPaint, so the update region is
    // validated with nothing drawn.
    if (!memDC.CreateCompatibleDC(&dc) ||
        !bitmap.CreateCompatibleBitmap(&dc, rc.Width(), rc.Height()))
        return;
    // Declared after memDC and bitmap, so it is destroyed first and selects the bitmap out before
    // the bitmap and the context are deleted.
    CSelectedObject image(&memDC, &bitmap);
    if (dc.m_ps.fErase)
        ::FillRect(memDC.m_hDC, &rc, hbrErase);
    if (draw)
        draw(&memDC);
    dc.BitBlt(0, 0, rc.Width(), rc.Height(), &memDC, 0, 0, SRCCOPY);
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
    // A null pWnd gives GetDC(nullptr), the context of the whole screen.
    Attach(GetDC(m_hWnd));
}

CClientDC::~CClientDC() {
    // Detach hands the borrowed context to ReleaseDC, so the CDC destructor finds nothing to
    // delete.
    ReleaseDC(m_hWnd, Detach());
}
