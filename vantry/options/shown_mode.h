// What the scaling and alarm pages do alike: they show one display mode's
// values at a time and keep every mode's values in arrays.
#pragma once

// Shows the values of the mode selected in the page's list.
template <class Page> void LoadShownModeOf(Page& page) {
    page.UpdateData(TRUE);
    page.LoadShown();
    page.UpdateData(FALSE);
}

// Keeps what the controls show under the mode they were shown for: the mode
// is taken before the exchange reads the list, which may have moved on.
// Nothing while the page has no window, when nothing can have been edited.
template <class Page> void StoreShownModeOf(Page& page) {
    if (!page.GetSafeHwnd())
        return;
    const int nShownMode = page.m_nMode;
    page.UpdateData(TRUE);
    page.StoreShown(nShownMode);
}

// A new selection in the mode list.
template <class Page> void SwitchShownModeOf(Page& page) {
    StoreShownModeOf(page);
    LoadShownModeOf(page);
    page.UpdateControlStates();
}
