// A graph display's history window as a user meets it, its dump file, and
// displays stored in a host's archive and loaded back.
#include "tests/win/harness.h"

#include <gtest/gtest.h>

#include "common/time_text.h"
#include "tests/file_bytes.h"
#include "vantry/display/graph_display_wnd.h"
#include "vantry/options/history_dialog.h"
#include "vantry/res/resource.h"

#include <cstdio>
#include <string>

namespace {

// 10, 25 and 25 at three times a few seconds apart.
const int32_t kTimes[] = {1000000000, 1000000004, 1000000009};

class HistoryDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP | WS_VISIBLE, 0,
                                      0, 320, 240, nullptr, nullptr));
        m_pDisplay = NewDisplay();
        ASSERT_NE(m_pDisplay, nullptr);
        m_strPath.Format("%s\\history-%lu.txt", TempFolder().c_str(), GetCurrentProcessId());
        DeleteFileA(m_strPath);
    }
    void TearDown() override {
        m_parent.DestroyWindow();
        DeleteFileA(m_strPath);
    }

    static std::string TempFolder() {
        char sz[MAX_PATH];
        DWORD n = GetTempPathA(sizeof sz, sz);
        return std::string(sz, n && sz[n - 1] == '\\' ? n - 1 : n);
    }

    CGraphDisplayWnd* NewDisplay() {
        CGraphDisplayWnd* pDisplay = new CGraphDisplayWnd(&m_parent);
        RECT rc = {0, 0, 204, 104};
        if (!pDisplay->CreateEx(WS_EX_CLIENTEDGE, AfxRegisterWndClass(0), "Graph display",
                                WS_CHILD | WS_VISIBLE, rc, &m_parent, 0)) {
            delete pDisplay;
            return nullptr;
        }
        return pDisplay;
    }

    void FeedThree() {
        SampleBatch batch;
        BatchEntry entries[] = {{10, kTimes[0]}, {25, kTimes[1]}, {25, kTimes[2]}};
        for (BatchEntry& e : entries)
            batch.Add(&e);
        m_pDisplay->AddSamples(&batch);
        batch.RemoveAll(); // the entries are on the stack
    }

    CHistoryDialog* Open() {
        m_pDisplay->OpenHistory();
        PumpUntilIdle();
        return m_pDisplay->m_pHistoryDlg;
    }

    std::string ReadFile() { return FileBytes(m_strPath); }

    // The save-file dialog answers OK with the test's path.
    void ChooseThePath(FakeDialogBoxes& boxes) {
        CString strPath = m_strPath;
        boxes.answerSaveFileName = [strPath](OPENFILENAMEA& ofn) {
            lstrcpynA(ofn.lpstrFile, strPath, ofn.nMaxFile);
            return TRUE;
        };
    }

    CWnd m_parent;
    CGraphDisplayWnd* m_pDisplay = nullptr;
    CString m_strPath;
};

TEST_F(HistoryDialogTest, TitleColumnsAndRows) {
    m_pDisplay->SetTopName("Router 1");
    m_pDisplay->SetBottomName("eth0");
    m_pDisplay->SetUnit("kbit");
    FeedThree();
    CHistoryDialog* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(pDialog->IsWindowVisible());
    EXPECT_EQ(pDialog->GetWindowText(), "History for <Router 1; eth0>");
    EXPECT_EQ(GetParent(pDialog->m_hWnd), m_parent.m_hWnd) << "owned by the display's window";

    CListCtrl& list = pDialog->m_list;
    EXPECT_EQ(list.GetDlgCtrlID(), 5038);
    EXPECT_EQ(list.GetExtendedStyle(), (DWORD)LVS_EX_FULLROWSELECT);
    EXPECT_TRUE(list.GetStyle() & LVS_SINGLESEL);
    RECT rc;
    list.GetClientRect(&rc);
    int widths[HISTORY_COLUMNS];
    HistoryColumnWidths(rc.right, widths);
    const char* headers[] = {"Time", "Value (kbit)", "Delta", "Delta speed (kbit per second)"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list.GetColumnText(i), headers[i]) << i;
        EXPECT_EQ(list.GetColumnWidth(i), widths[i]) << i;
    }
    EXPECT_EQ(list.GetColumnText(4), "");

    ASSERT_EQ(list.GetItemCount(), 3);
    const char* rows[3][3] = {{"10", "0", "0"}, {"25", "15", "4"}, {"25", "0", "0"}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(list.GetItemText(r, 0), TimeText(kTimes[r])) << r;
        for (int c = 1; c < 4; ++c)
            EXPECT_EQ(list.GetItemText(r, c), rows[r][c - 1]) << r << "," << c;
    }
}

