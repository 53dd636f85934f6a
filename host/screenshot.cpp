#include "host/screenshot.h"

#include <cstdint>

#include "afx/gdi.h"
#include "host/png_writer.h"

namespace {

// A top-down 24-bit picture: rows of blue, green, red bytes, each row
// padded to a multiple of four bytes.
class CPicture {
public:
    CPicture(int cx, int cy) : m_cx(cx), m_cy(cy) {}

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

    int m_cx;
    int m_cy;
    CBitmap m_bitmap;
    const uint8_t* m_pBits = nullptr;
};

} // namespace

BOOL SavePicture(const char* pszPath, int cx, int cy, const std::function<BOOL(CDC&)>& draw) {
    if (cx <= 0 || cy <= 0)
        return FALSE;
    CPicture picture(cx, cy);
    return picture.Draw(draw) && picture.Save(pszPath);
}

BOOL SaveScreenArea(const char* pszPath, const RECT& rc) {
    const int cx = rc.right - rc.left;
    const int cy = rc.bottom - rc.top;
    return SavePicture(pszPath, cx, cy, [&](CDC& memory) {
        CClientDC screen(nullptr);
        // CAPTUREBLT takes in layered windows too.
        return memory.BitBlt(0, 0, cx, cy, &screen, rc.left, rc.top, SRCCOPY | CAPTUREBLT);
    });
}

BOOL SaveScreenshot(const char* pszPath) {
    const RECT rc = {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                     GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                     GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    return SaveScreenArea(pszPath, rc);
}
