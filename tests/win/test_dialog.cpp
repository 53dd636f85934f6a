// Dialogs of the class library: templates through the chain, modal and
// modeless running, data exchange and its checks, control subclassing and
// reflected notifications, the colour dialog.
#include "tests/win/harness.h"
#include "tests/win/test_resource.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

namespace {

// An owner-drawn button that counts its drawing and keeps its clicks.
class CCountingButton : public CButton {
public:
    // Counts DrawItem calls; the subclassing test expects at least one once the dialog is shown
    // and its messages pumped.
    int nDrawn = 0;
    int nClicked = 0;
    // Set only from PreSubclassWindow, so it shows that DDX_Control really subclassed the button.
    BOOL bSubclassed = FALSE;

    void DrawItem(LPDRAWITEMSTRUCT) override { ++nDrawn; }

protected:
    // Clearing the BS_TYPEMASK bits before adding BS_OWNERDRAW makes the template's button
    // owner-drawn, which is what routes its painting to DrawItem.
    void PreSubclassWindow() override {
        bSubclassed = TRUE;
        ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    }
    // Reached through reflection of BN_CLICKED; when it handles the click, the dialog's ON_COMMAND
    // handler for the same ID does not run.
    afx_msg void OnClicked() { ++nClicked; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingButton, CButton)
ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

class CFormDialog : public CDialog {
public:
    explicit CFormDialog(CWnd* pParent = nullptr) : CDialog(IDD_TEST_FORM, pParent) {}

    // m_nMin and m_nMax start at the full int range, so DDV_MinMaxInt refuses only text that is
    // not an integer unless a test narrows them.
    int m_nNumber = 0;
    int m_nMin = INT_MIN;
    int m_nMax = INT_MAX;
    CString m_strName;
    int m_nCheck = 0;
    int m_nRadio = 0;
    int m_nCombo = 0;
    int m_nSlider = 0;
    CCountingButton m_button;
    // Off by default, so most tests leave the owner button unsubclassed and its clicks reach the
    // dialog.
    BOOL m_bExchangeButton = FALSE;
    // A nonzero ID naming no control in the template makes DDX_Control fail; zero skips that
    // exchange.
    int m_nMissingControl = 0;
    int m_nParentClicks = 0;
    // Runs at the end of OnInitDialog, to drive a modal dialog from inside.
    std::function<void(CFormDialog&)> onInit;

    // Uses the raw API, so no CWnd object is created or looked up for the control.
    HWND Item(int nID) const { return ::GetDlgItem(m_hWnd, nID); }

    // The slider's range is set before the base call, which runs the first exchange into the
    // controls, so the range is already there when m_nSlider is written.
    BOOL OnInitDialog() override {
        ::SendMessageA(Item(IDC_SLIDER), TBM_SETRANGE, TRUE, MAKELONG(0, 100));
        BOOL bResult = CDialog::OnInitDialog();
        // Runs after the base call so the controls already show the members; inside DoModal this
        // is the only place a test can act before the modal loop starts.
        if (onInit)
            onInit(*this);
        return bResult;
    }

protected:
    // Exchanges run in this order and a failure stops the rest, so a refused number leaves
    // m_strName and the later members as they were.
    void DoDataExchange(CDataExchange* pDX) override {
        if (m_bExchangeButton)
            DDX_Control(pDX, IDC_OWNER_BUTTON, m_button);
        if (m_nMissingControl)
            DDX_Control(pDX, m_nMissingControl, m_button);
        DDX_Text(pDX, IDC_NUMBER, m_nNumber);
        // Follows the DDX_Text for IDC_NUMBER directly, which is why a refusal gives the focus to
        // that edit control.
        DDV_MinMaxInt(pDX, m_nNumber, m_nMin, m_nMax);
        DDX_Text(pDX, IDC_NAME, m_strName);
        DDX_Check(pDX, IDC_CHECK, m_nCheck);
        // Reads the index within the radio group that starts at IDC_RADIO_FIRST, -1 when none is
        // checked; writing 2 checks the third button.
        DDX_Radio(pDX, IDC_RADIO_FIRST, m_nRadio);
        // Same convention as the radio group: -1 means no selection and is not treated as an
        // error.
        DDX_CBIndex(pDX, IDC_COMBO, m_nCombo);
        DDX_Slider(pDX, IDC_SLIDER, m_nSlider);
    }
    // The dialog's own handler for the owner button; it counts only the clicks that no reflected
    // handler took.
    afx_msg void OnOwnerButton() { ++m_nParentClicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFormDialog, CDialog)
ON_COMMAND(IDC_OWNER_BUTTON, OnOwnerButton)
END_MESSAGE_MAP()

int Checked(HWND hWnd) {
    // Returns one of the BST_ values, including BST_INDETERMINATE for the check box.
    return (int)SendMessageA(hWnd, BM_GETCHECK, 0, 0);
}

class DialogTest : public ::testing::Test {
protected:
    // The template holds a trackbar, whose window class needs the common controls registered
    // first.
    void SetUp() override { InitCommonControls(); }
    // Drains messages a test left posted so they cannot reach the next test's windows.
    void TearDown() override { PumpUntilIdle(); }

