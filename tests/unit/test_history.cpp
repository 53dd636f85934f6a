// The history's texts and its dump file, byte for byte, from snapshots of a
// series.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/file_bytes.h"
#include "tests/unit/in_utc.h"
#include "vantry/options/history_rows.h"

namespace {

// 14:03:27 05 Mar 2001 in UTC.
const int32_t kExampleTime = 983801007;

// Gives each test a dump path of its own under the test temp folder and deletes it afterwards, on
// top of the UTC setup from InUtc, so every time text in these tests reads as UTC.
class HistoryInUtc : public InUtc {
protected:
    void SetUp() override {
        InUtc::SetUp();
        // The test name and the process id keep two tests, or two runs at once, from writing to
        // the same file.
        m_strPath = testing::TempDir() + "history-" +
                    testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                    std::to_string(getpid()) + ".txt";
    }
    void TearDown() override {
        // The result of remove is ignored, because a test may leave no file, as
        // AFailedWriteLeavesNoFile expects.
        remove(m_strPath.c_str());
        InUtc::TearDown();
    }

    // The dump of the rows as a file holds it.
    std::string Dump(CHistoryRows& rows, const char* pszTitle, const char* pszUnit) {
        // Headers come from HistoryHeader with the given unit, so the dump uses the same header
        // texts the TitlesAndHeaders test checks.
        CString headers[HISTORY_COLUMNS];
        for (int i = 0; i < HISTORY_COLUMNS; ++i)
            headers[i] = HistoryHeader(i, pszUnit);
        CStdioFile file;
        // EXPECT rather than ASSERT, so a failed dump is recorded and whatever bytes the file
        // holds are still returned for the caller's comparison.
        EXPECT_TRUE(DumpHistoryToFile(file, m_strPath.c_str(), pszTitle, headers, rows));
        return ReadFile();
    }

    std::string ReadFile() { return FileBytes(m_strPath.c_str()); }

    // Opening for reading is the existence check; a file that exists but cannot be read would also
    // count as missing.
    bool FileExists() {
        FILE* f = fopen(m_strPath.c_str(), "rb");
        if (f)
            fclose(f);
        return f != nullptr;
    }

