/*
 * Tests the archive and file classes. Archives store numbers as fixed-width little-endian bytes
 * and strings behind a length prefix. A load of a damaged, truncated or wrongly directed stream
 * must set a failure that sticks and leave zeros and empty strings behind. Further tests cover the
 * CFile open modes, positioned writes in CMemFile, and the CR LF translation and failure state of
 * CStdioFile. Tests that use the disk work on per-process temporary names and remove their files.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "afx/archive.h"
#include "tests/file_bytes.h"

// A load that trusted a damaged length prefix would ask for gigabytes; with
// this cap ASan aborts the test run on any allocation above 64 MiB instead.
extern "C" const char* __asan_default_options() {
    // allocator_may_return_null=0 makes an oversized request abort rather than return null, so
    // such a load stops the run instead of carrying on.
    return "max_allocation_size_mb=64:allocator_may_return_null=0";
}

namespace {

typedef std::vector<BYTE> Bytes;

Bytes Contents(const CMemFile& f) {
    // Copies exactly GetLength bytes from the memory file's buffer, so nothing past the stored end
    // is compared.
    return Bytes(f.GetBuffer(), f.GetBuffer() + f.GetLength());
}

// A file name of this process only: other test runs may share the folder.
std::string TempPath(const char* pszName) {
    return testing::TempDir() + pszName + "_" + std::to_string(getpid()) + ".bin";
}

CString Filled(int nLength) {
    CString s;
    // Passing the length to ReleaseBuffer keeps the bytes after an embedded NUL, such as the one
    // at i = 73, where 73 × 7 + 1 = 512 wraps to 0.
    char* p = s.GetBuffer(nLength);
    for (int i = 0; i < nLength; i++)
        p[i] = (char)(i * 7 + 1); // all byte values, NULs included
    s.ReleaseBuffer(nLength);
    return s;
}

TEST(Archive, NumbersRoundTripWithFixedLittleEndianBytes) {
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        // One value of each streamed type. The expected bytes below follow the same order, so a
        // value added here needs its bytes added at the same place.
        ar << (BYTE)0xAB << (WORD)0x1234 << -2 << 0x89ABCDEFu << (LONG)-7 << (DWORD)0xDEADBEEF
           << (COLORREF)RGB(1, 2, 3) << (BOOL)TRUE << (int32_t)INT32_MIN << 1.0 << -0.5f;
        // The inner scope ends the storing archive before Contents reads the file.
        EXPECT_FALSE(ar.IsFailed());
    }
    const Bytes expected = {0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xCD, 0xAB, 0x89,
                            0xF9, 0xFF, 0xFF, 0xFF, 0xEF, 0xBE, 0xAD, 0xDE, 0x01, 0x02, 0x03,
                            0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00,
                            0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F, 0x00, 0x00, 0x00, 0xBF};
    EXPECT_EQ(Contents(f), expected);

    // The loading archive reads from the file's position, so the file is rewound first.
    f.SeekToBegin();
    CArchive ar(&f, CArchive::load);
    BYTE by;
    WORD w;
    int n;
    UINT u;
    LONG l;
    DWORD dw;
    COLORREF cr;
    BOOL b;
    int32_t n32;
    double d;
    float fl;
    // Each variable has the type of the value stored at that point, because a read of another
    // width would misalign every later field.
    ar >> by >> w >> n >> u >> l >> dw >> cr >> b >> n32 >> d >> fl;
    EXPECT_FALSE(ar.IsFailed());
    EXPECT_EQ(by, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(n, -2);
    EXPECT_EQ(u, 0x89ABCDEFu);
    EXPECT_EQ(l, -7);
    EXPECT_EQ(dw, 0xDEADBEEFu);
    EXPECT_EQ(cr, RGB(1, 2, 3));
    EXPECT_EQ(b, TRUE);
    EXPECT_EQ(n32, INT32_MIN);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(fl, -0.5f);
}

TEST(Archive, UnusualDoublesKeepTheirBits) {
    // Signed zero, a subnormal, the most negative finite value, infinity, NaN and an inexact
    // decimal. NaN and -0.0 are the reason the check below compares bits.
    const double values[] = {0.0,
                             -0.0,
                             1e-310,
                             -1.7976931348623157e308,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             0.1};
    CMemFile f;
    CArchive store(&f, CArchive::store);
    for (double d : values)
        store << d;
    f.SeekToBegin();
    CArchive ar(&f, CArchive::load);
    for (double d : values) {
        double r;
        ar >> r;
        // memcmp compares bits, so -0.0 is told apart from 0.0 and NaN matches itself.
        EXPECT_EQ(memcmp(&r, &d, sizeof d), 0) << d;
    }
    EXPECT_FALSE(ar.IsFailed());
}

TEST(Archive, StringLengthPrefixesAtTheEdges) {
    // Each case pairs a string length with the prefix bytes expected before the body. The lengths
    // sit on both sides of each change in the prefix's width.
    struct Case {
        int nLength;
        Bytes prefix;
    } cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nLength);
        CString s = Filled(c.nLength);
        CMemFile f;
        {
            CArchive ar(&f, CArchive::store);
            // The trailing 99 shows that the load stops exactly at the string's end.
            ar << s << 99;
        }
        Bytes bytes = Contents(f);
        // The stream is the prefix, then nLength bytes of body, then 4 bytes for the int: for 254
        // that is 1 + 254 + 4 = 259.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.nLength + 4);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + c.prefix.size()), c.prefix);
        EXPECT_EQ(memcmp(bytes.data() + c.prefix.size(), (const char*)s, c.nLength), 0);

        f.SeekToBegin();
        CArchive ar(&f, CArchive::load);
        // Starting from "old" shows that the load replaces the string rather than appending to it.
        CString r("old");
        int n = 0;
        ar >> r >> n;
        EXPECT_FALSE(ar.IsFailed());
        EXPECT_TRUE(r == s);
        EXPECT_EQ(n, 99);
    }
}

TEST(Archive, DamagedStreamsFailWithZerosAndEmptyStrings) {
    Bytes wellFormed = {0x03, 'a', 'b', 'c'};
    // Every case but the empty one starts with the same valid head, a three-character string and
    // the int 1. After that head each case damages the stream in the way its name says.
    struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"cut in a number", {0x03, 'a', 'b', 'c', 0x01, 0x02}},
        {"cut in a one-byte prefix", {0x03, 'a', 'b', 'c', 0x01, 0x00, 0x00, 0x00}},
        {"cut in a 16-bit prefix", {0x03, 'a', 'b', 'c', 0x01, 0, 0, 0, 0xFF, 0x10}},
        {"cut in a 32-bit prefix", {0x03, 'a', 'b', 'c', 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x10}},
        {"cut in a body", {0x03, 'a', 'b', 'c', 0x01, 0, 0, 0, 0x0A, 'x', 'y', 'z'}},
        {"cut in a long body", {0x03, 'a', 'b', 'c', 0x01, 0, 0, 0, 0xFF, 0x00, 0x20, 'x'}},
        {"length 0xFFFFFFFF",
         {0x03, 'a', 'b', 'c', 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
          0xFF, 'x', 'y', 'z', 0,    0, 0, 0, 0,    0,    0,    0,    0,    0}},
        {"length 0x7FFEFFF0",
         {0x03, 'a', 'b', 'c', 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFE,
          0x7F, 'x', 'y', 'z', 0,    0, 0, 0, 0,    0,    0,    0,    0,    0}},
        {"wide string",
         {0x03, 'a', 'b', 'c', 0x01, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0x02, 'x', 0, 'y', 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMemFile f(c.bytes.data(), (UINT)c.bytes.size());
        CArchive ar(&f, CArchive::load);
        CString head("old"), tail("old");
        int n = -1, nAfter = -1;
        double d = -1.0;
        // All five reads run even after the failure, and the later ones must turn "old" and -1
        // into empty strings and zeros.
        ar >> head >> n >> tail >> nAfter >> d;
        EXPECT_TRUE(ar.IsFailed());
        EXPECT_TRUE(tail.IsEmpty());
        EXPECT_EQ(nAfter, 0);
        EXPECT_EQ(d, 0.0);
        // What came before the damage still loaded.
        if (c.bytes.size() >= 8) {
            EXPECT_EQ(head, "abc");
            EXPECT_EQ(n, 1);
        }
    }
}

TEST(Archive, WrongDirectionAndMissingFileFail) {
    CMemFile f;
    CArchive load(&f, CArchive::load);
    // Storing into a loading archive fails instead of writing.
    load << 5;
    EXPECT_TRUE(load.IsFailed());

    CMemFile g(Bytes{1, 0, 0, 0}.data(), 4);
    CArchive store(&g, CArchive::store);
    int n = -1;
    store >> n;
    EXPECT_TRUE(store.IsFailed());
    // A failed read still sets its target to zero.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(g.GetLength(), 4u); // nothing was written either

    // An archive without a file is failed from the start.
    CArchive none(nullptr, CArchive::load);
    EXPECT_TRUE(none.IsFailed());

    CMemFile h;
    CArchive closed(&h, CArchive::store);
    // After Close the archive refuses further values, and the memory file stays empty.
    closed.Close();
    closed << 1;
    EXPECT_TRUE(closed.IsFailed());
    EXPECT_EQ(h.GetLength(), 0u);
}

// A file whose writes fail after a number of bytes, like a full disk.
class CFullFile : public CMemFile {
public:
    explicit CFullFile(UINT nRoom) : m_nRoom(nRoom) {}
    // Each write succeeds whole or not at all: a block larger than the room left is refused, and
    // the earlier bytes stay in place.
    BOOL Write(const void* p, UINT n) override {
        if (n > m_nRoom)
            return FALSE;
        m_nRoom -= n;
        return CMemFile::Write(p, n);
    }

private:
    UINT m_nRoom;
};

TEST(Archive, FailedWriteSticks) {
    // With room for 6, the first int takes 4. The second needs 4 of the remaining 2 and is
    // refused. The byte after it would fit but is never written, which leaves 4 bytes.
    CFullFile f(6);
    CArchive ar(&f, CArchive::store);
    ar << 1;
    EXPECT_FALSE(ar.IsFailed());
    ar << 2;
    EXPECT_TRUE(ar.IsFailed());
    ar << (BYTE)3; // would fit, but the stream is already broken
    EXPECT_EQ(f.GetLength(), 4u);
}

TEST(Archive, RawBytes) {
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        // Write sends raw bytes without a length prefix, the embedded NUL included, so the file
        // holds exactly 8 bytes.
        ar.Write("raw\0data", 8);
    }
    f.SeekToBegin();
    CArchive ar(&f, CArchive::load);
    char buf[16] = {};
    EXPECT_EQ(ar.Read(buf, 5), 5u);
    EXPECT_EQ(memcmp(buf, "raw\0d", 5), 0);
    // Only 3 of the 8 bytes remain after the first 5. Read returns that count and, unlike >>, does
    // not mark the archive failed.
    EXPECT_EQ(ar.Read(buf, 16), 3u); // short at the end, not a failure
    EXPECT_FALSE(ar.IsFailed());
}

// Build a stream of every kind of value, then damage it in many seeded ways.
// Truncations must always fail cleanly; bit flips may or may not fail but
// must never read or write out of bounds (ASan) or allocate wildly.
TEST(Archive, RandomDamageNeverCrashes) {
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        // Mixes a short string, numbers of four widths, strings long enough for the wider
        // prefixes, an empty string and a final int that a failed load must leave at 0.
        ar << CString("name") << 42 << 3.25 << (WORD)7 << Filled(300) << (BYTE)1 << Filled(70000)
           << CString() << -1;
    }
    const Bytes valid = Contents(f);
    auto loadAll = [](const Bytes& bytes, bool& bFailed, size_t& nLoaded) {
        CMemFile m(bytes.data(), (UINT)bytes.size());
        CArchive ar(&m, CArchive::load);
        CString s1, s2, s3, s4;
        int n1 = 0, n2 = 0;
        double d = 0;
        WORD w = 0;
        BYTE by = 0;
        ar >> s1 >> n1 >> d >> w >> s2 >> by >> s3 >> s4 >> n2;
        bFailed = ar.IsFailed() != FALSE;
        // This is the total number of characters loaded. The check below requires it to stay
        // within the damaged stream's size, which catches a load that believed a flipped length.
        nLoaded = (size_t)s1.GetLength() + s2.GetLength() + s3.GetLength() + s4.GetLength();
        if (bFailed) { // a failed load ends in zero
            EXPECT_EQ(n2, 0);
        }
    };

    // A fixed seed damages the stream the same way on every run, so a failure repeats.
    std::mt19937 rng(20240611);
    for (int i = 0; i < 3000; i++) {
        Bytes bytes = valid;
        // Even iterations truncate the stream and odd ones flip bits. Only truncations must fail,
        // because a flip can land inside a value without breaking the framing.
        bool bTruncated = i % 2 == 0;
        if (bTruncated) {
            // rng() % size is below the full size, so each truncation cuts at least one byte.
            bytes.resize(rng() % valid.size());
        } else {
            int nFlips = 1 + (int)(rng() % 4);
            for (int k = 0; k < nFlips; k++)
                bytes[rng() % bytes.size()] ^= (BYTE)(1u << (rng() % 8));
        }
        bool bFailed = false;
        size_t nLoaded = 0;
        loadAll(bytes, bFailed, nLoaded);
        if (bTruncated) {
            ASSERT_TRUE(bFailed) << "truncated to " << bytes.size();
        }
        // ASSERT stops at the first bad iteration, and the message names that iteration.
        ASSERT_LE(nLoaded, bytes.size()) << "iteration " << i;
    }
}

TEST(Archive, FileRoundTrip) {
    std::string path = TempPath("archive_round_trip");
    {
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&file, CArchive::store);
        ar << CString("graph") << 12345 << 2.5 << Filled(5000);
        // The archive is closed before its state and the file's length are checked.
        ar.Close();
        EXPECT_FALSE(ar.IsFailed());
        // 1 + 5 is "graph" with its one-byte prefix, 4 is the int, 8 the double, and 3 the prefix
        // of the 5000-byte string, followed by its body.
        EXPECT_EQ(file.GetLength(), 1u + 5 + 4 + 8 + 3 + 5000);
    }
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    CArchive ar(&file, CArchive::load);
    CString s, big;
    int n = 0;
    double d = 0;
    ar >> s >> n >> d >> big;
    EXPECT_FALSE(ar.IsFailed());
    EXPECT_EQ(s, "graph");
    EXPECT_EQ(n, 12345);
    EXPECT_EQ(d, 2.5);
    EXPECT_TRUE(big == Filled(5000));
    // Nothing is left, so reading one more int fails.
    ar >> n; // at the end now
    EXPECT_TRUE(ar.IsFailed());
    file.Close();
    remove(path.c_str());
}

TEST(File, OpenModesAndDirections) {
    std::string path = TempPath("file_modes");
    remove(path.c_str());
    CFile file;
    // Both failed opens leave the file closed.
    EXPECT_FALSE(file.Open(path.c_str(), CFile::modeRead));  // missing
    EXPECT_FALSE(file.Open(path.c_str(), CFile::modeWrite)); // missing, no modeCreate
    EXPECT_FALSE(file.IsOpen());

    // modeCreate alone opens for writing only, which the failing Read shows.
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate));
    char buf[8] = {};
    EXPECT_EQ(file.Read(buf, 4), 0u); // write-only
    EXPECT_TRUE(file.Write("abcdef", 6));
    file.Close();

    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    EXPECT_FALSE(file.Write("x", 1)); // read-only
    EXPECT_EQ(file.Read(buf, 8), 6u);
    EXPECT_EQ(file.Read(buf, 8), 0u);

    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::modeWrite));
    EXPECT_EQ(file.Read(buf, 2), 2u);
    // Reading 2 bytes and then writing 2 replaces the third and fourth bytes, so the file reads
    // "abXYef".
    EXPECT_TRUE(file.Write("XY", 2)); // switching direction mid-file
    EXPECT_EQ(file.Read(buf, 2), 2u);
    EXPECT_EQ(memcmp(buf, "ef", 2), 0);
    file.SeekToBegin();
    EXPECT_EQ(file.Read(buf, 6), 6u);
    EXPECT_EQ(memcmp(buf, "abXYef", 6), 0);

    // modeCreate on an existing file truncates it to zero.
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite)); // truncates
    EXPECT_EQ(file.GetLength(), 0u);
    file.Close();
    remove(path.c_str());
}

TEST(File, MemFileWritesAtThePosition) {
    // CMemFile writes over its contents at the current position and grows only past the end. "J"
    // over "hello" keeps the length at 5, and reading goes on after the J.
    CMemFile f;
    EXPECT_TRUE(f.Write("hello", 5));
    f.SeekToBegin();
    EXPECT_TRUE(f.Write("J", 1));
    EXPECT_EQ(f.GetLength(), 5u);
    EXPECT_EQ(memcmp(f.GetBuffer(), "Jello", 5), 0);
    char buf[8];
    EXPECT_EQ(f.Read(buf, 8), 4u);
    EXPECT_EQ(memcmp(buf, "ello", 4), 0);
    // A memory file cannot be opened by name.
    EXPECT_FALSE(f.Open("anything", CFile::modeRead));
}

// Every '\n' becomes CR LF, also where the pair straddles the file's own
// buffer, and raw bytes stay in order with the strings; the bytes are on
// disk after Flush, and a file written before is replaced whole.
TEST(File, TextFileWritesCrLfLineEnds) {
    std::string path = TempPath("text_file");
    // 64 KiB minus one 'a' puts the CR of the following line end in the buffer's last byte and its
    // LF in the next byte.
    const std::string strLong(64 * 1024 - 1, 'a');
    // WriteString expands only the LF, so a text "\r\n" becomes "\r\r\n", while a raw Write of
    // "\n" passes it through unchanged.
    struct Case {
        std::vector<std::string> writes; // "#" prefix: raw bytes
        std::string expected;
    } cases[] = {
        {{"one\ntwo\n\n", "three"}, "one\r\ntwo\r\n\r\nthree"},
        {{"\n", "#\n", "\r\n"}, "\r\n\n\r\r\n"},
        {{strLong + "\nb", "\n"}, strLong + "\r\nb\r\n"},
        {{"", "x"}, "x"},
    };
    for (const Case& c : cases) {
        CStdioFile file;
        // Reopening with modeCreate on each round truncates the previous case's output, such as
        // the 64 KiB one, before the short cases that follow.
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::shareExclusive));
        for (const std::string& s : c.writes)
            EXPECT_TRUE(s[0] == '#' ? file.Write(s.data() + 1, (UINT)s.size() - 1)
                                    : file.WriteString(s.c_str()));
        EXPECT_TRUE(file.Flush());
        EXPECT_EQ(file.GetLength(), c.expected.size());
        file.Close();
        // The file is read back without the class, so the check sees the bytes that are on disk.
        EXPECT_EQ(FileBytes(path.c_str()), c.expected);
    }
    // Remove reports whether a file was removed: true the first time, false once the file is gone.
    EXPECT_TRUE(CFile::Remove(path.c_str()));
    EXPECT_FALSE(CFile::Remove(path.c_str()));
}

// Writing to a text file that is not open fails and stays failed until the
// next Open.
TEST(File, TextFileFailureStaysUntilOpen) {
    std::string path = TempPath("text_failure");
    CStdioFile file;
    // Before any Open, both WriteString and Flush fail.
    EXPECT_FALSE(file.WriteString("lost\n"));
    EXPECT_FALSE(file.Flush());
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate));
    EXPECT_TRUE(file.WriteString("kept\n"));
    EXPECT_TRUE(file.Flush());
    file.Close();
    EXPECT_FALSE(file.WriteString("late"));
    CFile check;
    ASSERT_TRUE(check.Open(path.c_str(), CFile::modeRead));
    // 6 bytes are "kept" and its line end as CR LF. "lost" and "late" were never written.
    EXPECT_EQ(check.GetLength(), 6u);
    check.Close();
    remove(path.c_str());
}

// A write the system refuses (a full disk) fails the file: what follows is
// dropped and Flush and Close report nothing written, until the next Open.
TEST(File, TextFileRefusedBySystemStaysFailedUntilOpen) {
    CStdioFile file;
    // /dev/full opens, but every write to it fails with no space left.
    if (!file.Open("/dev/full", CFile::modeCreate))
        GTEST_SKIP() << "no always-full device here";
    const std::string strFill(64 * 1024, 'x'); // exactly the buffer: kept in memory
    EXPECT_TRUE(file.WriteString(strFill.c_str()));
    EXPECT_FALSE(file.WriteString("\n")) << "the full buffer goes to the system";
    // Once the file has failed, text writes, raw writes and Flush all fail.
    EXPECT_FALSE(file.WriteString("x"));
    EXPECT_FALSE(file.Write("x", 1));
    EXPECT_FALSE(file.Flush());
    const std::string path = TempPath("text_refused");
    // The next Open clears the failure.
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate));
    EXPECT_TRUE(file.WriteString("ok\n"));
    EXPECT_TRUE(file.Flush());
    // 4 bytes: "ok" followed by CR LF.
    EXPECT_EQ(file.GetLength(), 4u);
    file.Close();
    remove(path.c_str());
}

} // namespace
