/*
 * Builds the OPENFILENAMEA once in the constructor and points it at buffers the object owns, so
 * that DoModal can pass it straight to the save dialog through the dialog table. The chosen path
 * is written into the same buffer that seeded the default name, and GetPathName reads it from
 * there.
 */
#include "afx/file_dialog.h"

#include "afx/dialog_calls.h"
#include "afx/wnd.h"

CFileDialog::CFileDialog(LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags, LPCSTR lpszFilter,
                         CWnd* pParentWnd)
    : m_ofn(), m_szFile(), m_strFilter(lpszFilter), m_strDefExt(lpszDefExt) {
    if (lpszFileName)
        lstrcpynA(m_szFile, lpszFileName, sizeof m_szFile);
    // The system wants the pairs apart by NULs, which a resource string or
    // a literal cannot hold conveniently.
    const int nFilter = m_strFilter.GetLength();
    char* pszFilter = m_strFilter.GetBuffer(nFilter);
    for (int i = 0; i < nFilter; ++i)
        if (pszFilter[i] == '|')
            pszFilter[i] = '\0';
    // The length is passed explicitly because the string now holds NULs, and a computed length
    // would stop at the first one; a filter ending in "||" thus ends in the double NUL the system
    // expects.
    m_strFilter.ReleaseBuffer(nFilter);

    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hwndOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    m_ofn.lpstrFilter = nFilter ? (const char*)m_strFilter : nullptr;
    m_ofn.lpstrFile = m_szFile;
    m_ofn.nMaxFile = sizeof m_szFile;
    m_ofn.lpstrDefExt = lpszDefExt ? (const char*)m_strDefExt : nullptr;
    m_ofn.Flags = dwFlags;
}

INT_PTR CFileDialog::DoModal() {
    return AfxDialogCalls().pfnGetSaveFileName(&m_ofn) ? IDOK : IDCANCEL;
}
