/*
 * Turns anything drawn into a GDI memory context into a PNG file. SavePicture builds a CPicture,
 * lets the caller draw into a 24-bit DIB section selected into a context compatible with the
 * screen, and then streams the bitmap's rows to WritePng with blue and red swapped. SaveScreenshot
 * and SaveWindowPicture draw by copying an area of a screen or window context through SaveArea.
 * Draw must come before Save, because Save reads m_pBits, which is set only when the bitmap is
 * made.
 */
#include "host/screenshot.h"

#include <cstdint>
#include <cstdio>

#include "afx/gdi.h"
#include "host/png_writer.h"

namespace {

// A top-down 24-bit picture: rows of blue, green, red bytes, each row
// padded to a multiple of four bytes.
class CPicture {
public:
    CPicture(int cx, int cy) : m_cx(cx), m_cy(cy) {}

    // The screen context only gives the format for the memory context and the DIB section.
    // GdiFlush makes drawing that GDI has queued reach the bits before Save reads them directly.
    BOOL Draw(const std::function<BOOL(CDC&)>& draw) {
        CClientDC screen(nullptr);
        CDC memory;
        if (!screen.m_hDC || !memory.CreateCompatibleDC(&screen) || !CreateBitmap(screen.m_hDC))
            return FALSE;
        CSelectedObject selected(&memory, &m_bitmap);
        BOOL bOk = draw(memory);
        GdiFlush();
        return bOk;
    }
    BOOL Save(const char* pszPath) const {
        // DIB rows are padded to four bytes: for cx 5, 15 bytes round up to 16.
        size_t cbStride = ((size_t)m_cx * 3 + 3) & ~(size_t)3;
        // Because the bitmap is top-down, row y of the PNG starts at y strides into the bits.
        return WritePng(pszPath, m_cx, m_cy, [&](int y, uint8_t* pRgb) {
            const uint8_t* pBgr = m_pBits + cbStride * y;
            for (int x = 0; x < m_cx; x++, pRgb += 3, pBgr += 3) {
                pRgb[0] = pBgr[2];
                pRgb[1] = pBgr[1];
                pRgb[2] = pBgr[0];
            }
        });
    }

private:
    BOOL CreateBitmap(HDC hScreen) {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
        bmi.bmiHeader.biWidth = m_cx;
        bmi.bmiHeader.biHeight = -m_cy; // top-down, as PNG rows
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 24;
        bmi.bmiHeader.biCompression = BI_RGB;
        void* pBits = nullptr;
        if (!m_bitmap.Attach(CreateDIBSection(hScreen, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0)))
            return FALSE;
        // The bits belong to m_bitmap and stay valid for as long as the picture does.
        m_pBits = static_cast<const uint8_t*>(pBits);
        return TRUE;
    }

    int m_cx;
    int m_cy;
    CBitmap m_bitmap;
    const uint8_t* m_pBits = nullptr;
};

// The cx by cy area at x, y of what hSource shows.
BOOL SaveArea(const char* pszPath, HDC hSource, int x, int y, int cx, int cy) {
    // Copies the area to the picture's top left corner, at the same size.
    return SavePicture(pszPath, cx, cy, [&](CDC& memory) {
        // CAPTUREBLT takes in layered windows too.
        return ::BitBlt(memory, 0, 0, cx, cy, hSource, x, y, SRCCOPY | CAPTUREBLT);
    });
}

} // namespace

BOOL SavePicture(const char* pszPath, int cx, int cy, const std::function<BOOL(CDC&)>& draw) {
    // Rejects empty sizes, such as those of a zero-sized window, before any GDI work.
    if (cx <= 0 || cy <= 0)
        return FALSE;
    CPicture picture(cx, cy);
    return picture.Draw(draw) && picture.Save(pszPath);
}

BOOL SaveScreenshot(const char* pszPath) {
    CClientDC screen(nullptr);
    // The virtual screen spans all monitors; its left and top are negative when a monitor lies
    // left of or above the primary one.
    return screen.m_hDC &&
           SaveArea(pszPath, screen, GetSystemMetrics(SM_XVIRTUALSCREEN),
                    GetSystemMetrics(SM_YVIRTUALSCREEN), GetSystemMetrics(SM_CXVIRTUALSCREEN),
                    GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

BOOL SaveWindowPicture(HWND hWnd, const char* pszPath) {
    // RDW_UPDATENOW paints before the copy; RDW_FRAME and RDW_ALLCHILDREN include the frame and
    // the children.
    RedrawWindow(hWnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT rc;
    // A window context covers the frame with its origin at the window's top left, so the area
    // starts at 0, 0 with the size of the window rectangle.
    HDC hWindow = GetWindowDC(hWnd);
    // From the window's own context: what was just painted, even where the
    // screen has not shown it yet.
    BOOL bSaved = hWindow && GetWindowRect(hWnd, &rc) &&
                  SaveArea(pszPath, hWindow, 0, 0, rc.right - rc.left, rc.bottom - rc.top);
    if (hWindow)
        ReleaseDC(hWnd, hWindow);
    return bSaved;
}

BOOL ReportPicture(BOOL bSaved, const char* pszPath) {
    if (bSaved)
        printf("picture: %s\n", pszPath);
    else
        fprintf(stderr, "cannot write the picture %s\n", pszPath);
    return bSaved;
}