    FakeDialogBoxes boxes;
};

// The combo's items come from the template's initialisation data; m_nCombo of 2 can only select
// "Speed" if the list is filled before OnInitDialog exchanges.
TEST_F(DialogTest, TheTemplatesInitialisationDataFillsItsListsBeforeTheExchange) {
    CFormDialog dlg;
    dlg.m_nCombo = 2;
    ASSERT_TRUE(dlg.Create(IDD_TEST_FORM));
    // The data also holds a record of another message, a string without its
    // end and a record after the end mark: none of them adds an item.
    std::vector<CString> items;
    const HWND hCombo = dlg.Item(IDC_COMBO);
    for (int i = 0; i < (int)SendMessageA(hCombo, CB_GETCOUNT, 0, 0); ++i) {
        char sz[16] = "";
        SendMessageA(hCombo, CB_GETLBTEXT, i, (LPARAM)sz);
        items.push_back(sz);
    }
    EXPECT_EQ((std::vector<CString>{"Value", "Delta", "Speed"}), items);
    EXPECT_EQ(2, SendMessageA(hCombo, CB_GETCURSEL, 0, 0));
    EXPECT_TRUE(dlg.DestroyWindow());
}

TEST_F(DialogTest, ModelessFormRoundTripsEveryKindOfExchange) {
    CFormDialog dlg;
    dlg.m_nNumber = -42;
    dlg.m_strName = "router one";
    dlg.m_nCheck = BST_INDETERMINATE;
    dlg.m_nRadio = 2;
    dlg.m_nCombo = 1;
    dlg.m_nSlider = 30;
    ASSERT_TRUE(dlg.Create(IDD_TEST_FORM));
    EXPECT_EQ(&dlg, CWnd::FromHandlePermanent(dlg.m_hWnd));

    EXPECT_EQ(CString("-42"), AfxGetWindowText(dlg.Item(IDC_NUMBER)));
    EXPECT_EQ(CString("router one"), AfxGetWindowText(dlg.Item(IDC_NAME)));
    EXPECT_EQ(BST_INDETERMINATE, Checked(dlg.Item(IDC_CHECK)));
    EXPECT_EQ(BST_UNCHECKED, Checked(dlg.Item(IDC_RADIO_FIRST)));
    EXPECT_EQ(BST_UNCHECKED, Checked(dlg.Item(IDC_RADIO_SECOND)));
    EXPECT_EQ(BST_CHECKED, Checked(dlg.Item(IDC_RADIO_THIRD)));
    EXPECT_EQ(1, SendMessageA(dlg.Item(IDC_COMBO), CB_GETCURSEL, 0, 0));
    EXPECT_EQ(30, SendMessageA(dlg.Item(IDC_SLIDER), TBM_GETPOS, 0, 0));

    // Surrounding blanks are accepted: "  17 " is read as 17.
    SetWindowTextA(dlg.Item(IDC_NUMBER), "  17 ");
    SetWindowTextA(dlg.Item(IDC_NAME), "edge");
    SendMessageA(dlg.Item(IDC_CHECK), BM_SETCHECK, BST_CHECKED, 0);
    // The third radio is cleared before the first is checked, so exactly one button is set and the
    // group reads as index 0.
    SendMessageA(dlg.Item(IDC_RADIO_THIRD), BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageA(dlg.Item(IDC_RADIO_FIRST), BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(dlg.Item(IDC_COMBO), CB_SETCURSEL, 2, 0);
    SendMessageA(dlg.Item(IDC_SLIDER), TBM_SETPOS, TRUE, 75);
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(17, dlg.m_nNumber);
    EXPECT_EQ(CString("edge"), dlg.m_strName);
    EXPECT_EQ(BST_CHECKED, dlg.m_nCheck);
    EXPECT_EQ(0, dlg.m_nRadio);
    EXPECT_EQ(2, dlg.m_nCombo);
    EXPECT_EQ(75, dlg.m_nSlider);

    // No radio button checked and no selection read as -1.
    SendMessageA(dlg.Item(IDC_RADIO_FIRST), BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageA(dlg.Item(IDC_COMBO), CB_SETCURSEL, (WPARAM)-1, 0);
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(-1, dlg.m_nRadio);
    EXPECT_EQ(-1, dlg.m_nCombo);
    // Reading -1 from the radio group or the combo raises no message box.
    EXPECT_TRUE(boxes.messageBoxCalls.empty());

    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_EQ(nullptr, dlg.m_hWnd);
}

struct FailureCase {
    const char* pszNumber;
    int nMin;
    int nMax;
    const char* pszMessage;
};

TEST_F(DialogTest, RefusedNumberStopsTheExchangeAndTakesTheFocus) {
    // The first three cases fail as non-integers (letters, empty text, a value past the int
    // range); the last two fail only on range, with the bounds in the message.
    const FailureCase cases[] = {
        {"12x", INT_MIN, INT_MAX, "Please enter an integer."},
        {"", INT_MIN, INT_MAX, "Please enter an integer."},
        {"99999999999", INT_MIN, INT_MAX, "Please enter an integer."},
        {"150", 0, 100, "Please enter an integer between 0 and 100."},
        {"-6", -5, 5, "Please enter an integer between -5 and 5."},
    };
    for (const FailureCase& c : cases) {
        boxes.messageBoxCalls.clear();
        CFormDialog dlg;
        dlg.m_nMin = c.nMin;
        dlg.m_nMax = c.nMax;
        dlg.m_strName = "before";
        ASSERT_TRUE(dlg.Create(IDD_TEST_FORM));
        dlg.ShowWindow(SW_SHOW);
        // The focus starts on the name field, so finding it on IDC_NUMBER afterwards shows the
        // refusal moved it.
        SetFocus(dlg.Item(IDC_NAME));
        SetWindowTextA(dlg.Item(IDC_NUMBER), c.pszNumber);
        // Changing the name to "after" lets m_strName staying "before" prove its exchange never
        // ran.
        SetWindowTextA(dlg.Item(IDC_NAME), "after");

        EXPECT_FALSE(dlg.UpdateData(TRUE)) << c.pszNumber;
        ASSERT_EQ(1u, boxes.messageBoxCalls.size()) << c.pszNumber;
        EXPECT_EQ(CString(c.pszMessage), boxes.messageBoxCalls[0].strText);
        EXPECT_EQ(dlg.Item(IDC_NUMBER), GetFocus()) << c.pszNumber;
        DWORD dwEnd = 0;
        SendMessageA(dlg.Item(IDC_NUMBER), EM_GETSEL, 0, (LPARAM)&dwEnd);
        // The selection ends at the text's length, for example 3 for "150", so the refused text is
        // selected to its end.
        EXPECT_EQ((DWORD)strlen(c.pszNumber), dwEnd) << c.pszNumber;
        // Later exchanges did not run.
        EXPECT_EQ(CString("before"), dlg.m_strName);
        dlg.DestroyWindow();
    }
}

TEST_F(DialogTest, RangeFailureKeepsModalDialogOpenUntilTheValueFits) {
    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr));
    CFormDialog dlg(&owner);
    dlg.m_nMin = 0;
    dlg.m_nMax = 100;
    // Types an out-of-range value and posts OK; handling OK runs UpdateData(TRUE), which refuses
    // 150 and shows the range message while the dialog stays open.
    dlg.onInit = [](CFormDialog& d) {
        SetWindowTextA(d.Item(IDC_NUMBER), "150");
        d.PostMessage(WM_COMMAND, IDOK, 0);
    };
    BOOL bOwnerEnabledMeanwhile = TRUE;
    // Runs while the message box is up: it records whether the owner is enabled, then types a
    // fitting value and posts OK again, so the second OK ends the dialog.
    boxes.answerMessageBox = [&](const FakeDialogBoxes::MessageBoxCall&) {
        bOwnerEnabledMeanwhile = owner.IsWindowEnabled();
        EXPECT_TRUE(IsWindowVisible(dlg.m_hWnd));
        SetWindowTextA(dlg.Item(IDC_NUMBER), "50");
        dlg.PostMessage(WM_COMMAND, IDOK, 0);
        return IDOK;
    };

    EXPECT_EQ(IDOK, dlg.DoModal());
    ASSERT_EQ(1u, boxes.messageBoxCalls.size());
    EXPECT_EQ(CString("Please enter an integer between 0 and 100."),
              boxes.messageBoxCalls[0].strText);
    EXPECT_EQ(50, dlg.m_nNumber);
    // The owner is disabled while the modal dialog runs and enabled again once DoModal returns.
    EXPECT_FALSE(bOwnerEnabledMeanwhile);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    owner.DestroyWindow();
}

TEST_F(DialogTest, EscapeThroughTheModalLoopCancelsWithoutSavingOrReopening) {
    CFormDialog dlg;
    dlg.m_nNumber = 3;
    dlg.onInit = [](CFormDialog& d) {
        // An open dialog refuses to open again, and keeps running.
        EXPECT_EQ(-1, d.DoModal());
        EXPECT_FALSE(d.Create(IDD_TEST_FORM));
        SetWindowTextA(d.Item(IDC_NUMBER), "77");
        // As typed: the key reaches the dialog's navigation in the loop.
        ::PostMessageA(d.Item(IDC_NUMBER), WM_KEYDOWN, VK_ESCAPE, 0);
    };
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    // Cancelling skips the exchange, so the typed "77" never reaches m_nNumber.
    EXPECT_EQ(3, dlg.m_nNumber);
}

TEST_F(DialogTest, DialogEndedWhileInitialisingReturnsAtOnce) {
    CFormDialog dlg;
    // EndDialog before the loop starts makes DoModal return the given code without waiting for
    // input.
    dlg.onInit = [](CFormDialog& d) { d.EndDialog(1234); };
    EXPECT_EQ(1234, dlg.DoModal());
    EXPECT_EQ(nullptr, dlg.m_hWnd);
}

// A modeless dialog that closes itself while it initialises and deletes
// itself with its window.
class CSelfClosingDialog : public CDialog, public UnreadableWhenDeleted {
public:
    CSelfClosingDialog() : CDialog(IDD_TEST_FORM) {}
    // The window is destroyed inside initialisation, and PostNcDestroy then deletes the object
    // while Create is still on the stack.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        DestroyWindow();
        return TRUE;
    }
    void PostNcDestroy() override { delete this; }
};

TEST_F(DialogTest, ModelessDialogClosedWhileInitialisingIsNotTouchedAfterwards) {
    CSelfClosingDialog* pDialog = new CSelfClosingDialog;
    ASSERT_NE(nullptr, pDialog);
    // Create reports FALSE because the window is gone; s_pFreed matching the pointer shows the
    // object was deleted during Create.
    EXPECT_FALSE(pDialog->Create(IDD_TEST_FORM));
    EXPECT_EQ(static_cast<void*>(pDialog), UnreadableWhenDeleted::s_pFreed);
    UnreadableWhenDeleted::ReleaseFreed();
}

TEST_F(DialogTest, QuitEndsTheModalLoopAndIsLeftForTheOuterLoop) {
    CFormDialog dlg;
    dlg.onInit = [](CFormDialog&) { PostQuitMessage(3); };
    // WM_QUIT ends the modal loop with -1 and destroys the dialog; the quit message is posted
    // again with its code 3, which the peek below finds.
    EXPECT_EQ(-1, dlg.DoModal());
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(3u, msg.wParam);
}

TEST_F(DialogTest, MissingTemplateFailsWithoutLeavingAHook) {
    // ID 999 names no template, so both the modal and the modeless attempt fail.
    CDialog modal(999);
    EXPECT_EQ(-1, modal.DoModal());
    CDialog modeless;
    EXPECT_FALSE(modeless.Create(999));
    EXPECT_EQ(nullptr, modeless.m_hWnd);

    // The next window created is not taken for either dialog.
    CWnd wnd;
    // A plain window created afterwards must map to its own object, showing that neither failed
    // dialog left a creation hook behind.
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "after", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd.m_hWnd));
    EXPECT_EQ(nullptr, modal.m_hWnd);
    wnd.DestroyWindow();
}

TEST_F(DialogTest, ControlExchangeSubclassesOnceAndReflectsNotifications) {
    CFormDialog dlg;
    dlg.m_bExchangeButton = TRUE;
    ASSERT_TRUE(dlg.Create(IDD_TEST_FORM));
    HWND hButton = dlg.Item(IDC_OWNER_BUTTON);
    EXPECT_EQ(&dlg.m_button, CWnd::FromHandlePermanent(hButton));
    EXPECT_TRUE(dlg.m_button.bSubclassed);
    // A second exchange leaves the button on the same handle; DDX_Control does not subclass again.
    EXPECT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_EQ(hButton, dlg.m_button.m_hWnd);

    // Drawing and the click go to the button's object, not to the dialog.
    dlg.ShowWindow(SW_SHOW);
    PumpUntilIdle();
    EXPECT_GT(dlg.m_button.nDrawn, 0);
    // BM_CLICK sends BN_CLICKED to the dialog, which reflects it to the button's OnClicked, so the
    // dialog's counter stays at zero.
    SendMessageA(hButton, BM_CLICK, 0, 0);
    EXPECT_EQ(1, dlg.m_button.nClicked);
    EXPECT_EQ(0, dlg.m_nParentClicks);
    dlg.DestroyWindow();
}

TEST_F(DialogTest, PlainControlsLeaveTheirNotificationsToTheParent) {
    CFormDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_FORM));
    // Without DDX_Control the button has no C++ object, so the click goes to the dialog's
    // ON_COMMAND handler.
    SendMessageA(dlg.Item(IDC_OWNER_BUTTON), BM_CLICK, 0, 0);
    EXPECT_EQ(1, dlg.m_nParentClicks);
    dlg.DestroyWindow();
}

