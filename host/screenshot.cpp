#include "host/screenshot.h"

#include <cstdint>

#include "afx/gdi.h"
#include "host/png_writer.h"

namespace {

// The screen copied into a top-down 24-bit image: rows of blue, green, red
// bytes, each row padded to a multiple of four bytes.
class CScreenImage {
public:
    CScreenImage()
        : m_x(GetSystemMetrics(SM_XVIRTUALSCREEN)), m_y(GetSystemMetrics(SM_YVIRTUALSCREEN)),
          m_cx(GetSystemMetrics(SM_CXVIRTUALSCREEN)), m_cy(GetSystemMetrics(SM_CYVIRTUALSCREEN)) {}

    BOOL Capture() {
        CClientDC screen(nullptr);
        CDC memory;
        if (!screen.m_hDC || !memory.CreateCompatibleDC(&screen) || !CreateBitmap(screen.m_hDC))
            return FALSE;
        CSelectedObject selected(&memory, &m_bitmap);
        // CAPTUREBLT takes in layered windows too.
        BOOL bOk = memory.BitBlt(0, 0, m_cx, m_cy, &screen, m_x, m_y, SRCCOPY | CAPTUREBLT);
        GdiFlush();
        return bOk;
    }
    BOOL Save(const char* pszPath) const {
        size_t cbStride = ((size_t)m_cx * 3 + 3) & ~(size_t)3;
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
        m_pBits = static_cast<const uint8_t*>(pBits);
        return TRUE;
    }

    int m_x;
    int m_y;
    int m_cx;
    int m_cy;
    CBitmap m_bitmap;
    const uint8_t* m_pBits = nullptr;
};

} // namespace

BOOL SaveScreenshot(const char* pszPath) {
    CScreenImage image;
    return image.Capture() && image.Save(pszPath);
}
