/*
 * Drives a list view purely by sending LVM_ messages to m_hWnd. Each item or column method fills
 * an LVITEMA or LVCOLUMNA on the stack, sets only the mask bits it means, and passes its address.
 * The control must exist before any call. Text reads copy into a fixed stack buffer and return a
 * CString.
 */
#include "afx/list_ctrl.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

// Longest item text read back.
const int kMaxItemText = 512;

} // namespace

CListCtrl::CListCtrl() = default;

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_LISTVIEWA, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CListCtrl::DeleteAllItems() {
    return (BOOL)::SendMessageA(m_hWnd, LVM_DELETEALLITEMS, 0, 0);
}

int CListCtrl::GetItemCount() const {
    return (int)::SendMessageA(m_hWnd, LVM_GETITEMCOUNT, 0, 0);
}

HIMAGELIST CListCtrl::SetImageList(CImageList* pImageList, int nImageList) {
    // A null pImageList clears that slot; the handle of the list it replaced is returned.
    return (HIMAGELIST)::SendMessageA(m_hWnd, LVM_SETIMAGELIST, (WPARAM)nImageList,
                                      (LPARAM)(pImageList ? pImageList->m_hImageList : nullptr));
}

HIMAGELIST CListCtrl::GetImageList(int nImageList) const {
    return (HIMAGELIST)::SendMessageA(m_hWnd, LVM_GETIMAGELIST, (WPARAM)nImageList, 0);
}

int CListCtrl::InsertItem(int nItem, LPCSTR lpszItem, int nImage) {
    LVITEMA item = {};
    // Only text and image are set, so lParam stays zero until SetItemData. The returned index can
    // differ from nItem when the list sorts or nItem lies past the end.
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = nItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    item.iImage = nImage;
    return (int)::SendMessageA(m_hWnd, LVM_INSERTITEMA, 0, (LPARAM)&item);
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    item.lParam = (LPARAM)dwData;
    return (BOOL)::SendMessageA(m_hWnd, LVM_SETITEMA, 0, (LPARAM)&item);
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const {
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    // A failed lookup also returns 0, the same as an item whose data is 0.
    return ::SendMessageA(m_hWnd, LVM_GETITEMA, 0, (LPARAM)&item) ? (DWORD_PTR)item.lParam : 0;
}

int CListCtrl::GetItemImage(int nItem) const {
    LVITEMA item = {};
    item.mask = LVIF_IMAGE;
    item.iItem = nItem;
    // -1 marks a missing item, since the message fails for an index that does not exist.
    return ::SendMessageA(m_hWnd, LVM_GETITEMA, 0, (LPARAM)&item) ? item.iImage : -1;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    char szText[kMaxItemText] = "";
    LVITEMA item = {};
    // LVM_GETITEMTEXTA reads only iSubItem, pszText and cchTextMax, so no mask is set. Its result
    // is ignored, and because the buffer starts empty a failed call yields an empty string.
    item.iSubItem = nSubItem;
    item.pszText = szText;
    item.cchTextMax = kMaxItemText;
    ::SendMessageA(m_hWnd, LVM_GETITEMTEXTA, (WPARAM)nItem, (LPARAM)&item);
    return CString(szText);
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCSTR lpszText) {
    LVITEMA item = {};
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPSTR>(lpszText);
    return (BOOL)::SendMessageA(m_hWnd, LVM_SETITEMTEXTA, (WPARAM)nItem, (LPARAM)&item);
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
    return (DWORD)::SendMessageA(m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, (LPARAM)dwNewStyle);
}

DWORD CListCtrl::GetExtendedStyle() const {
    return (DWORD)::SendMessageA(m_hWnd, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
}

int CListCtrl::InsertColumn(int nCol, LPCSTR lpszHeading, int nFormat, int nWidth, int nSubItem) {
    LVCOLUMNA column = {};
    column.mask = LVCF_FMT | LVCF_TEXT;
    column.fmt = nFormat;
    column.pszText = const_cast<LPSTR>(lpszHeading);
    // A negative width or subitem leaves that field out of the mask, so the control picks its own;
    // InsertColumn(0, "Name") sets only format and text.
    if (nWidth >= 0) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem >= 0) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return (int)::SendMessageA(m_hWnd, LVM_INSERTCOLUMNA, (WPARAM)nCol, (LPARAM)&column);
}

int CListCtrl::GetColumnWidth(int nCol) const {
    return (int)::SendMessageA(m_hWnd, LVM_GETCOLUMNWIDTH, (WPARAM)nCol, 0);
}

CString CListCtrl::GetColumnText(int nCol) const {
    char szText[kMaxItemText] = "";
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT;
    column.pszText = szText;
    column.cchTextMax = kMaxItemText;
    if (!::SendMessageA(m_hWnd, LVM_GETCOLUMNA, (WPARAM)nCol, (LPARAM)&column))
        return CString();
    return CString(szText);
}

BOOL CListCtrl::SetItemCountEx(int nItems, DWORD dwFlags) {
    return (BOOL)::SendMessageA(m_hWnd, LVM_SETITEMCOUNT, (WPARAM)nItems, (LPARAM)dwFlags);
}
