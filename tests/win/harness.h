// What a test host needs to drive the libraries as a host program would and
// to check what a user would see.
#pragma once

#include "afx/afx.h"
#include "tests/support/test_support.h"

#include <functional>
#include <string>
#include <vector>

// A base for window objects that delete themselves: each object lives on
// pages of its own that become unreadable when it is deleted, so any later
// touch of it faults instead of passing unseen.
class UnreadableWhenDeleted {
public:
    static void* operator new(size_t cb);
    static void operator delete(void* p, size_t cb);
    // The object deleted last; its pages stay reserved until ReleaseFreed.
    static void* s_pFreed;
    static void ReleaseFreed();
};

// A library of the build, loaded for the life of the object.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* pszName) : m_hModule(LoadLibraryA(pszName)) {}
    ~LoadedLibrary() {
        if (m_hModule)
            FreeLibrary(m_hModule);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    HMODULE Handle() const { return m_hModule; }
    template <class T> T* Export(const char* pszName) const {
        // Through void*: FARPROC has a type of its own that no export shares.
        return reinterpret_cast<T*>(reinterpret_cast<void*>(GetProcAddress(m_hModule, pszName)));
    }

private:
    HMODULE m_hModule;
};

// Handles queued messages through the pre-translation hooks until the queue
// stays empty.
void PumpUntilIdle();
// Keeps handling messages for about nMilliseconds (timers, late notifications).
void PumpFor(DWORD nMilliseconds);
// A key pressed and released as the host's loop handles it (pre-translation,
// then dispatch), with Ctrl held down meanwhile when bControl; then pumps
// until idle.
void DispatchKeyPress(HWND hWnd, UINT vk, BOOL bControl = FALSE);

// Payloads as a host posts them: heap blocks the receiver frees.
BOOL PostDouble(HWND hWnd, UINT message, double dValue);
BOOL PostString(HWND hWnd, UINT message, const char* pszText);

// Bytes in use in the C run-time heap that host and libraries share; a
// payload that nobody frees shows up here.
size_t CrtHeapBytesInUse();
// Drawing objects alive in the process. Wine's GetGuiResources is a stub,
// but its GDI accepts a handle's table index alone, so probing every index
// finds each live object.
int CountGdiObjects();
// The thread's top-level windows: a tooltip or popup left behind shows up
// here.
int CountThreadWindows();

// The texts of a tab control's items, in their order.
std::vector<CString> TabTexts(HWND hTab);
// A window's rectangle in the client coordinates of hParent.
CRect RectIn(HWND hWnd, HWND hParent);

// What draw paints into a fresh memory context of the given size.
Image RenderToImage(int cx, int cy, const std::function<void(CDC&)>& draw);
// The client area of a shown window as the screen shows it.
Image CaptureClient(HWND hWnd);

// A key under HKEY_CURRENT_USER, deleted with its subkeys now and when the
// scope ends, so that each test starts clean and leaves nothing behind.
class ScopedRegistryKey {
public:
    explicit ScopedRegistryKey(const char* pszSubKey);
    ~ScopedRegistryKey();
    ScopedRegistryKey(const ScopedRegistryKey&) = delete;
    ScopedRegistryKey& operator=(const ScopedRegistryKey&) = delete;
    const char* Path() const { return m_strSubKey; }

private:
    CString m_strSubKey;
};

// Whether the key exists under HKEY_CURRENT_USER.
bool RegistryKeyExists(const char* pszSubKey);

// A name of the running test, unique per test and process (pane names).
CString UniqueTestName();

// Plays the shell for the app-bar and tray calls while it lives: records
// each request and answers as told. The real shell is back afterwards.
class FakeShell {
public:
    struct AppBarCall {
        DWORD dwMessage;
        APPBARDATA data;
    };
    struct NotifyCall {
        DWORD dwMessage;
        NOTIFYICONDATAA data;
    };

    FakeShell();
    ~FakeShell();
    FakeShell(const FakeShell&) = delete;
    FakeShell& operator=(const FakeShell&) = delete;

    std::vector<AppBarCall> appBarCalls;
    std::vector<NotifyCall> notifyCalls;
    std::function<UINT_PTR(DWORD, const APPBARDATA&)> answerAppBar = [](DWORD, const APPBARDATA&) {
        return (UINT_PTR)1;
    };
    std::function<BOOL(DWORD, const NOTIFYICONDATAA&)> answerNotify =
        [](DWORD, const NOTIFYICONDATAA&) { return TRUE; };
};

// Answers the class library's message boxes and colour dialogs while it
// lives, recording each request; the system's boxes are back afterwards.
class FakeDialogBoxes {
public:
    struct MessageBoxCall {
        HWND hWndOwner;
        CString strText;
        UINT nType;
    };

    FakeDialogBoxes();
    ~FakeDialogBoxes();
    FakeDialogBoxes(const FakeDialogBoxes&) = delete;
    FakeDialogBoxes& operator=(const FakeDialogBoxes&) = delete;

    std::vector<MessageBoxCall> messageBoxCalls;
    std::vector<CHOOSECOLORA> chooseColorCalls;
    std::function<int(const MessageBoxCall&)> answerMessageBox = [](const MessageBoxCall&) {
        return IDOK;
    };
    // May set the record's rgbResult; TRUE plays OK, FALSE Cancel.
    std::function<BOOL(CHOOSECOLORA&)> answerChooseColor = [](CHOOSECOLORA&) { return FALSE; };
    // The save-file requests, with the filter and default extension copied
    // out of the caller's record; the answer may write the chosen path into
    // lpstrFile and returns TRUE for OK, FALSE for Cancel.
    struct SaveFileCall {
        OPENFILENAMEA ofn;
        std::string strFilter; // NULs included, up to the closing pair
        CString strDefExt;
        CString strInitialFile;
    };
    std::vector<SaveFileCall> saveFileCalls;
    std::function<BOOL(OPENFILENAMEA&)> answerSaveFileName = [](OPENFILENAMEA&) { return FALSE; };
};
