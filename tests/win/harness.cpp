/*
 * Win32 helpers for tests that drive real windows. They pump messages and send synthetic key
 * presses, post heap-owned values, and count CRT heap bytes, GDI objects and thread windows for
 * leak checks. Others read tab texts, window rectangles and pixels into an Image. FakeShell and
 * FakeDialogBoxes swap the function pointers in AfxShellCalls and AfxDialogCalls, record each call
 * and answer through the test's callbacks. Each fake keeps a file-level pointer to the latest
 * instance, so only one of each kind can be live at a time. UnreadableWhenDeleted keeps a deleted
 * object's pages mapped but inaccessible until ReleaseFreed.
 */
#include "tests/win/harness.h"

#include <cstring>
#include <malloc.h>

#include <commctrl.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

void PumpUntilIdle() {
    // Draining the queue also runs the paints that become due on the way.
    AfxPumpPendingMessages();
}

void PumpFor(DWORD nMilliseconds) {
    // The unsigned difference, read as signed, stays correct across a GetTickCount wraparound.
    DWORD dwEnd = GetTickCount() + nMilliseconds;
    for (;;) {
        PumpUntilIdle();
        DWORD dwNow = GetTickCount();
        if ((LONG)(dwEnd - dwNow) <= 0)
            break;
        // With no handles this sleeps until any input arrives or the remaining time runs out, so
        // waiting uses no CPU.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, dwEnd - dwNow, QS_ALLINPUT);
    }
}

// Control's bit in the thread keyboard state is set for the press, so a handler asking GetKeyState
// sees it; the old state is restored afterwards. The messages are dispatched directly,
// untranslated, so no WM_CHAR follows.
void DispatchKeyPress(HWND hWnd, UINT vk, BOOL bControl) {
    BYTE state[256];
    ::GetKeyboardState(state);
    const BYTE saved = state[VK_CONTROL];
    state[VK_CONTROL] = bControl ? 0x80 : 0;
    ::SetKeyboardState(state);
    for (UINT message : {WM_KEYDOWN, WM_KEYUP}) {
        // Repeat count 1. The key-up also sets bits 30 and 31, the previous-state and transition
        // flags.
        MSG msg = {hWnd, message, vk, (LPARAM)(message == WM_KEYUP ? 0xC0000001u : 1u), 0, {0, 0}};
        AfxDispatchMessage(&msg);
    }
    state[VK_CONTROL] = saved;
    ::SetKeyboardState(state);
    PumpUntilIdle();
}

BOOL PostDouble(HWND hWnd, UINT message, double dValue) {
    // On success the allocation goes with the message to whoever handles it; only a failed post
    // frees it here.
    double* pValue = new double(dValue);
    if (PostMessageA(hWnd, message, 0, reinterpret_cast<LPARAM>(pValue)))
        return TRUE;
    delete pValue;
    return FALSE;
}

BOOL PostString(HWND hWnd, UINT message, const char* pszText) {
    // The same ownership rule as PostDouble, with a _strdup copy freed by free() when the post
    // fails.
    char* pCopy = _strdup(pszText);
    if (PostMessageA(hWnd, message, 0, reinterpret_cast<LPARAM>(pCopy)))
        return TRUE;
    free(pCopy);
    return FALSE;
}

size_t CrtHeapBytesInUse() {
    _HEAPINFO info = {};
    size_t nBytes = 0;
    // Sums used blocks until _heapwalk returns anything other than _HEAPOK, whether the heap's end
    // or an error.
    while (_heapwalk(&info) == _HEAPOK)
        if (info._useflag == _USEDENTRY)
            nBytes += info._size;
    return nBytes;
}

int CountGdiObjects() {
    int n = 0;
    // Probes every handle value from 1 to 0xFFFF; a nonzero GetObjectType means a live GDI object
    // sits there.
    for (UINT_PTR nIndex = 1; nIndex <= 0xFFFF; ++nIndex)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(nIndex)) != 0)
            ++n;
    return n;
}

namespace {

BOOL CALLBACK CountWindow(HWND, LPARAM lParam) {
    // lParam points at the counter; returning TRUE keeps the enumeration going.
    ++*reinterpret_cast<int*>(lParam);
    return TRUE;
}

} // namespace

int CountThreadWindows() {
    int n = 0;
    // EnumThreadWindows visits only the thread's non-child windows.
    EnumThreadWindows(GetCurrentThreadId(), CountWindow, (LPARAM)&n);
    return n;
}

