/*
 * Saves one picture for each page of a property sheet. For each tab it reads the tab's text and
 * turns it into part of the file name, activates the page, dispatches what was posted to the sheet
 * and then pictures the sheet window. A failed page does not stop the others, and the page that
 * was active is activated again at the end.
 */
#include "host/sheet_pictures.h"

#include <cctype>

#include "host/screenshot.h"

namespace {

// "Default display colors": "default-display-colors".
CString FileWords(const char* pszText) {
    // A run of other characters becomes one hyphen, and only between words: "  Colors & Fonts!"
    // gives "colors-fonts", because the leading spaces come before any word and the trailing "!"
    // is followed by none.
    CString strWords;
    bool bGap = false;
    for (const char* p = pszText; *p; ++p) {
        if (!isalnum((unsigned char)*p)) {
            bGap = !strWords.IsEmpty();
            continue;
        }
        if (bGap)
            strWords += '-';
        strWords += (char)tolower((unsigned char)*p);
        bGap = false;
    }
    return strWords;
}

CString TabText(CWnd* pTabs, int nTab) {
    // The control cuts longer text to the buffer; if the call fails, the empty text gives a name
    // ending in "-".
    char szText[80] = "";
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = szText;
    item.cchTextMax = sizeof szText;
    pTabs->SendMessage(TCM_GETITEMA, nTab, reinterpret_cast<LPARAM>(&item));
    return szText;
}

// What a page posts to its windows as it shows, such as the values of a
// sample display, so that the picture shows it done.
void DispatchPosted(CWnd* pSheet) {
    MSG msg;
    // Loops until the queue holds nothing more for the sheet.
    while (PeekMessageA(&msg, pSheet->m_hWnd, 0, 0, PM_REMOVE))
        AfxDispatchMessage(&msg);
}

} // namespace

BOOL SaveSheetPictures(CPropertySheet* pSheet, const char* pszDir, const char* pszName) {
    CWnd* pTabs = pSheet->GetTabControl();
    if (!pTabs)
        return FALSE;
    const int nSelected = pSheet->GetActiveIndex();
    BOOL bAll = TRUE;
    for (int i = 0; i < pSheet->GetPageCount(); ++i) {
        const CString strPath =
            CString(pszDir) + "/" + pszName + "-" + FileWords(TabText(pTabs, i)) + ".png";
        const BOOL bShown = pSheet->SetActivePage(i);
        DispatchPosted(pSheet);
        // When the page cannot be activated, no picture is taken and the page counts as failed; &=
        // carries on to later pages.
        bAll &= ReportPicture(bShown && SaveWindowPicture(pSheet->m_hWnd, strPath), strPath);
    }
    pSheet->SetActivePage(nSelected);
    return bAll;
}
