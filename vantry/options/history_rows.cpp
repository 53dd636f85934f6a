/*
 * Builds the texts of a graph display's history and writes its dump file. HistoryTitle,
 * HistoryHeader and HistoryColumnWidths shape the window. CHistoryRows holds a snapshot of the
 * samples and turns each cell into text when asked, in buffers reused from call to call.
 * WriteHistoryDump pads each cell to a fixed width and writes one line per row. DumpHistoryToFile
 * opens the file, writes it, closes it, and deletes it when the writing failed.
 */
#include "vantry/options/history_rows.h"

#include "common/number_text.h"

#include <string>

CString HistoryTitle(const char* pszTopName, const char* pszBottomName) {
    CString strTitle = "History for <";
    // Example: top "CPU" with an empty bottom gives "History for <CPU>"; with bottom "Load" as
    // well it gives "History for <CPU; Load>".
    if (!*pszTopName && !*pszBottomName)
        return strTitle + "unnamed>";
    strTitle += pszTopName;
    if (*pszTopName && *pszBottomName)
        strTitle += "; ";
    strTitle += pszBottomName;
    return strTitle + ">";
}

CString HistoryHeader(int nColumn, const char* pszUnit) {
    const bool bUnit = *pszUnit != '\0';
    CString strHeader;
    switch (nColumn) {
    case 0:
        strHeader = "Time";
        break;
    case 1:
        if (bUnit)
            strHeader.Format("Value (%s)", pszUnit);
        else
            strHeader = "Value";
        break;
    case 2:
        strHeader = "Delta";
        break;
    // Column 3, and any other column number, gets the delta speed header.
    default:
        if (bUnit)
            strHeader.Format("Delta speed (%s per second)", pszUnit);
        else
            strHeader = "Delta speed";
        break;
    }
    return strHeader;
}

void HistoryColumnWidths(int cxClient, int (&widths)[HISTORY_COLUMNS]) {
    // Room kept for a vertical scroll bar.
    const int w = cxClient - 16;
    // Example: a client area 416 wide gives w = 400, a time column of 132, and 89 for each of the
    // other three.
    widths[0] = w / 4 + 32;
    for (int i = 1; i < HISTORY_COLUMNS; ++i)
        widths[i] = (w - widths[0]) / 3;
}

bool CHistoryRows::Take(const SampleSeries& samples, int nDecimals) {
    m_nDecimals = nDecimals;
    // The snapshot shares the series' blocks, so no samples are copied, and later appends to the
    // series leave the rows unchanged.
    return samples.TakeSnapshot(m_snapshot);
}

const char* CHistoryRows::NumberCell(double dValue, int& nLength) {
    // The fixed buffer is tried first; a negative length sends the value through the CString
    // formatter instead.
    nLength = FormatWholeNumber(dValue, m_nDecimals, m_szNumber);
    if (nLength >= 0)
        return m_szNumber;
    FormatNumber(dValue, m_nDecimals, m_strNumber);
    nLength = m_strNumber.GetLength();
    return m_strNumber;
}

const char* CHistoryRows::GetCellText(int nRow, int nColumn, int& nLength) {
    const Sample& sample = m_snapshot[nRow];
    switch (nColumn) {
    case 0: {
        const CString& strTime = m_timeTexts.Text(sample.time);
        nLength = strTime.GetLength();
        return strTime;
    }
    case 1:
        return NumberCell(sample.value, nLength);
    case 2:
        return NumberCell(sample.delta, nLength);
    default:
        return NumberCell(sample.speed, nLength);
    }
}

namespace {

// The last width is 0, so the final cell gets no padding and the line has no trailing blanks.
const int kColumnWidths[HISTORY_COLUMNS] = {20, 15, 15, 0};
const char kGap[] = "    ";

// One line of the dump with its line end, made whole before it is written:
// one call per line keeps a million rows cheap. FALSE when the write failed.
template <class CellText>
BOOL WriteLine(CStdioFile& file, std::string& strLine, CellText cellText) {
    strLine.clear();
    for (int nColumn = 0; nColumn < HISTORY_COLUMNS; ++nColumn) {
        // sizeof kGap - 1 leaves out the terminating null, so exactly the four blanks are
        // appended.
        if (nColumn)
            strLine.append(kGap, sizeof kGap - 1);
        int nLength = 0;
        const char* pch = cellText(nColumn, nLength);
        strLine.append(pch, (size_t)nLength);
        // printf's "%-*s": blanks up to the width, nothing cut off.
        if (nLength < kColumnWidths[nColumn])
            strLine.append((size_t)(kColumnWidths[nColumn] - nLength), ' ');
    }
    strLine += '\n';
    return file.WriteString(strLine.data(), (UINT)strLine.size());
}

} // namespace

BOOL WriteHistoryDump(CStdioFile& file, const char* pszTitle,
                      const CString (&headers)[HISTORY_COLUMNS], CHistoryRows& rows) {
    file.WriteString(pszTitle);
    file.WriteString("\n\n");
    std::string strLine;
    WriteLine(file, strLine, [&](int nColumn, int& nLength) {
        nLength = headers[nColumn].GetLength();
        return (const char*)headers[nColumn];
    });
    // As long as the header line without its line end.
    file.WriteString((std::string(strLine.size() - 1, '-') + '\n').c_str());
    for (int nRow = 0; nRow < rows.GetCount(); ++nRow) {
        BOOL bWritten = WriteLine(file, strLine, [&](int nColumn, int& nLength) {
            return rows.GetCellText(nRow, nColumn, nLength);
        });
        if (!bWritten)
            return FALSE;
    }
    // Flush pushes out the buffered lines, so a disk that fills up at the end still shows in the
    // result.
    return file.Flush();
}

BOOL DumpHistoryToFile(CStdioFile& file, const char* pszPath, const char* pszTitle,
                       const CString (&headers)[HISTORY_COLUMNS], CHistoryRows& rows) {
    if (!file.Open(pszPath, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive))
        return FALSE;
    BOOL bWritten = WriteHistoryDump(file, pszTitle, headers, rows);
    // The file is closed before Remove because it was opened with shareExclusive, and Windows does
    // not delete a file that is still open without sharing.
    file.Close();
    if (!bWritten)
        CFile::Remove(pszPath);
    return bWritten;
}
