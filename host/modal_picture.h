// Pictures of windows that run their own modal loop as they show, a dialog
// or a menu: a timer inside the loop takes the picture and closes them.
#pragma once

#include "afx/afx.h"

// The message that opens the window and the one that closes it. With
// pfnInside the picture is of the window that it opens in the shown one
// instead.
struct ModalWindow {
    const char* pszClass;
    const char* pszCaption;
    UINT nOpenMessage;
    WPARAM wOpenParam;
    LPARAM lOpenParam;
    UINT nCloseMessage;
    WPARAM wCloseParam;
    HWND (*pfnInside)(HWND hShown);
};

// The class of the system's pop-up menus.
extern const char kMenuClass[];

// Sends pWnd the opening message and saves the picture of the window it
// shows into pszPath; reports it as ReportPicture does.
BOOL SaveModalWindow(CWnd* pWnd, const ModalWindow& modal, const char* pszPath);
