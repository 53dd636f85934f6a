// The pane's settings records in the real registry, checked with Wine's own
// reg.exe, a reader we did not write.
#include "tests/win/harness.h"

#include <gtest/gtest.h>

#include "vantry/pane/pane_colors.h"
#include "vantry/pane/pane_options.h"

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One value as "reg query" printed it: the type's name (such as "REG_DWORD") and the data as text,
// which for a DWORD is its hex number.
struct RegValue {
    std::string strType;
    std::string strData;
};
using RegValues = std::map<std::string, RegValue>;

// What a command writes to its standard output, and its exit code.
std::string RunAndCapture(const char* pszCommandLine, DWORD& dwExitCode) {
    // The handles are made inheritable so that the child can get the pipe's write end as its
    // standard output and error.
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
    HANDLE hRead = nullptr, hWrite = nullptr;
    if (!CreatePipe(&hRead, &hWrite, &sa, 0))
        return std::string();
    // The read end stays in this process only; the child gets just the write end.
    SetHandleInformation(hRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = hWrite;
    si.hStdError = hWrite;
    PROCESS_INFORMATION pi = {};
    // CreateProcessA may write into its command line, so it gets a writable copy that includes the
    // terminating zero.
    std::vector<char> commandLine(pszCommandLine, pszCommandLine + strlen(pszCommandLine) + 1);
    const BOOL bStarted = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                                         CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi);
    // This process's copy of the write end is closed before reading. Once the child exits, no
    // writer is left and ReadFile fails instead of blocking forever.
    CloseHandle(hWrite);
    std::string strOutput;
    char buffer[512];
    DWORD cbRead = 0;
    // The pipe is drained before waiting for the child, so a child whose output fills the pipe's
    // buffer cannot stall both sides.
    while (bStarted && ReadFile(hRead, buffer, sizeof buffer, &cbRead, nullptr) && cbRead)
        strOutput.append(buffer, cbRead);
    CloseHandle(hRead);
    // This stays -1 when the process could not be started. The output is then empty too.
    dwExitCode = (DWORD)-1;
    if (bStarted) {
        WaitForSingleObject(pi.hProcess, INFINITE);
        GetExitCodeProcess(pi.hProcess, &dwExitCode);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    return strOutput;
}

// The values under a key as "reg query" lists them: lines of name, type
// and data, each part set off by four blanks.
RegValues QueryWithRegExe(const std::string& strKey, const CalledFrom& = {}) {
    // The key is taken as relative to HKCU. It is quoted because the names hold blanks.
    const std::string strCommand = "reg.exe query \"HKCU\\" + strKey + "\"";
    DWORD dwExitCode = 0;
    std::istringstream output(RunAndCapture(strCommand.c_str(), dwExitCode));
    // A nonzero exit code fails the test, but whatever was printed is still parsed.
    EXPECT_EQ(0u, dwExitCode) << strCommand;
    const std::string strGap = "    ";
    RegValues values;
    std::string strLine;
    while (std::getline(output, strLine)) {
        if (!strLine.empty() && strLine.back() == '\r')
            strLine.pop_back();
        // Only value lines start with the four-blank indent; the key's own header line and blank
        // lines are skipped.
        if (strLine.compare(0, strGap.size(), strGap) != 0)
            continue;
        // The type is found as a gap followed by "REG_", so a name containing blanks stays whole.
        // For "    X Scale    REG_DWORD    0x4", nType is 11 and nData is 24, which gives name "X
        // Scale", type "REG_DWORD" and data "0x4".
        const size_t nType = strLine.find(strGap + "REG_", strGap.size());
        const size_t nData =
            nType == std::string::npos ? nType : strLine.find(strGap, nType + strGap.size());
        // A line with no gap after its type is skipped.
        if (nData == std::string::npos)
            continue;
        // If a name were listed twice, the later line would win.
        values[strLine.substr(strGap.size(), nType - strGap.size())] = {
            strLine.substr(nType + strGap.size(), nData - nType - strGap.size()),
            strLine.substr(nData + strGap.size())};
    }
    return values;
}

// Every named value is listed as a REG_DWORD of that number, and nothing
// else is listed.
void ExpectDwords(const RegValues& listed, const std::map<std::string, uint32_t>& expected,
                  const CalledFrom& = {}) {
    // Comparing the counts catches extra values, which the loop below cannot see.
    EXPECT_EQ(expected.size(), listed.size());
    for (const auto& value : expected) {
        auto it = listed.find(value.first);
        if (it == listed.end()) {
            ADD_FAILURE() << "reg.exe lists no \"" << value.first << "\"";
            continue;
        }
        EXPECT_EQ("REG_DWORD", it->second.strType) << value.first;
        // strtoul with base 16 accepts the "0x" that reg.exe prints before the number.
        EXPECT_EQ(value.second, strtoul(it->second.strData.c_str(), nullptr, 16))
            << value.first << " listed as " << it->second.strData;
    }
}

// Each test gets its own key, built from a unique test name, and the two record keys lie below it.
class PaneSettingsInRegistry : public ::testing::Test {
protected:
    // The members are initialised in their declaration order. m_key needs m_strName, and both key
    // strings need m_key, so the declarations must not be reordered.
    PaneSettingsInRegistry()
        : m_strName(UniqueTestName()), m_key(CString("Software\\Tarnwick\\Vantry\\") + m_strName),
          m_strOptionsKey(std::string(m_key.Path()) + "\\Default Options"),
          m_strColorsKey(std::string(m_key.Path()) + "\\Default Colors") {}

    CString m_strName;
    ScopedRegistryKey m_key;
    std::string m_strOptionsKey;
    std::string m_strColorsKey;
};

// Options and colours are saved, read back through reg.exe, and then loaded again by new objects
// of the same name.
TEST_F(PaneSettingsInRegistry, SavedRecordsAreListedByRegExeAsDwordsEachUnderItsOwnKey) {
    CPaneOptions options(m_strName);
    options.m_nXScale = 4;
    options.m_nPosition = 0;
    options.m_bDocked = 1;
    options.m_cxDisplay = 150;
    options.m_cyDisplay = 75;
    options.m_bAutoHide = 0;
    options.m_nAutoHideTimeout = 1500;
    options.m_bFirstTime = 0;
    options.m_bKeepLowest[0] = 1;
    options.m_bKeepHighest[1] = 1;
    options.m_bKeepLowest[2] = 1;
    options.m_bKeepHighest[2] = 1;
    // Exchange(true) writes the record. Only the options key may appear after it.
    options.Exchange(true);
    EXPECT_FALSE(RegistryKeyExists(m_strColorsKey.c_str()))
        << "saving the options touched the colours";
    const std::map<std::string, uint32_t> savedOptions = {
        {"X Scale", 4},
        {"Position", 0},
        {"Docked", 1},
        {"Dock side", 0xFFFFFFFF}, // none, the default
        {"Display size X", 150},
        {"Display size Y", 75},
        {"Auto-hide enabled", 0},
        {"Auto-hide timeout", 1500},
        {"First time", 0},
        {"Keep lowest mark (value)", 1},
        {"Keep highest mark (value)", 0},
        {"Keep lowest mark (delta)", 0},
        {"Keep highest mark (delta)", 1},
        {"Keep lowest mark (speed)", 1},
        {"Keep highest mark (speed)", 1},
    };
    ExpectDwords(QueryWithRegExe(m_strOptionsKey), savedOptions);

    CPaneColors colors(m_strName);
    colors.m_colors.crBackground = 0x102030;
    // A colour with its top byte set checks that all 32 bits are stored.
    colors.m_colors.crHighlightBk = 0xFF000000;
    colors.Exchange(true);
    // Colours that were not set are saved with their defaults.
    const std::map<std::string, uint32_t> savedColors = {
        {"Display Background", 0x102030},
        {"Display Label", 0x00FF00},
        {"Display Label Background", 0x000000},
        {"Display Axis", 0x00FF00},
        {"Display Graph", 0x00FF00},
        {"Display Highlight", 0x0000FF},
        {"Display Highlight Background", 0xFF000000},
    };
    ExpectDwords(QueryWithRegExe(m_strColorsKey), savedColors);

    // A pane of the same name starts with what was saved.
    CPaneOptions optionsAgain(m_strName);
    CPaneColors colorsAgain(m_strName);
    EXPECT_EQ(1500, optionsAgain.m_nAutoHideTimeout);
    EXPECT_EQ(-1, optionsAgain.m_nDockSide);
    EXPECT_EQ(1, optionsAgain.m_bKeepHighest[2]);
    EXPECT_EQ(0x102030u, colorsAgain.m_colors.crBackground);
    EXPECT_EQ(0xFF000000u, colorsAgain.m_colors.crHighlightBk);
}

// Raw values of other types are written by hand, then loaded. Data of up to four bytes is read as
// a little-endian number whatever its type; longer data, and names never written, give the
// defaults.
TEST_F(PaneSettingsInRegistry, ValuesOfOtherTypesAreTakenUpToFourBytesAndLongerOnesGiveDefaults) {
    struct Value {
        const char* pszKey;
        const char* pszName;
        DWORD dwType;
        std::vector<BYTE> bytes;
    };
    const char* OPTIONS = "Default Options";
    const char* COLORS = "Default Colors";
    // Expected results: {0x34,0x12} gives 0x1234; big-endian {0,0,0,3} is still read little-endian
    // as 0x03000000; {1,2,3} gives 0x030201; empty data gives 0. The 8-, 6- and 5-byte values fall
    // back to 200, 100 and 3000.
    const std::vector<Value> values = {
        {OPTIONS, "X Scale", REG_BINARY, {0x34, 0x12}},
        {OPTIONS, "Dock side", REG_DWORD_BIG_ENDIAN, {0, 0, 0, 3}},
        {OPTIONS, "Keep lowest mark (value)", REG_BINARY, {1, 2, 3}},
        {OPTIONS, "Auto-hide enabled", REG_BINARY, {}},
        {OPTIONS, "Display size X", REG_QWORD, {5, 0, 0, 0, 0, 0, 0, 0}},
        {OPTIONS, "Display size Y", REG_SZ, {'1', '2', '3', '4', '5', 0}},
        {OPTIONS, "Auto-hide timeout", REG_BINARY, {1, 2, 3, 4, 5}},
        {COLORS, "Display Label", REG_BINARY, {0x11, 0x22, 0x33}},
        {COLORS, "Display Graph", REG_BINARY, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Value& v : values) {
        const std::string strKey = std::string(m_key.Path()) + "\\" + v.pszKey;
        HKEY hKey = nullptr;
        // ASSERT inside the loop ends the test on the first key that cannot be created.
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, strKey.c_str(), 0, nullptr, 0,
                                                 KEY_ALL_ACCESS, nullptr, &hKey, nullptr));
        EXPECT_EQ(ERROR_SUCCESS, RegSetValueExA(hKey, v.pszName, 0, v.dwType, v.bytes.data(),
                                                (DWORD)v.bytes.size()));
        RegCloseKey(hKey);
    }
    CPaneOptions options(m_strName);
    EXPECT_EQ(0x1234, options.m_nXScale);
    EXPECT_EQ(0x03000000, options.m_nDockSide);
    EXPECT_EQ(0x030201, options.m_bKeepLowest[0]);
    EXPECT_EQ(0, options.m_bAutoHide);
    EXPECT_EQ(200, options.m_cxDisplay);
    EXPECT_EQ(100, options.m_cyDisplay);
    EXPECT_EQ(3000, options.m_nAutoHideTimeout);
    EXPECT_EQ(1, options.m_nPosition); // missing
    CPaneColors colors(m_strName);
    EXPECT_EQ(0x332211u, colors.m_colors.crLabel);
    EXPECT_EQ(0x00FF00u, colors.m_colors.crGraph);
    EXPECT_EQ(0x0000FFu, colors.m_colors.crHighlight); // missing
}

} // namespace
