// Image lists: rows of same-sized images that list controls draw from.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "afx/object.h"

class AFX_API CImageList : public CObject {
    DECLARE_DYNAMIC(CImageList)

public:
    CImageList();
    ~CImageList() override;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // Images cx wide cut from bitmap resource nBitmapID (found through the
    // chain of extension libraries); crMask marks the transparent pixels.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL DeleteImageList();
    operator HIMAGELIST() const { return m_hImageList; }

    HIMAGELIST m_hImageList = nullptr;
};