std::vector<CString> TabTexts(HWND hTab) {
    std::vector<CString> texts;
    const int nCount = (int)::SendMessageA(hTab, TCM_GETITEMCOUNT, 0, 0);
    for (int i = 0; i < nCount; ++i) {
        // Texts longer than 63 characters come back cut; an item that cannot be read leaves the
        // text empty.
        char sz[64] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = sz;
        item.cchTextMax = sizeof sz;
        ::SendMessageA(hTab, TCM_GETITEMA, (WPARAM)i, (LPARAM)&item);
        texts.emplace_back(sz);
    }
    return texts;
}

CRect RectIn(HWND hWnd, HWND hParent) {
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    ::MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

namespace {

// Copies a device context's area into an Image through a top-down DIB.
Image ReadPixels(HDC hdcSource, int cx, int cy) {
    Image image;
    // A zero or negative size returns an empty Image before any GDI object is made.
    if (cx <= 0 || cy <= 0)
        return image;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = cx;
    // A negative height makes the DIB top-down, so pixel i is at (i % cx, i / cx), the order Image
    // uses.
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    CBitmap bitmap;
    CDC memDC;
    // If either handle cannot be made, an empty Image comes back.
    if (!bitmap.Attach(CreateDIBSection(hdcSource, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0)) ||
        !memDC.Attach(CreateCompatibleDC(hdcSource)))
        return image;
    CSelectedObject selected(&memDC, &bitmap);
    ::BitBlt(memDC, 0, 0, cx, cy, hdcSource, 0, 0, SRCCOPY);
    // GDI may batch the blit; flushing makes sure pBits holds its result before reading.
    GdiFlush();
    image.cx = cx;
    image.cy = cy;
    image.pixels.resize((size_t)cx * cy);
    const DWORD* pPixel = static_cast<const DWORD*>(pBits);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        DWORD bgr = pPixel[i];
        // Each 32-bit DIB pixel keeps blue in its low byte and red in bits 16..23; RGB reorders
        // them into a COLORREF.
        image.pixels[i] = RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
    }
    return image;
}

} // namespace

Image RenderToImage(int cx, int cy, const std::function<void(CDC&)>& draw) {
    CClientDC screen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    // The bitmap is made compatible with the screen, since one compatible with a fresh memory DC
    // would be monochrome.
    bitmap.CreateCompatibleBitmap(&screen, cx, cy);
    CSelectedObject selected(&dc, &bitmap);
    draw(dc);
    return ReadPixels(dc, cx, cy);
}

Image CaptureClient(HWND hWnd) {
    RECT rc;
    GetClientRect(hWnd, &rc);
    HDC hdc = GetDC(hWnd);
    // The client rectangle starts at (0, 0), so right and bottom are its width and height.
    Image image = ReadPixels(hdc, rc.right, rc.bottom);
    ReleaseDC(hWnd, hdc);
    return image;
}

ScopedRegistryKey::ScopedRegistryKey(const char* pszSubKey) : m_strSubKey(pszSubKey) {
    // Deleting on construction and again on destruction makes each test start with no such key and
    // leave none.
    SHDeleteKeyA(HKEY_CURRENT_USER, m_strSubKey);
}

ScopedRegistryKey::~ScopedRegistryKey() {
    SHDeleteKeyA(HKEY_CURRENT_USER, m_strSubKey);
}

CString UniqueTestName() {
    const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
    CString str;
    // The process id keeps names distinct between processes running the same test; "none" stands
    // in outside any test.
    str.Format("%s.%s.%lu", pInfo ? pInfo->test_suite_name() : "none",
               pInfo ? pInfo->name() : "none", GetCurrentProcessId());
    return str;
}

namespace {

// Points at the most recently constructed FakeShell; the fake calls below go through it.
FakeShell* g_pFakeShell;

UINT_PTR WINAPI FakeAppBarMessage(DWORD dwMessage, PAPPBARDATA pData) {
    APPBARDATA data = {};
    // A null record is logged as a zeroed one.
    if (pData)
        data = *pData;
    g_pFakeShell->appBarCalls.push_back({dwMessage, data});
    return g_pFakeShell->answerAppBar(dwMessage, data);
}

BOOL WINAPI FakeNotifyIcon(DWORD dwMessage, PNOTIFYICONDATAA pData) {
    NOTIFYICONDATAA data = {};
    // Callers may pass the short first form of the record: copy what it holds.
    if (pData)
        memcpy(&data, pData, pData->cbSize < sizeof data ? pData->cbSize : sizeof data);
    g_pFakeShell->notifyCalls.push_back({dwMessage, data});
    return g_pFakeShell->answerNotify(dwMessage, data);
}

} // namespace

