// The system's save-file dialog, run modally through the dialog table.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include "afx/afx_api.h"
#include "afx/cstring.h"

class CWnd;

class AFX_API CFileDialog {
public:
    // Only the save form is needed. lpszDefExt is added to a name typed
    // without extension (given without its dot); lpszFilter is pairs of
    // description and pattern, each ended by '|', the list by a second '|'.
    CFileDialog(LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags, LPCSTR lpszFilter,
                CWnd* pParentWnd);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // IDOK with the chosen path in GetPathName, else IDCANCEL.
    INT_PTR DoModal();
    CString GetPathName() const { return CString(m_szFile); }

private:
    OPENFILENAMEA m_ofn;
    char m_szFile[MAX_PATH];
    CString m_strFilter; // the filter with '\0' for every '|'
    CString m_strDefExt;
};
