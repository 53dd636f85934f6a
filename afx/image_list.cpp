/*
 * Owns one image list handle, loaded from a bitmap resource by Create and destroyed by
 * DeleteImageList or the destructor.
 */
#include "afx/image_list.h"

#include "afx/ext_module.h"

IMPLEMENT_DYNAMIC(CImageList, CObject)

CImageList::CImageList() = default;

CImageList::~CImageList() {
    DeleteImageList();
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask) {
    // Called first, so a second Create replaces the old list instead of leaking it, even when the
    // new load fails.
    DeleteImageList();
    LPCSTR pszName = MAKEINTRESOURCEA(nBitmapID);
    m_hImageList = ImageList_LoadImageA(AfxFindResourceHandle(pszName, (LPCSTR)RT_BITMAP), pszName,
                                        cx, nGrow, crMask, IMAGE_BITMAP, LR_CREATEDIBSECTION);
    return m_hImageList != nullptr;
}

BOOL CImageList::DeleteImageList() {
    if (!m_hImageList)
        return FALSE;
    ImageList_Destroy(m_hImageList);
    m_hImageList = nullptr;
    return TRUE;
}
