// The display and graph blocks of a host's archive: their bytes, round
// trips, the version 1 graph block, and loads that must change nothing.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vantry/display/display_settings.h"

namespace {

// Only answers the repaint request with nothing, so settings can be applied to a graph without a
// window.
class TestGraph : public CGraphModel {
protected:
    void RequestRepaint() override {}
};

typedef std::vector<BYTE> Bytes;

Bytes Contents(const CMemFile& f) {
    return Bytes(f.GetBuffer(), f.GetBuffer() + f.GetLength());
}

// Reads four bytes as little-endian. The top byte is widened to uint32_t first, because shifting a
// byte of 0x80 or more into bit 31 of an int would overflow.
uint32_t Int32At(const Bytes& b, size_t n) {
    return b[n] | b[n + 1] << 8 | b[n + 2] << 16 | (uint32_t)b[n + 3] << 24;
}

double DoubleAt(const Bytes& b, size_t n) {
    double d;
    memcpy(&d, &b[n], 8); // little-endian like the archive: the test hosts are
    return d;
}

std::string TextAt(const Bytes& b, size_t n, size_t nLength) {
    return std::string(b.begin() + n, b.begin() + n + nLength);
}

// The colours are 1 to 7 in declaration order, so each stored colour's value shows which member it
// came from.
DisplaySettings SomeDisplay() {
    DisplaySettings s;
    s.colors = {0x000001, 0x000002, 0x000003, 0x000004, 0x000005, 0x000006, 0x000007};
    s.strTopName = "Router 1";
    s.strBottomName = "eth0";
    return s;
}

// A graph whose every persisted field differs from a new graph's.
void Customise(CGraphModel& g) {
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m) {
        g.m_bAutoScale[m] = m != 1;
        g.m_bHighAlarm[m] = m == 0;
        g.m_bLowAlarm[m] = m == 2;
        g.m_bKeepHighest[m] = m == 1;
        // m_bKeepLowest gets 7 rather than TRUE, so the byte checks show that a BOOL is stored and
        // loaded as its raw int.
        g.m_bKeepLowest[m] = 7;
        g.m_dHighAlarm[m] = 90.5 + m;
        g.m_dLowAlarm[m] = -3.25 - m;
        g.m_dRangeLow[m] = 10.0 * m - 1;
        g.m_dRangeHigh[m] = 10.0 * m + 1e9;
    }
    g.m_nMode = SPEED;
    g.m_nXScale = 5;
    g.m_strUnit = "kbit";
}

void ExpectSameSettings(const CGraphModel& a, const CGraphModel& b) {
    for (int m = 0; m < DISPLAY_MODE_COUNT; ++m) {
        EXPECT_EQ(a.m_bAutoScale[m], b.m_bAutoScale[m]) << m;
        EXPECT_EQ(a.m_bHighAlarm[m], b.m_bHighAlarm[m]) << m;
        EXPECT_EQ(a.m_bLowAlarm[m], b.m_bLowAlarm[m]) << m;
        EXPECT_EQ(a.m_bKeepHighest[m], b.m_bKeepHighest[m]) << m;
        EXPECT_EQ(a.m_bKeepLowest[m], b.m_bKeepLowest[m]) << m;
        EXPECT_EQ(a.m_dHighAlarm[m], b.m_dHighAlarm[m]) << m;
        EXPECT_EQ(a.m_dLowAlarm[m], b.m_dLowAlarm[m]) << m;
        EXPECT_EQ(a.m_dRangeLow[m], b.m_dRangeLow[m]) << m;
        EXPECT_EQ(a.m_dRangeHigh[m], b.m_dRangeHigh[m]) << m;
    }
    EXPECT_EQ(a.m_nMode, b.m_nMode);
    EXPECT_EQ(a.m_nXScale, b.m_nXScale);
    EXPECT_EQ(a.m_strUnit, b.m_strUnit);
}