    std::string m_strPath;
};

void Append(SampleSeries& series, double value, double delta, double speed, int32_t nTime) {
    // An ASSERT here ends only this helper, not the calling test, when push_back reports failure.
    ASSERT_TRUE(series.push_back(Sample{value, delta, speed, nTime}));
}

// Rows that answer given texts, for texts no series can make here.
class FixedRows : public CHistoryRows {
public:
    explicit FixedRows(std::vector<std::vector<std::string>> cells) : m_cells(std::move(cells)) {}
    int GetCount() const override { return (int)m_cells.size(); }
    // The returned pointer points into m_cells and stays valid as long as this object lives;
    // nLength is the byte count, so multi-byte text is counted in bytes.
    const char* GetCellText(int nRow, int nColumn, int& nLength) override {
        const std::string& s = m_cells[nRow][nColumn];
        nLength = (int)s.size();
        return s.c_str();
    }

private:
    std::vector<std::vector<std::string>> m_cells;
};

TEST(HistoryTexts, TitlesAndHeaders) {
    struct TitleCase {
        const char* pszTop;
        const char* pszBottom;
        const char* expected;
    } titles[] = {
        {"Router 1", "eth0", "History for <Router 1; eth0>"},
        {"Router 1", "", "History for <Router 1>"},
        {"", "eth0", "History for <eth0>"},
        {"", "", "History for <unnamed>"},
    };
    // On failure the message shows both inputs separated by "|", since empty inputs would
    // otherwise print as nothing.
    for (const TitleCase& c : titles)
        EXPECT_EQ(HistoryTitle(c.pszTop, c.pszBottom), c.expected)
            << c.pszTop << "|" << c.pszBottom;

    const char* withUnit[] = {"Time", "Value (kbit)", "Delta", "Delta speed (kbit per second)"};
    const char* withoutUnit[] = {"Time", "Value", "Delta", "Delta speed"};
    for (int i = 0; i < HISTORY_COLUMNS; ++i) {
        EXPECT_EQ(HistoryHeader(i, "kbit"), withUnit[i]) << i;
        EXPECT_EQ(HistoryHeader(i, ""), withoutUnit[i]) << i;
    }
}

TEST(HistoryTexts, ColumnWidths) {
    struct Case {
        int cxClient;
        int widths[HISTORY_COLUMNS];
    } cases[] = {
        {396, {127, 84, 84, 84}}, // 380 / 4 + 32; (380 - 127) / 3
        {16, {32, -10, -10, -10}},
        {19, {32, -9, -9, -9}},
    };
    for (const Case& c : cases) {
        int widths[HISTORY_COLUMNS];
        HistoryColumnWidths(c.cxClient, widths);
        for (int i = 0; i < HISTORY_COLUMNS; ++i)
            EXPECT_EQ(widths[i], c.widths[i]) << c.cxClient << " column " << i;
    }
}

TEST_F(HistoryInUtc, DumpOfTheExampleByteForByte) {
    SampleSeries series;
    Append(series, 120, 0, 0, kExampleTime);
    Append(series, 135, 15, 3, kExampleTime + 5);
    CHistoryRows rows;
    ASSERT_TRUE(rows.Take(series, 0));
    // The 91 hyphens match the header line. "Time" padded to 20 and "Value (kbit)" and "Delta"
    // padded to 15, each followed by a gap of 4, give 24 + 19 + 19. The 29 characters of the last
    // header make 91.
    const std::string strHyphens(91, '-');
    EXPECT_EQ(Dump(rows, "History for <Router 1; eth0>", "kbit"),
              "History for <Router 1; eth0>\r\n"
              "\r\n"
              "Time                    Value (kbit)       Delta              Delta speed (kbit per "
              "second)\r\n" +
                  strHyphens +
                  "\r\n"
                  "14:03:27 05 Mar 2001    120                0                  0\r\n"
                  "14:03:32 05 Mar 2001    135                15                 3\r\n");
}

TEST_F(HistoryInUtc, DumpOfAnEmptySeriesHasNoRows) {
    SampleSeries series;
    CHistoryRows rows;
    ASSERT_TRUE(rows.Take(series, 0));
    // "Time" padded to 20, "Value" and "Delta" to 15, three gaps of 4.
    EXPECT_EQ(Dump(rows, "History for <unnamed>", ""),
              "History for <unnamed>\r\n\r\n"
              "Time                    Value              Delta              Delta speed\r\n" +
                  std::string(20 + 4 + 15 + 4 + 15 + 4 + 11, '-') + "\r\n");
}

// A text wider than its column is written whole and pushes the rest of its
// line to the right; the hyphens follow the header line's length.
TEST_F(HistoryInUtc, LongTextsShiftTheirLine) {
    // The last row is all empty cells. Its line still carries the first three paddings and gaps,
    // 62 spaces in all, while the last column gets no padding.
    FixedRows rows({{"Mittwoch 14:03:27 05 M\xC3\xA4rz 2001", "1", "2", "3"},
                    {"t", "100000000000000000000", "-7", ""},
                    {"", "", "", ""}});
    CString headers[HISTORY_COLUMNS] = {"Time", "Value", "Delta", "Delta speed"};
    CStdioFile file;
    ASSERT_TRUE(DumpHistoryToFile(file, m_strPath.c_str(), "T", headers, rows));
    const std::string strHeader =
        "Time                    Value              Delta              Delta speed";
    const std::string strGap(4, ' ');
    // "t" is padded to 20 and "-7" to 15. The over-wide first cell and the 21-digit value are
    // written whole, followed only by the gap. The empty last cell leaves the second row ending in
    // a bare gap.
    EXPECT_EQ(ReadFile(), "T\r\n\r\n" + strHeader + "\r\n" + std::string(strHeader.size(), '-') +
                              "\r\n"
                              "Mittwoch 14:03:27 05 M\xC3\xA4rz 2001" +
                              strGap + "1" + std::string(14, ' ') + strGap + "2" +
                              std::string(14, ' ') + strGap +
                              "3\r\n"
                              "t" +
                              std::string(19, ' ') + strGap + "100000000000000000000" + strGap +
                              "-7" + std::string(13, ' ') + strGap + "\r\n" +
                              std::string(20 + 4 + 15 + 4 + 15 + 4, ' ') + "\r\n");
}

// The rows are the samples when the snapshot was taken: appending or
// clearing afterwards changes neither the count nor a text. Numbers that
// are not whole go through the C library.
TEST_F(HistoryInUtc, RowsKeepTheSnapshot) {
    SampleSeries series;
    for (int i = 0; i < SAMPLE_BLOCK_SIZE + 3; ++i)
        Append(series, i, i ? 1 : 0, 0.5 * i, kExampleTime + i);
    CHistoryRows rows;
    ASSERT_TRUE(rows.Take(series, 0));
    // These three calls change the series only after Take, so the checks below show that rows hold
    // their own copy of the texts.
    Append(series, 99, 99, 99, 0);
    series.clear();
    Append(series, 7, 7, 7, 7);
    ASSERT_EQ(rows.GetCount(), SAMPLE_BLOCK_SIZE + 3);
    struct Case {
        int nRow;
        const char* texts[HISTORY_COLUMNS];
    } cases[] = {
        {0, {"14:03:27 05 Mar 2001", "0", "0", "0"}},
        {3, {"14:03:30 05 Mar 2001", "3", "1", "2"}}, // 1.5 to even
        {33, {"14:04:00 05 Mar 2001", "33", "1", "16"}},
        {SAMPLE_BLOCK_SIZE + 2, {"15:11:45 05 Mar 2001", "4098", "1", "2049"}},
    };
    for (const Case& c : cases)
        for (int nColumn = 0; nColumn < HISTORY_COLUMNS; ++nColumn) {
            // Starting at -1 makes a GetCellText that never sets the length fail the check below.
            int nLength = -1;
            const char* psz = rows.GetCellText(c.nRow, nColumn, nLength);
            EXPECT_STREQ(psz, c.texts[nColumn]) << "row " << c.nRow << " column " << nColumn;
            EXPECT_EQ(nLength, (int)strlen(c.texts[nColumn]));
        }
}

TEST_F(HistoryInUtc, ReplacesAnExistingFileWhole) {
    FILE* f = fopen(m_strPath.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // 5000 bytes is far longer than the dump of an empty series, so any byte of the old file left
    // after the new end would show up as an 'x'.
    fputs(std::string(5000, 'x').c_str(), f);
    fclose(f);
    SampleSeries series;
    CHistoryRows rows;
    ASSERT_TRUE(rows.Take(series, 0));
    std::string strDump = Dump(rows, "T", "");
    EXPECT_EQ(strDump.find('x'), std::string::npos);
    EXPECT_EQ(strDump.substr(0, 7), "T\r\n\r\nTi");
}

// A disk that fills up in the middle of the dump, or before the first row:
// the failure is reported and no partial file stays behind. A file size
// limit plays the full disk.
TEST_F(HistoryInUtc, AFailedWriteLeavesNoFile) {
    struct Case {
        int nRows;
        rlim_t nLimit;
    } cases[] = {
        {5000, 100000}, // the dump is about 350,000 bytes
        {0, 10},        // the title's line already overflows
    };
    CString headers[HISTORY_COLUMNS] = {"Time", "Value", "Delta", "Delta speed"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nRows);
        SampleSeries series;
        for (int i = 0; i < c.nRows; ++i)
            Append(series, i, 1, 1, kExampleTime + i);
        CHistoryRows rows;
        ASSERT_TRUE(rows.Take(series, 0));

        rlimit old;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        // With SIGXFSZ ignored, writing past the limit makes the write fail with an error instead
        // of ending the test process.
        auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old;
        limited.rlim_cur = c.nLimit;
        // Only the soft limit is lowered, so the old limit can be restored afterwards without
        // extra privileges.
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        CStdioFile file;
        BOOL bDumped = DumpHistoryToFile(file, m_strPath.c_str(), "Title", headers, rows);
        // The limit and the handler are put back before any check, so a failing expectation cannot
        // leave later tests writing under the small limit.
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(bDumped);
        EXPECT_FALSE(FileExists());
    }
}

TEST_F(HistoryInUtc, AFileThatCannotBeCreatedIsReported) {
    SampleSeries series;
    CHistoryRows rows;
    ASSERT_TRUE(rows.Take(series, 0));
    CString headers[HISTORY_COLUMNS];
    CStdioFile file;
    // The folder does not exist, so creating the file fails before any header is needed; the
    // headers are left default-constructed.
    const std::string strPath = testing::TempDir() + "no-such-folder/history.txt";
    EXPECT_FALSE(DumpHistoryToFile(file, strPath.c_str(), "T", headers, rows));
}

} // namespace
