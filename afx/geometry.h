// Point, size and rectangle with the plain Windows layouts, usable wherever
// a POINT, SIZE or RECT is expected.
#pragma once

#include "afx/wintypes.h"

struct CPoint : POINT {
    CPoint() : POINT{0, 0} {}
    CPoint(LONG nX, LONG nY) : POINT{nX, nY} {}
    CPoint(const POINT& pt) : POINT(pt) {}
    bool operator==(const POINT& pt) const { return x == pt.x && y == pt.y; }
    bool operator!=(const POINT& pt) const { return !(*this == pt); }
};

struct CSize : SIZE {
    CSize() : SIZE{0, 0} {}
    CSize(LONG nCx, LONG nCy) : SIZE{nCx, nCy} {}
    CSize(const SIZE& size) : SIZE(size) {}
    bool operator==(const SIZE& size) const { return cx == size.cx && cy == size.cy; }
    bool operator!=(const SIZE& size) const { return !(*this == size); }
};

struct CRect : RECT {
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(LONG l, LONG t, LONG r, LONG b) : RECT{l, t, r, b} {}
    CRect(const RECT& rc) : RECT(rc) {}

    // Width and Height are plain differences and turn negative for a flipped rectangle: left 10
    // and right 4 give -6.
    LONG Width() const { return right - left; }
    LONG Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    // Zero width or height counts as empty, as does a flipped rectangle: left 5 and right 5 are
    // empty.
    BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    // The test is half-open, so the right and bottom edges lie outside: for 0,0,10,10 the point
    // 9,5 is inside and 10,5 is not.
    BOOL PtInRect(const POINT& pt) const {
        return pt.x >= left && pt.x < right && pt.y >= top && pt.y < bottom;
    }
    void SetRect(LONG l, LONG t, LONG r, LONG b) { *this = CRect(l, t, r, b); }
    void OffsetRect(LONG dx, LONG dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    bool operator==(const RECT& rc) const {
        return left == rc.left && top == rc.top && right == rc.right && bottom == rc.bottom;
    }
    bool operator!=(const RECT& rc) const { return !(*this == rc); }
    // These conversions let a CRect go directly to functions taking RECT* or LPCRECT, as the DC
    // methods do.
    operator RECT*() { return this; }
    operator const RECT*() const { return this; }
};