TEST(DisplaySettings, DisplayBlockBytes) {
    DisplaySettings s = SomeDisplay();
    s.strTopName = CString(std::string(300, 't').c_str()); // a 16-bit length prefix
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        StoreDisplaySettings(ar, s);
    }
    const Bytes b = Contents(file);
    // The version and seven 4-byte colours make 32 bytes. Then come the bottom name's length byte
    // and 4 bytes, and the top name's 0xFF marker, two length bytes and 300 bytes.
    ASSERT_EQ(b.size(), 32u + 1 + 4 + 3 + 300);
    struct Field {
        size_t nOffset;
        uint32_t nValue;
        const char* pszName;
    } fields[] = {
        {0, 1, "version"},
        {4, 0x000004, "axis"},
        {8, 0x000001, "background"},
        {12, 0x000003, "label bk"},
        {16, 0x000005, "graph"},
        {20, 0x000006, "highlight"},
        {24, 0x000007, "highlight bk"},
        {28, 0x000002, "label"},
    };
    // The stored order differs from the struct: after the version comes the axis colour (the 4th
    // member), and the label colour (the 2nd) comes last.
    for (const Field& f : fields)
        EXPECT_EQ(Int32At(b, f.nOffset), f.nValue) << f.pszName;
    EXPECT_EQ(b[32], 4); // the bottom name first
    EXPECT_EQ(TextAt(b, 33, 4), "eth0");
    // A length of 255 or more is written as the 0xFF marker followed by a 16-bit little-endian
    // length.
    EXPECT_EQ(b[37], 0xFF);
    EXPECT_EQ(b[38] | b[39] << 8, 300);
    EXPECT_EQ(TextAt(b, 40, 300), std::string(300, 't'));
}

TEST(DisplaySettings, GraphBlockBytes) {
    TestGraph graph;
    Customise(graph);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        StoreGraphSettings(ar, GetGraphSettings(graph));
    }
    const Bytes b = Contents(file);
    // The version, five BOOL arrays of three 4-byte entries (60 bytes), four double arrays of
    // three (96 bytes), the mode and the X scale make 168 bytes. Then come the unit's length byte
    // and text.
    ASSERT_EQ(b.size(), 168u + 1 + 4);
    // Version 2 is the block that holds the ranges.
    EXPECT_EQ(Int32At(b, 0), 2u);
    struct Flags {
        size_t nOffset;
        const BOOL* pFlags;
        const char* pszName;
    } flags[] = {
        {4, graph.m_bAutoScale, "auto scale"},    {16, graph.m_bHighAlarm, "high alarm"},
        {28, graph.m_bLowAlarm, "low alarm"},     {40, graph.m_bKeepHighest, "keep highest"},
        {52, graph.m_bKeepLowest, "keep lowest"},
    };
    // The BOOL arrays start at 4 and lie 12 bytes apart, with 4 bytes per mode.
    for (const Flags& f : flags)
        for (int m = 0; m < DISPLAY_MODE_COUNT; ++m)
            EXPECT_EQ(Int32At(b, f.nOffset + 4 * m), (uint32_t)f.pFlags[m]) << f.pszName << m;
    struct Values {
        size_t nOffset;
        const double* pValues;
        const char* pszName;
    } values[] = {
        {64, graph.m_dHighAlarm, "high alarm"},
        {88, graph.m_dLowAlarm, "low alarm"},
        {112, graph.m_dRangeLow, "range low"},
        {136, graph.m_dRangeHigh, "range high"},
    };
    // The double arrays start at 64 and lie 24 bytes apart, with 8 bytes per mode, so the ranges
    // end at 160, where the mode follows.
    for (const Values& v : values)
        for (int m = 0; m < DISPLAY_MODE_COUNT; ++m)
            EXPECT_EQ(DoubleAt(b, v.nOffset + 8 * m), v.pValues[m]) << v.pszName << m;
    EXPECT_EQ(Int32At(b, 160), (uint32_t)SPEED);
    EXPECT_EQ(Int32At(b, 164), 5u);
    EXPECT_EQ(b[168], 4);
    EXPECT_EQ(TextAt(b, 169, 4), "kbit");
}

