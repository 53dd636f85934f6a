// List view controls, as far as the libraries fill and read them.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "afx/image_list.h"
#include "afx/wnd.h"

class AFX_API CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)

public:
    CListCtrl();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    using CWnd::Create;

    BOOL DeleteAllItems();
    int GetItemCount() const;
    // nImageList is LVSIL_NORMAL, LVSIL_SMALL or LVSIL_STATE; the list
    // destroys the images with itself unless it has LVS_SHAREIMAGELISTS.
    HIMAGELIST SetImageList(CImageList* pImageList, int nImageList);
    HIMAGELIST GetImageList(int nImageList) const;
    // The new item's index, or -1.
    int InsertItem(int nItem, LPCSTR lpszItem, int nImage);
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    DWORD_PTR GetItemData(int nItem) const;
    int GetItemImage(int nItem) const;
    CString GetItemText(int nItem, int nSubItem) const;
    BOOL SetItemText(int nItem, int nSubItem, LPCSTR lpszText);

    // LVS_EX_ flags of the report view.
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    DWORD GetExtendedStyle() const;
    // The new column's index, or -1; nFormat is an LVCFMT_ alignment.
    int InsertColumn(int nCol, LPCSTR lpszHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    int GetColumnWidth(int nCol) const;
    // The header text of a column, empty when there is no such column.
    CString GetColumnText(int nCol) const;
    // A list of LVS_OWNERDATA: the number of items it asks its parent
    // about; dwFlags are LVSICF_ flags.
    BOOL SetItemCountEx(int nItems, DWORD dwFlags = 0);
};