// The list asks for a cell's text by notification: a request outside the
// rows or columns gets an empty text, one with no room gets nothing, and a
// text longer than the room is cut to it.
TEST_F(HistoryDialogTest, CellRequestsOutsideTheRowsOrTheRoomAreAnsweredSafely) {
    FeedThree();
    CHistoryDialog* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    const std::string strTime = (const char*)TimeText(kTimes[0]);
    // Asks the dialog for one cell, as the list does, into pszBuffer.
    auto request = [&](int nItem, int nSubItem, int cchRoom, char* pszBuffer) {
        NMLVDISPINFOA info = {};
        info.hdr = {pDialog->m_list.m_hWnd, IDC_HISTORY_LIST, LVN_GETDISPINFOA};
        info.item.mask = LVIF_TEXT;
        info.item.iItem = nItem;
        info.item.iSubItem = nSubItem;
        info.item.pszText = pszBuffer;
        info.item.cchTextMax = cchRoom;
        ::SendMessageA(pDialog->m_hWnd, WM_NOTIFY, IDC_HISTORY_LIST, (LPARAM)&info);
    };
    struct Case {
        int nItem, nSubItem, cchRoom;
        std::string expected;
    } cases[] = {
        {0, 0, 64, strTime}, {1, 1, 64, "25"},       {2, 3, 64, "0"}, {3, 1, 64, ""},
        {-1, 1, 64, ""},     {1, 4, 64, ""},         {1, -1, 64, ""}, {1, 1, 2, "2"},
        {1, 1, 1, ""},       {1, 1, 0, "untouched"},
    };
    for (const Case& c : cases) {
        char szText[64] = "untouched";
        request(c.nItem, c.nSubItem, c.cchRoom, szText);
        EXPECT_EQ(c.expected, szText) << c.nItem << "," << c.nSubItem << " in " << c.cchRoom;
    }
    // No buffer: nothing is written.
    request(1, 1, 64, nullptr);
}

// Opening again brings the open window forward; its list stays the
// snapshot of the first opening.
TEST_F(HistoryDialogTest, OpeningTwiceActivatesTheOpenDialog) {
    FeedThree();
    CHistoryDialog* pFirst = Open();
    ASSERT_NE(pFirst, nullptr);
    m_pDisplay->AddValue(7);
    m_pDisplay->ClearSamples();
    ::SetActiveWindow(m_parent.m_hWnd);
    ASSERT_NE(GetActiveWindow(), pFirst->m_hWnd);
    const int nWindows = CountThreadWindows();

    EXPECT_EQ(Open(), pFirst);
    EXPECT_EQ(GetActiveWindow(), pFirst->m_hWnd);
    EXPECT_EQ(CountThreadWindows(), nWindows);
    EXPECT_EQ(pFirst->m_list.GetItemCount(), 3);
    EXPECT_EQ(pFirst->m_list.GetItemText(1, 1), "25");
}

