// Device contexts and drawing objects.
//
// Ownership, the same for drawing objects, device contexts and menus: Attach
// takes ownership of a handle, and the object deletes what it holds when it
// is destroyed unless Detach has handed the handle back first. Creating into
// an object that already holds a handle fails and makes nothing.
#pragma once

#include <windows.h>

#include <functional>

#include "afx/afx_api.h"
#include "afx/geometry.h"

class CWnd;

// Owns one drawing object and deletes it with itself.
class AFX_API CGdiObject {
public:
    HGDIOBJ m_hObject = nullptr;

    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
};

class AFX_API CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};

class AFX_API CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
    BOOL CreateSolidBrush(COLORREF crColor);
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};

class AFX_API CFont : public CGdiObject {
public:
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                    BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                    BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily,
                    LPCSTR lpszFacename);
    BOOL CreateFontIndirect(const LOGFONTA* lpLogFont);
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};

class AFX_API CPalette : public CGdiObject {
public:
    BOOL CreatePalette(const LOGPALETTE* lpLogPalette);
    operator HPALETTE() const { return static_cast<HPALETTE>(m_hObject); }
};

class CDC;

class AFX_API CBitmap : public CGdiObject {
public:
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    // lpBits: rows of whole 16-bit words; null leaves the pixels undefined.
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitsPerPixel,
                      const void* lpBits);
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};

// A new icon (hot spot 0, 0) from a colour bitmap and a monochrome mask of
// the same size, where a black mask pixel shows the colour one; the icon
// keeps copies, so both bitmaps stay the caller's. Null when it fails.
AFX_API HICON AfxCreateIcon(CBitmap* pColor, CBitmap* pMask);

// A device context, deleted with the object. Contexts that are only
// borrowed (from BeginPaint, GetDC or a draw-item record) are detached before
// the object goes.
class AFX_API CDC {
public:
    HDC m_hDC = nullptr;

    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    BOOL Attach(HDC hDC);
    HDC Detach();
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

    // Returns the object it replaced, for selecting back.
    HGDIOBJ SelectObject(CGdiObject* pObject);
    HGDIOBJ SelectObject(HGDIOBJ hObject);

    COLORREF SetTextColor(COLORREF crColor);
    COLORREF SetBkColor(COLORREF crColor);
    int SetBkMode(int nBkMode);
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FillSolidRect(LPCRECT lpRect, COLORREF crColor);
    int DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    CSize GetTextExtent(LPCSTR lpszString, int nCount) const;
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    BOOL Polyline(const POINT* lpPoints, int nCount);
    BOOL Rectangle(LPCRECT lpRect);
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                DWORD dwRop);
};

// Keeps a drawing object selected into a context for one scope and then
// selects back what it replaced: an object must not be deleted while a
// context still holds it. Nothing is selected for a null object.
class AFX_API CSelectedObject {
public:
    CSelectedObject(HDC hDC, HGDIOBJ hObject);
    CSelectedObject(CDC* pDC, CGdiObject* pObject);
    ~CSelectedObject();
    CSelectedObject(const CSelectedObject&) = delete;
    CSelectedObject& operator=(const CSelectedObject&) = delete;

private:
    HDC m_hDC;
    HGDIOBJ m_hOld;
};

// The context of one WM_PAINT, from BeginPaint to EndPaint.
class AFX_API CPaintDC : public CDC {
public:
    PAINTSTRUCT m_ps;

    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

private:
    HWND m_hWnd;
};

// Handles one WM_PAINT of pWnd through an off-screen image of its client
// area, copied to the screen in one block so that nothing flickers: the
// image is filled with hbrErase when the paint asks for erasing, then draw
// (when given) paints into it. Nothing is painted when the image cannot be
// made.
AFX_API void AfxPaintOffscreen(CWnd* pWnd, HBRUSH hbrErase, const std::function<void(CDC*)>& draw);

// The client-area context of a window, released with the object.
class AFX_API CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

private:
    HWND m_hWnd;
};