// Several displays in one archive come back in order, empty names and
// units included.
TEST(DisplaySettings, RoundTripOfSeveralDisplays) {
    TestGraph first, second;
    Customise(first);
    // second keeps a new graph's settings except for an empty unit.
    second.m_strUnit = "";
    DisplaySettings named = SomeDisplay(), unnamed = SomeDisplay();
    unnamed.strTopName = "";
    unnamed.strBottomName = "";
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        StoreDisplaySettings(ar, named);
        StoreGraphSettings(ar, GetGraphSettings(first));
        StoreDisplaySettings(ar, unnamed);
        StoreGraphSettings(ar, GetGraphSettings(second));
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    const DisplaySettings* expected[] = {&named, &unnamed};
    const TestGraph* graphs[] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        DisplaySettings loaded;
        GraphSettings settings;
        ASSERT_TRUE(LoadDisplaySettings(ar, loaded)) << i;
        ASSERT_TRUE(LoadGraphSettings(ar, settings)) << i;
        EXPECT_EQ(memcmp(&loaded.colors, &expected[i]->colors, sizeof loaded.colors), 0) << i;
        EXPECT_EQ(loaded.strTopName, expected[i]->strTopName) << i;
        EXPECT_EQ(loaded.strBottomName, expected[i]->strBottomName) << i;
        TestGraph target;
        // A unit already set must be replaced, even by the empty one.
        target.m_strUnit = "old";
        ApplyGraphSettings(target, settings);
        ExpectSameSettings(target, *graphs[i]);
        EXPECT_TRUE(target.m_bRangeDirty) << "as constructed: loading neither sets nor clears it";
    }
    // Each name or unit adds one length byte plus its text: 4 for "eth0" and 8 for "Router 1" in
    // the named display, none in the unnamed one, 4 for "kbit" and none for the empty unit.
    EXPECT_EQ(file.GetLength(),
              (UINT)((32 + 1 + 4 + 1 + 8) + (32 + 1 + 1) + (168 + 1 + 4) + (168 + 1)));
}

// A version 1 block has no ranges: the graph keeps its own, and loading
// does not ask for them to be recomputed.
TEST(DisplaySettings, VersionOneBlockKeepsTheRanges) {
    TestGraph source;
    Customise(source);
    GraphSettings old = GetGraphSettings(source);
    // Clearing bHasRanges makes the store write version 1, which leaves out both range arrays, 2 ×
    // 24 = 48 bytes.
    old.bHasRanges = FALSE;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        StoreGraphSettings(ar, old);
    }
    const Bytes b = Contents(file);
    ASSERT_EQ(b.size(), 168u - 48 + 1 + 4);
    EXPECT_EQ(Int32At(b, 0), 1u);
    EXPECT_EQ(Int32At(b, 112), (uint32_t)SPEED); // the mode right after the alarms

    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    GraphSettings loaded;
    ASSERT_TRUE(LoadGraphSettings(ar, loaded));
    EXPECT_FALSE(loaded.bHasRanges);
    TestGraph target;
    // A clean flag and ranges of its own set beforehand let the test see that applying leaves both
    // alone.
    target.m_bRangeDirty = FALSE;
    target.m_dRangeLow[DELTA] = -4;
    target.m_dRangeHigh[DELTA] = 4;
    ApplyGraphSettings(target, loaded);
    EXPECT_EQ(target.m_dRangeLow[DELTA], -4);
    EXPECT_EQ(target.m_dRangeHigh[DELTA], 4);
    // The alarms still apply: Customise gave DELTA (mode 1) a high alarm of 90.5 + 1.
    EXPECT_EQ(target.m_dHighAlarm[DELTA], 91.5);
    EXPECT_EQ(target.m_nMode, SPEED);
    EXPECT_FALSE(target.m_bRangeDirty);
}

