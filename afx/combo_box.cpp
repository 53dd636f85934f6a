/*
 * Wraps a window of the system "COMBOBOX" class. Each member sends one CB_ message and passes its
 * result back, except GetLBText, which first asks for the length and then fetches the text into a
 * sized buffer.
 */
#include "afx/combo_box.h"

#include <vector>

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

CComboBox::CComboBox() = default;

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CComboBox::GetCount() const {
    return (int)::SendMessageA(m_hWnd, CB_GETCOUNT, 0, 0);
}

int CComboBox::GetCurSel() const {
    return (int)::SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0);
}

int CComboBox::SetCurSel(int nIndex) {
    return (int)::SendMessageA(m_hWnd, CB_SETCURSEL, (WPARAM)nIndex, 0);
}

int CComboBox::AddString(LPCSTR lpszString) {
    return (int)::SendMessageA(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString));
}

CString CComboBox::GetLBText(int nIndex) const {
    // An out-of-range index yields CB_ERR, which is negative, so it takes the empty-string path
    // along with a zero-length item.
    const int nLen = (int)::SendMessageA(m_hWnd, CB_GETLBTEXTLEN, (WPARAM)nIndex, 0);
    if (nLen <= 0)
        return CString();
    // One extra byte holds the NUL that CB_GETLBTEXT writes after the text.
    std::vector<char> buf((size_t)nLen + 1, '\0');
    ::SendMessageA(m_hWnd, CB_GETLBTEXT, (WPARAM)nIndex, reinterpret_cast<LPARAM>(buf.data()));
    return CString(buf.data());
}
