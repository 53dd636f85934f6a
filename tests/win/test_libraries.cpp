// Loading the libraries as a host does: the chain of extension libraries and
// what each registers at load.
#include "tests/win/harness.h"

#include <gtest/gtest.h>

namespace {

CString MenuItems(const CMenu& menu) {
    CString str;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        if (!str.IsEmpty())
            str += "|";
        str += menu.GetMenuString(i, MF_BYPOSITION);
    }
    return str;
}

TEST(Libraries, ResourcesAreFoundThroughTheChainFromTheHost) {
    LoadedLibrary vantry("Vantry.dll");
    LoadedLibrary quorlen("Quorlen.dll");
    ASSERT_NE(nullptr, vantry.Handle());
    ASSERT_NE(nullptr, quorlen.Handle());

    EXPECT_EQ(vantry.Handle(), AfxFindResourceHandle(MAKEINTRESOURCEA(5013), RT_MENU));
    EXPECT_EQ(quorlen.Handle(), AfxFindResourceHandle(MAKEINTRESOURCEA(6003), RT_MENU));

    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(5013));
    EXPECT_EQ(CString("&History...||Display &options...||&Delete"), MenuItems(menu.GetSubMenu(0)));
    CMenu loaded;
    EXPECT_EQ(CString("&History...||Display &options...||&Delete"),
              MenuItems(loaded.LoadPopupMenu(5013)));

    // An 8x8 icon of Vantry's, at its own size; none for an unknown id.
    HICON hIcon = AfxLoadIconResource(5003);
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(hIcon, &info));
    BITMAP mask = {};
    GetObject(info.hbmMask, sizeof mask, &mask);
    EXPECT_EQ(8, mask.bmWidth);
    DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    DestroyIcon(hIcon);
    EXPECT_EQ(nullptr, AfxLoadIconResource(5999));

    CString str;
    ASSERT_TRUE(AfxLoadString(32773, str));
    EXPECT_EQ(CString("Restore Router Display\nRestore Router Display"), str);
    EXPECT_FALSE(AfxLoadString(6999, str));
    EXPECT_TRUE(str.IsEmpty());
}

TEST(Libraries, AnUnloadedLibraryLeavesTheChain) {
    {
        LoadedLibrary quorlen("Quorlen.dll");
        ASSERT_NE(nullptr, quorlen.Handle());
        ASSERT_EQ(quorlen.Handle(), AfxFindResourceHandle(MAKEINTRESOURCEA(6000), RT_MENU));
    }
    // Not found anywhere: the host's own module is the answer.
    EXPECT_EQ(GetModuleHandleA(nullptr), AfxFindResourceHandle(MAKEINTRESOURCEA(6000), RT_MENU));
    CMenu menu;
    EXPECT_FALSE(menu.LoadMenu(6000));
    EXPECT_EQ(nullptr, menu.LoadPopupMenu(6000).GetSafeHmenu());
}

TEST(Libraries, QuorlenExportsTheNumbersOfItsRegisteredMessages) {
    LoadedLibrary quorlen("Quorlen.dll");
    const char* names[] = {"KXWM_SET_VALUES", "KXWM_SET_COLORS", "KXWM_SET_THROTTLES"};
    for (const char* pszName : names) {
        const UINT* pnMessage = quorlen.Export<const UINT>(pszName);
        ASSERT_NE(nullptr, pnMessage) << pszName;
        // A host registering the same name gets the same number.
        EXPECT_EQ(RegisterWindowMessageA(pszName), *pnMessage) << pszName;
        EXPECT_GE(*pnMessage, 0xC000u) << pszName;
    }
}

TEST(Libraries, ExtensionModuleRefusesANullModule) {
    AFX_EXTENSION_MODULE state = {};
    EXPECT_FALSE(AfxInitExtensionModule(state, nullptr));
    EXPECT_FALSE(state.bInitialized);
    AfxTermExtensionModule(state); // ending what never started changes nothing
}

} // namespace
