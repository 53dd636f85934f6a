// What a graph display's history shows and what its dump file holds: the
// window title, the column headers and widths, the rows of a snapshot of
// the samples with their texts made when asked for, and the dump file.
// Free of the window system, so the texts and the file's bytes can be
// checked without a dialog.
#pragma once

#include "afx/cstring.h"
#include "afx/file.h"
#include "common/time_text.h"

#include "vantry/vantry_api.h"
#include "vantry/display/sample_series.h"

enum { HISTORY_COLUMNS = 4 };

// "History for <top; bottom>", leaving out what is empty; "<unnamed>" for
// a display without names.
VANTRY_API CString HistoryTitle(const char* pszTopName, const char* pszBottomName);
// Time, value, delta and delta speed, the unit named where there is one.
VANTRY_API CString HistoryHeader(int nColumn, const char* pszUnit);
// The columns' widths for a list whose client area is cxClient wide.
VANTRY_API void HistoryColumnWidths(int cxClient, int (&widths)[HISTORY_COLUMNS]);

// The rows: one per sample of the snapshot, oldest first, with the time,
// value, delta and speed as the display writes them.
class VANTRY_API CHistoryRows {
public:
    CHistoryRows() = default;
    virtual ~CHistoryRows() = default;
    CHistoryRows(const CHistoryRows&) = delete;
    CHistoryRows& operator=(const CHistoryRows&) = delete;

    // The samples as they are now, with nDecimals digits after the point;
    // false, with no rows, when memory runs out.
    bool Take(const SampleSeries& samples, int nDecimals);
    virtual int GetCount() const { return m_snapshot.size(); }
    // The text of one cell, valid until the next call; nRow and nColumn
    // must be in range.
    virtual const char* GetCellText(int nRow, int nColumn, int& nLength);

private:
    const char* NumberCell(double dValue, int& nLength);

    SampleSnapshot m_snapshot;
    int m_nDecimals = 0;
    TimeTextCache m_timeTexts;
    char m_szNumber[24] = "";
    CString m_strNumber;
};

// The dump: the title, an empty line, the header line, a line of hyphens as
// long as it, then one line per row; each line "%-20s    %-15s    %-15s
// %-s". FALSE when a write failed.
VANTRY_API BOOL WriteHistoryDump(CStdioFile& file, const char* pszTitle,
                                 const CString (&headers)[HISTORY_COLUMNS], CHistoryRows& rows);
// Creates or replaces the file at the path and writes the dump into it,
// through file. FALSE when the file could not be created or a write failed;
// a file that could not be written whole is deleted, so that no file that
// looks complete is left.
VANTRY_API BOOL DumpHistoryToFile(CStdioFile& file, const char* pszPath, const char* pszTitle,
                                  const CString (&headers)[HISTORY_COLUMNS], CHistoryRows& rows);