TEST_F(DialogTest, ControlExchangeFailsForAMissingOrTakenControl) {
    CFormDialog missing;
    missing.m_nMissingControl = 4321;
    ASSERT_TRUE(missing.Create(IDD_TEST_FORM));
    // A missing control makes the exchange fail without any message box.
    EXPECT_FALSE(missing.UpdateData(FALSE));
    EXPECT_TRUE(boxes.messageBoxCalls.empty());
    missing.DestroyWindow();

    CFormDialog taken;
    ASSERT_TRUE(taken.Create(IDD_TEST_FORM));
    CButton other;
    // Another CButton already owns the control, so the later DDX_Control fails and leaves the
    // first owner mapped to the handle.
    ASSERT_TRUE(other.SubclassDlgItem(IDC_OWNER_BUTTON, &taken));
    taken.m_bExchangeButton = TRUE;
    EXPECT_FALSE(taken.UpdateData(FALSE));
    EXPECT_EQ(nullptr, taken.m_button.m_hWnd);
    EXPECT_EQ(&other, CWnd::FromHandlePermanent(taken.Item(IDC_OWNER_BUTTON)));
    taken.DestroyWindow();
}

TEST_F(DialogTest, ColourDialogGoesThroughTheTable) {
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    // Replaces the system colour dialog through FakeDialogBoxes; returning TRUE with a new colour
    // stands for the user pressing OK.
    boxes.answerChooseColor = [](CHOOSECOLORA& cc) {
        cc.rgbResult = RGB(1, 2, 3);
        return TRUE;
    };
    CColorDialog dlg(RGB(200, 100, 0), CC_FULLOPEN, &owner);
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(RGB(1, 2, 3), dlg.GetColor());
    ASSERT_EQ(1u, boxes.chooseColorCalls.size());
    const CHOOSECOLORA& cc = boxes.chooseColorCalls[0];
    EXPECT_EQ(owner.m_hWnd, cc.hwndOwner);
    // The colour passed to the constructor goes in as rgbResult, with CC_RGBINIT added to the
    // caller's flags and the shared saved custom colours passed along.
    EXPECT_EQ(RGB(200, 100, 0), cc.rgbResult);
    EXPECT_EQ((DWORD)(CC_FULLOPEN | CC_RGBINIT), cc.Flags);
    EXPECT_EQ(CColorDialog::GetSavedCustomColors(), cc.lpCustColors);

    // A FALSE answer maps to IDCANCEL.
    boxes.answerChooseColor = [](CHOOSECOLORA&) { return FALSE; };
    EXPECT_EQ(IDCANCEL, CColorDialog(RGB(9, 9, 9)).DoModal());
    owner.DestroyWindow();
}