FakeShell::FakeShell() {
    g_pFakeShell = this;
    // Installs the fakes; the destructor puts the real calls back with AfxResetShellCalls.
    AfxShellCalls().pfnAppBarMessage = &FakeAppBarMessage;
    AfxShellCalls().pfnNotifyIcon = &FakeNotifyIcon;
}

FakeShell::~FakeShell() {
    AfxResetShellCalls();
    g_pFakeShell = nullptr;
}

namespace {

FakeDialogBoxes* g_pFakeDialogBoxes;

// The caption argument is neither recorded nor passed on; only the owner, text and type are.
int WINAPI FakeMessageBox(HWND hWnd, LPCSTR lpText, LPCSTR, UINT uType) {
    FakeDialogBoxes::MessageBoxCall call = {hWnd, lpText, uType};
    g_pFakeDialogBoxes->messageBoxCalls.push_back(call);
    return g_pFakeDialogBoxes->answerMessageBox(call);
}

BOOL WINAPI FakeChooseColor(LPCHOOSECOLORA lpcc) {
    // The record is copied into the log before the answer callback sees it.
    g_pFakeDialogBoxes->chooseColorCalls.push_back(*lpcc);
    return g_pFakeDialogBoxes->answerChooseColor(*lpcc);
}

BOOL WINAPI FakeGetSaveFileName(LPOPENFILENAMEA lpofn) {
    // The filter string starts empty and stays so when lpstrFilter is null.
    FakeDialogBoxes::SaveFileCall call = {*lpofn, std::string(), lpofn->lpstrDefExt,
                                          lpofn->lpstrFile};
    if (const char* p = lpofn->lpstrFilter) {
        const char* pEnd = p;
        // The filter is a list of null-terminated strings ending in an extra null; scanning stops
        // at two nulls in a row. For "A\0*.a\0\0", pEnd stops at index 5, and the 7 bytes kept
        // include both final nulls.
        while (*pEnd || pEnd[1])
            ++pEnd;
        call.strFilter.assign(p, pEnd + 2 - p);
    }
    g_pFakeDialogBoxes->saveFileCalls.push_back(call);
    return g_pFakeDialogBoxes->answerSaveFileName(*lpofn);
}

} // namespace

FakeDialogBoxes::FakeDialogBoxes() {
    g_pFakeDialogBoxes = this;
    // Installs all three dialog fakes; the destructor resets them with AfxResetDialogCalls.
    AfxDialogCalls().pfnMessageBox = &FakeMessageBox;
    AfxDialogCalls().pfnChooseColor = &FakeChooseColor;
    AfxDialogCalls().pfnGetSaveFileName = &FakeGetSaveFileName;
}

FakeDialogBoxes::~FakeDialogBoxes() {
    AfxResetDialogCalls();
    g_pFakeDialogBoxes = nullptr;
}

// Holds only the most recently deleted block; the next delete overwrites it.
void* UnreadableWhenDeleted::s_pFreed = nullptr;

void* UnreadableWhenDeleted::operator new(size_t cb) {
    // Each object gets pages of its own, so a later VirtualProtect affects no other allocation.
    return VirtualAlloc(nullptr, cb, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void UnreadableWhenDeleted::operator delete(void* p, size_t cb) {
    DWORD dwOld;
    // Instead of freeing, the pages become inaccessible, so any read of the deleted object faults
    // at once; ReleaseFreed gives them back.
    VirtualProtect(p, cb, PAGE_NOACCESS, &dwOld);
    s_pFreed = p;
}

void UnreadableWhenDeleted::ReleaseFreed() {
    VirtualFree(s_pFreed, 0, MEM_RELEASE);
    s_pFreed = nullptr;
}

bool RegistryKeyExists(const char* pszSubKey) {
    HKEY hKey = nullptr;
    // Only opening for reading under HKEY_CURRENT_USER is tried; any failure counts as absent.
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, pszSubKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(hKey);
    return true;
}