// The close button and the close box destroy the window, which clears the
// display's pointer; so does destroying the display.
TEST_F(HistoryDialogTest, ClosingClearsTheDisplaysPointer) {
    struct Case {
        const char* pszHow;
        std::function<void(CHistoryDialog*)> close;
    } cases[] = {
        {"close button",
         [](CHistoryDialog* p) { ::SendMessageA(p->m_hWnd, WM_COMMAND, IDCANCEL, 0); }},
        {"close box",
         [](CHistoryDialog* p) { ::SendMessageA(p->m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const Case& c : cases) {
        CHistoryDialog* pDialog = Open();
        ASSERT_NE(pDialog, nullptr) << c.pszHow;
        HWND hDialog = pDialog->m_hWnd;
        c.close(pDialog);
        PumpUntilIdle();
        EXPECT_FALSE(IsWindow(hDialog)) << c.pszHow;
        EXPECT_EQ(m_pDisplay->m_pHistoryDlg, nullptr) << c.pszHow;
    }

    HWND hDialog = Open()->m_hWnd;
    CWnd* pHostVariable = m_pDisplay;
    m_pDisplay->m_ppSelf = &pHostVariable;
    m_pDisplay->DestroyWindow();
    PumpUntilIdle();
    EXPECT_FALSE(IsWindow(hDialog));
    EXPECT_EQ(pHostVariable, nullptr);
}

TEST_F(HistoryDialogTest, DumpWritesTheListThroughTheSaveFileDialog) {
    FakeDialogBoxes boxes;
    ChooseThePath(boxes);
    m_pDisplay->SetTopName("");
    FeedThree();
    CHistoryDialog* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    // Over a longer file, which goes whole.
    FILE* f = fopen(m_strPath, "wb");
    ASSERT_NE(f, nullptr);
    fputs(std::string(10000, 'x').c_str(), f);
    fclose(f);

    pDialog->DumpToFile();

    ASSERT_EQ(boxes.saveFileCalls.size(), 1u);
    const FakeDialogBoxes::SaveFileCall& call = boxes.saveFileCalls[0];
    EXPECT_EQ(call.ofn.hwndOwner, pDialog->m_hWnd);
    EXPECT_EQ(call.ofn.Flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT),
              (DWORD)(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
    EXPECT_EQ(call.strDefExt, "txt");
    EXPECT_EQ(call.strInitialFile, "");
    EXPECT_EQ(call.strFilter,
              std::string("Text Files (*.txt)\0*.txt\0All Files (*.*)\0*.*\0\0", 46));
    EXPECT_TRUE(boxes.messageBoxCalls.empty());

    const std::string strHeader = "Time                    Value (Unit)       Delta              "
                                  "Delta speed (Unit per second)";
    std::string strExpected = "History for <unnamed>\r\n\r\n" + strHeader + "\r\n" +
                              std::string(strHeader.size(), '-') + "\r\n";
    const char* rows[3][3] = {{"10", "0", "0"}, {"25", "15", "4"}, {"25", "0", "0"}};
    for (int r = 0; r < 3; ++r) {
        char szLine[200];
        snprintf(szLine, sizeof szLine, "%-20s    %-15s    %-15s    %-s\r\n",
                 (const char*)TimeText(kTimes[r]), rows[r][0], rows[r][1], rows[r][2]);
        strExpected += szLine;
    }
    EXPECT_EQ(ReadFile(), strExpected);
}

// The list shows a header of any length; the file takes 254 characters of
// each, and its hyphens follow the header line so cut.
TEST_F(HistoryDialogTest, DumpCutsLongHeaders) {
    FakeDialogBoxes boxes;
    ChooseThePath(boxes);
    const std::string strUnit(300, 'u');
    m_pDisplay->SetUnit(strUnit.c_str());
    CHistoryDialog* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    const std::string strValue = "Value (" + strUnit + ")";
    const std::string strSpeed = "Delta speed (" + strUnit + " per second)";
    ASSERT_EQ(pDialog->m_list.GetColumnText(3), strSpeed.c_str());

    pDialog->DumpToFile();

    const std::string strHeader = "Time                    " + strValue.substr(0, 254) +
                                  "    Delta              " + strSpeed.substr(0, 254);
    EXPECT_EQ(ReadFile(), "History for <Top name>\r\n\r\n" + strHeader + "\r\n" +
                              std::string(strHeader.size(), '-') + "\r\n");
}

// The display may go while the save-file dialog is open, whose message loop
// runs the host's timers: the dump then writes nothing and reports nothing.
TEST_F(HistoryDialogTest, DisplayClosedWhileChoosingAFileWritesNothing) {
    FakeDialogBoxes boxes;
    const CString strPath = m_strPath;
    CGraphDisplayWnd* pDisplay = m_pDisplay;
    boxes.answerSaveFileName = [strPath, pDisplay](OPENFILENAMEA& ofn) {
        pDisplay->DestroyWindow();
        lstrcpynA(ofn.lpstrFile, strPath, ofn.nMaxFile);
        return TRUE;
    };
    FeedThree();
    CHistoryDialog* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    pDialog->DumpToFile();
    EXPECT_EQ(GetFileAttributesA(m_strPath), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(boxes.messageBoxCalls.empty());
}

TEST_F(HistoryDialogTest, CancelledDumpWritesNothing) {
    FakeDialogBoxes boxes; // answers Cancel
    CHistoryDialog* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    ::SendMessageA(pDialog->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_DUMP_TO_FILE, BN_CLICKED),
                   (LPARAM)GetDlgItem(pDialog->m_hWnd, IDC_DUMP_TO_FILE));
    EXPECT_EQ(boxes.saveFileCalls.size(), 1u) << "the button asks for a file";
    EXPECT_EQ(GetFileAttributesA(m_strPath), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(boxes.messageBoxCalls.empty());
}

// A path that cannot be created: the user is told, and the dialog stays.
TEST_F(HistoryDialogTest, UnwritablePathShowsTheMessage) {
    FakeDialogBoxes boxes;
    boxes.answerSaveFileName = [](OPENFILENAMEA& ofn) {
        lstrcpynA(ofn.lpstrFile, "C:\\no such folder\\history.txt", ofn.nMaxFile);
        return TRUE;
    };
    CHistoryDialog* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    pDialog->DumpToFile();
    ASSERT_EQ(boxes.messageBoxCalls.size(), 1u);
    EXPECT_EQ(boxes.messageBoxCalls[0].strText, "Can't create file");
    EXPECT_EQ(boxes.messageBoxCalls[0].nType, (UINT)(MB_OK | MB_ICONEXCLAMATION));
    PumpUntilIdle();
    EXPECT_EQ(m_pDisplay->m_pHistoryDlg, pDialog);
    EXPECT_TRUE(IsWindow(pDialog->m_hWnd));
}

// The picture of a display with everything persisted set apart from the
// defaults, drawn with an empty series.
Image Picture(CGraphDisplayWnd* pDisplay) {
    return RenderToImage(200, 100, [&](CDC& dc) {
        RECT rc = {0, 0, 200, 100};
        dc.FillRect(&rc, &pDisplay->m_brBackground);
        pDisplay->Draw(&dc);
    });
}

TEST_F(HistoryDialogTest, StoredAndLoadedDisplayShowsTheSamePicture) {
    CGraphDisplayWnd& d = *m_pDisplay;
    d.SetColors({0x302010, 0x00FFFF, 0x404040, 0xFF00FF, 0xFFFFFF, 0x0000FF, 0x808000});
    d.ApplyColors();
    d.SetTopName("top");
    d.SetBottomName("bottom");
    d.SetUnit("kbit");
    d.SetMode(DELTA);
    d.SetXScale(3);
    d.SetAutoScale(DELTA, FALSE);
    d.SetManualRange(DELTA, -50, 150);
    d.SetAlarmFlags(DELTA, TRUE, TRUE);
    d.SetLowAlarm(DELTA, -10);
    d.SetHighAlarm(DELTA, 120);
    FeedThree();
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        d.Serialize(ar);
        EXPECT_FALSE(ar.IsFailed());
    }
    d.ClearSamples();
    const Image expected = Picture(m_pDisplay);

    CGraphDisplayWnd* pLoaded = NewDisplay();
    ASSERT_NE(pLoaded, nullptr);
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    pLoaded->Serialize(ar);
    EXPECT_FALSE(ar.IsFailed());
    EXPECT_EQ(pLoaded->GetSampleCount(), 0);
    EXPECT_TRUE(ImagesEqual(expected, Picture(pLoaded)));

    // A real paint erases with the loaded colour.
    m_pDisplay->ShowWindow(SW_HIDE);
    pLoaded->UpdateWindow();
    const Image shown = CaptureClient(pLoaded->m_hWnd);
    EXPECT_EQ(shown.At(199, 50), (COLORREF)0x302010);
    EXPECT_EQ(shown.At(100, 50), (COLORREF)0x302010);
}

// A stream that ends inside the graph block changes nothing, not even the
// colours of the display block before it, and the archive says it failed.
TEST_F(HistoryDialogTest, ShortArchiveLeavesTheDisplayAsItWas) {
    CMemFile whole;
    {
        CArchive ar(&whole, CArchive::store);
        m_pDisplay->SetColors({1, 2, 3, 4, 5, 6, 7});
        m_pDisplay->SetTopName("stored");
        m_pDisplay->Serialize(ar);
    }
    CGraphDisplayWnd* pTarget = NewDisplay();
    ASSERT_NE(pTarget, nullptr);
    const Image before = Picture(pTarget);
    CMemFile cut(whole.GetBuffer(), whole.GetLength() - 1);
    CArchive ar(&cut, CArchive::load);
    pTarget->Serialize(ar);
    EXPECT_TRUE(ar.IsFailed());
    EXPECT_STREQ(pTarget->GetTopName(), "Top name");
    EXPECT_EQ(pTarget->m_crBackground, (COLORREF)0);
    EXPECT_TRUE(ImagesEqual(before, Picture(pTarget)));
}

} // namespace