// The real system dialog, once: its hook presses OK as soon as it is up.
UINT_PTR CALLBACK PressOkHook(HWND hDlg, UINT message, WPARAM, LPARAM) {
    // Posting IDOK during WM_INITDIALOG presses OK once the dialog is up; returning 0 leaves the
    // message to the default processing.
    if (message == WM_INITDIALOG)
        PostMessageA(hDlg, WM_COMMAND, IDOK, 0);
    return 0;
}

BOOL WINAPI ChooseColorPressingOk(LPCHOOSECOLORA lpcc) {
    // Adds the hook to whatever flags CColorDialog set, then calls the real system dialog.
    lpcc->Flags |= CC_ENABLEHOOK;
    lpcc->lpfnHook = &PressOkHook;
    return ChooseColorA(lpcc);
}

TEST(ColourDialog, SystemDialogReturnsItsStartingColourOnOk) {
    AfxDialogCalls().pfnChooseColor = &ChooseColorPressingOk;
    CColorDialog dlg(RGB(10, 120, 230), CC_FULLOPEN | CC_ANYCOLOR);
    INT_PTR nResult = dlg.DoModal();
    // Restores the default call table straight after DoModal so later tests do not use the hooked
    // dialog.
    AfxResetDialogCalls();
    EXPECT_EQ(IDOK, nResult);
    // OK was pressed without any change, so the colour read back is the starting one.
    EXPECT_EQ(RGB(10, 120, 230), dlg.GetColor());
}

} // namespace