// Every cut of a stream of both blocks fails the load of the block it cuts.
TEST(DisplaySettings, ShortStreamsFail) {
    TestGraph graph;
    Customise(graph);
    CMemFile whole;
    {
        CArchive ar(&whole, CArchive::store);
        StoreDisplaySettings(ar, SomeDisplay());
        StoreGraphSettings(ar, GetGraphSettings(graph));
    }
    const Bytes b = Contents(whole);
    // 32 bytes of version and colours, plus "eth0" and "Router 1" with one length byte each: 46.
    const UINT nDisplayBlock = 32 + 1 + 4 + 1 + 8;
    for (UINT nCut = 0; nCut < b.size(); ++nCut) {
        // Each archive sees only the first nCut bytes of the whole stream.
        CMemFile file(b.data(), nCut);
        CArchive ar(&file, CArchive::load);
        DisplaySettings display;
        GraphSettings settings;
        BOOL bDisplay = LoadDisplaySettings(ar, display);
        // The display block loads only once all 46 of its bytes are there. The graph block is cut
        // in every case, so it fails, and the archive then reports failure.
        EXPECT_EQ(bDisplay, nCut >= nDisplayBlock) << nCut;
        EXPECT_FALSE(LoadGraphSettings(ar, settings)) << nCut;
        EXPECT_TRUE(ar.IsFailed()) << nCut;
    }
}

// What the graph cannot use keeps the graph's current value.
TEST(DisplaySettings, UnusableValuesAreNotApplied) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TestGraph source;
    Customise(source);
    struct Case {
        int nMode;
        int nXScale;
        double dValue; // for every range end and alarm value of DELTA
        bool bApplied; // the DELTA values are taken
        int nModeAfter;
        int nXScaleAfter;
    } cases[] = {
        {VALUE, 1, 5.0, true, VALUE, 1},
        {3, 0, 5.0, true, DELTA, 4},
        {-1, -7, inf, false, DELTA, 4},
        {SPEED, INT32_MIN, -inf, false, SPEED, 4},
        {INT32_MAX, INT32_MAX, nan, false, DELTA, INT32_MAX},
    };
    // Mode 3 or -1 is refused and DELTA stays, while VALUE and SPEED are taken. An X scale of 0 or
    // less is refused and 4 stays, while INT32_MAX is taken. An infinite or NaN value is refused.
    for (const Case& c : cases) {
        GraphSettings s = GetGraphSettings(source);
        s.nMode = c.nMode;
        s.nXScale = c.nXScale;
        // Only the low end of the range is set, so the high end shows whether the range was taken
        // or refused as a pair.
        s.dRangeLow[DELTA] = s.dHighAlarm[DELTA] = s.dLowAlarm[DELTA] = c.dValue;
        TestGraph target;
        target.m_nMode = DELTA;
        target.m_nXScale = 4;
        ApplyGraphSettings(target, s);
        EXPECT_EQ(target.m_nMode, c.nModeAfter) << c.nMode;
        EXPECT_EQ(target.m_nXScale, c.nXScaleAfter) << c.nXScale;
        const TestGraph fresh;
        // A refused value leaves the constructed graph's own value, not the source's.
        EXPECT_EQ(target.m_dRangeLow[DELTA], c.bApplied ? c.dValue : fresh.m_dRangeLow[DELTA]);
        EXPECT_EQ(target.m_dRangeHigh[DELTA],
                  c.bApplied ? source.m_dRangeHigh[DELTA] : fresh.m_dRangeHigh[DELTA])
            << "a range is taken as a pair";
        EXPECT_EQ(target.m_dHighAlarm[DELTA], c.bApplied ? c.dValue : fresh.m_dHighAlarm[DELTA]);
        EXPECT_EQ(target.m_dLowAlarm[DELTA], c.bApplied ? c.dValue : fresh.m_dLowAlarm[DELTA]);
        // SPEED's finite range is taken whatever happens to DELTA's.
        EXPECT_EQ(target.m_dRangeLow[SPEED], source.m_dRangeLow[SPEED]);
    }
}

} // namespace
