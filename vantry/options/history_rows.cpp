#include "vantry/options/history_rows.h"

#include "common/number_text.h"

CString HistoryTitle(const char* pszTopName, const char* pszBottomName) {
    CString strTitle = "History for <";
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
    widths[0] = w / 4 + 32;
    for (int i = 1; i < HISTORY_COLUMNS; ++i)
        widths[i] = (w - widths[0]) / 3;
}

bool CHistoryRows::Take(const SampleSeries& samples, int nDecimals) {
    m_nDecimals = nDecimals;
    return samples.TakeSnapshot(m_snapshot);
}

const char* CHistoryRows::NumberCell(double dValue, int& nLength) {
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

const char kBlanks[] = "                    "; // the widest padding, 20

// printf's "%-*s": the text, then blanks up to nWidth.
void WritePadded(CStdioFile& file, const char* pch, int nLength, int nWidth) {
    file.WriteString(pch, (UINT)nLength);
    if (nLength < nWidth)
        file.WriteString(kBlanks, (UINT)(nWidth - nLength));
}

const int kColumnWidths[HISTORY_COLUMNS] = {20, 15, 15, 0};
const char kGap[] = "    ";

// One line of the dump without its line end; its length.
template <class CellText> int WriteLine(CStdioFile& file, CellText cellText) {
    int nLine = 0;
    for (int nColumn = 0; nColumn < HISTORY_COLUMNS; ++nColumn) {
        if (nColumn) {
            file.WriteString(kGap, sizeof kGap - 1);
            nLine += sizeof kGap - 1;
        }
        int nLength = 0;
        const char* pch = cellText(nColumn, nLength);
        WritePadded(file, pch, nLength, kColumnWidths[nColumn]);
        nLine += nLength > kColumnWidths[nColumn] ? nLength : kColumnWidths[nColumn];
    }
    return nLine;
}

} // namespace

BOOL WriteHistoryDump(CStdioFile& file, const char* pszTitle,
                      const CString (&headers)[HISTORY_COLUMNS], CHistoryRows& rows) {
    file.WriteString(pszTitle);
    file.WriteString("\n\n");
    int nHeaderLine = WriteLine(file, [&](int nColumn, int& nLength) {
        nLength = headers[nColumn].GetLength();
        return (const char*)headers[nColumn];
    });
    file.WriteString("\n");
    const char kHyphens[] = "--------------------------------";
    for (int nLeft = nHeaderLine; nLeft > 0; nLeft -= sizeof kHyphens - 1)
        file.WriteString(kHyphens, nLeft < (int)sizeof kHyphens - 1 ? nLeft : sizeof kHyphens - 1);
    file.WriteString("\n");
    for (int nRow = 0; nRow < rows.GetCount(); ++nRow) {
        WriteLine(file, [&](int nColumn, int& nLength) {
            return rows.GetCellText(nRow, nColumn, nLength);
        });
        if (!file.WriteString("\n"))
            return FALSE;
    }
    return file.Flush();
}

BOOL DumpHistoryToFile(CStdioFile& file, const char* pszPath, const char* pszTitle,
                       const CString (&headers)[HISTORY_COLUMNS], CHistoryRows& rows) {
    if (!file.Open(pszPath, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive))
        return FALSE;
    BOOL bWritten = WriteHistoryDump(file, pszTitle, headers, rows);
    file.Close();
    if (!bWritten)
        CFile::Remove(pszPath);
    return bWritten;
}
