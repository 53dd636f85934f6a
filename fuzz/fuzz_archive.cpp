// Archive loads of any bytes, against a plain decoder of the stream layout:
// what loads, where the stream fails and that everything after the failure
// comes out as zeros and empty strings. What loaded without a failure is
// stored again in the shortest layout and loads back the same.
//
// Input: a count of ops (low 5 bits, with the high 3 bits set asking for
// 72 KB of 0xFF bytes after the stream), that many op bytes naming what to
// load, then the stream. The tail reaches strings longer than a 16-bit
// prefix holds, too long for an input of their own; a length prefix read
// in it is 0xFFFFFFFF and fails at once, so that a counted list does not
// walk it string by string.
#include "fuzz/fuzz_support.h"

#include "afx/archive.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The numbers come first, up to kString.
enum Kind { kByte, kWord, kInt, kUInt, kFloat, kDouble, kString, kRaw, kStringList, kKinds };

struct Op {
    Kind kind;
    UINT nRawCount; // bytes a raw read asks for
};

// One loaded item: a number as its bits, a string or raw read as its bytes,
// a counted list as its strings.
struct Item {
    uint64_t nBits = 0;
    std::string bytes;
    std::vector<std::string> list;

    bool operator==(const Item& o) const {
        return nBits == o.nBits && bytes == o.bytes && list == o.list;
    }
};

std::string Text(const CString& s) {
    return std::string((const char*)s, (size_t)s.GetLength());
}

// The stream layout as the archive documents it, decoded by hand.
class ReferenceDecoder {
public:
    ReferenceDecoder(const uint8_t* p, size_t n) : m_p(p), m_nLeft(n) {}

    bool m_bFailed = false;
    bool m_bShortest = true; // every length prefix in its shortest form
    size_t m_nUsed = 0;

    uint64_t Number(UINT nBytes) {
        if (m_bFailed || m_nLeft < nBytes) {
            m_bFailed = true;
            return 0;
        }
        uint64_t n = 0;
        for (UINT i = 0; i < nBytes; ++i)
            n |= (uint64_t)m_p[i] << (8 * i);
        Skip(nBytes);
        return n;
    }

    std::string String() {
        uint64_t nLength = Number(1);
        if (nLength == 0xFF) {
            nLength = Number(2);
            if (nLength == 0xFFFE) {
                m_bFailed = true; // wide characters
            } else if (nLength == 0xFFFF) {
                nLength = Number(4);
                m_bShortest = m_bShortest && nLength >= 0xFFFE;
            } else {
                m_bShortest = m_bShortest && nLength >= 0xFF;
            }
        }
        if (m_bFailed || nLength > 0x7FFF0000u || nLength > m_nLeft) {
            m_bFailed = true;
            return std::string();
        }
        std::string s((const char*)m_p, (size_t)nLength);
        Skip((size_t)nLength);
        return s;
    }

    std::string Raw(UINT nCount) {
        if (m_bFailed)
            return std::string();
        const size_t n = nCount < m_nLeft ? nCount : m_nLeft;
        std::string s((const char*)m_p, n);
        Skip(n);
        return s;
    }

private:
    void Skip(size_t n) {
        m_p += n;
        m_nLeft -= n;
        m_nUsed += n;
    }

    const uint8_t* m_p;
    size_t m_nLeft;
};

Item Decode(ReferenceDecoder& ref, const Op& op) {
    static const UINT s_nWidths[] = {1, 2, 4, 4, 4, 8};
    Item item;
    switch (op.kind) {
    case kString:
        item.bytes = ref.String();
        break;
    case kRaw:
        item.bytes = ref.Raw(op.nRawCount);
        break;
    case kStringList:
        for (uint64_t i = 0, n = ref.Number(4); i < n; ++i) {
            std::string s = ref.String();
            if (ref.m_bFailed)
                break;
            item.list.push_back(s);
        }
        break;
    default:
        item.nBits = ref.Number(s_nWidths[op.kind]);
        break;
    }
    return item;
}

// A number kind loads into an item's bits and stores from them, as the
// type it names.
struct NumberKind {
    uint64_t (*pfnLoad)(CArchive& ar);
    void (*pfnStore)(CArchive& ar, uint64_t nBits);
};

template <class T> uint64_t LoadBits(CArchive& ar) {
    T value;
    ar >> value;
    uint64_t nBits = 0;
    memcpy(&nBits, &value, sizeof value);
    return nBits;
}

template <class T> void StoreBits(CArchive& ar, uint64_t nBits) {
    T value;
    memcpy(&value, &nBits, sizeof value);
    ar << value;
}

template <class T> constexpr NumberKind NumberOf() {
    return {LoadBits<T>, StoreBits<T>};
}

// In the order of Kind.
const NumberKind kNumbers[] = {NumberOf<BYTE>(), NumberOf<WORD>(),  NumberOf<int>(),
                               NumberOf<UINT>(), NumberOf<float>(), NumberOf<double>()};
static_assert(sizeof kNumbers / sizeof kNumbers[0] == kString, "one entry for each number");

Item Load(CArchive& ar, const Op& op) {
    Item item;
    if (op.kind < kString) {
        item.nBits = kNumbers[op.kind].pfnLoad(ar);
        return item;
    }
    CString s("old");
    switch (op.kind) {
    case kString:
        ar >> s;
        item.bytes = Text(s);
        break;
    case kRaw: {
        std::vector<char> buf(op.nRawCount + 1);
        const UINT n = ar.Read(buf.data(), op.nRawCount);
        FUZZ_CHECK(n <= op.nRawCount);
        item.bytes.assign(buf.data(), n);
        break;
    }
    case kStringList: {
        UINT nCount = 0;
        ar >> nCount;
        for (UINT i = 0; i < nCount; ++i) {
            ar >> s;
            if (ar.IsFailed())
                break;
            item.list.push_back(Text(s));
        }
        break;
    }
    default:
        break;
    }
    return item;
}

void Store(CArchive& ar, const Op& op, const Item& item) {
    if (op.kind < kString) {
        kNumbers[op.kind].pfnStore(ar, item.nBits);
        return;
    }
    switch (op.kind) {
    case kString:
        ar << CString(item.bytes.data(), (int)item.bytes.size());
        break;
    case kRaw:
        ar.Write(item.bytes.data(), (UINT)item.bytes.size());
        break;
    case kStringList:
        ar << (UINT)item.list.size();
        for (const std::string& s : item.list)
            ar << CString(s.data(), (int)s.size());
        break;
    default:
        break;
    }
}

std::vector<Item> LoadAll(const std::vector<Op>& ops, const uint8_t* p, size_t n, bool& bFailed) {
    CMemFile file(p, (UINT)n);
    CArchive ar(&file, CArchive::load);
    std::vector<Item> items;
    for (const Op& op : ops)
        items.push_back(Load(ar, op));
    bFailed = ar.IsFailed() != FALSE;
    return items;
}

std::string StoreAll(const std::vector<Op>& ops, const std::vector<Item>& items) {
    return StoredBytes([&](CArchive& ar) {
        for (size_t i = 0; i < ops.size(); ++i)
            Store(ar, ops[i], items[i]);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    FuzzInput in(pData, nSize);
    const uint8_t nHeader = in.Byte();
    std::vector<Op> ops(nHeader % 32);
    for (Op& op : ops) {
        const uint8_t b = in.Byte();
        op = {Kind(b % kKinds), (UINT)(b / kKinds)};
    }
    size_t nInput;
    const uint8_t* pInput = in.TakeRest(nInput);
    std::vector<uint8_t> stream(pInput, pInput + nInput);
    if (nHeader >= 0xE0)
        stream.resize(nInput + 72 * 1024, 0xFF);
    const uint8_t* pStream = stream.data();
    const size_t nStream = stream.size();

    ReferenceDecoder ref(pStream, nStream);
    std::vector<Item> expected;
    for (const Op& op : ops)
        expected.push_back(Decode(ref, op));

    bool bFailed;
    const std::vector<Item> items = LoadAll(ops, pStream, nStream, bFailed);
    FUZZ_CHECK(bFailed == ref.m_bFailed);
    FUZZ_CHECK(items == expected);
    if (bFailed)
        return 0;

    // What loaded stores in the shortest layout: the very bytes it came
    // from when they were already in it, and bytes that load back the same.
    const std::string stored = StoreAll(ops, items);
    if (ref.m_bShortest)
        FUZZ_CHECK(stored == std::string((const char*)pStream, ref.m_nUsed));
    else
        FUZZ_CHECK(stored.size() < ref.m_nUsed);
    bool bFailedAgain;
    const std::vector<Item> again =
        LoadAll(ops, (const uint8_t*)stored.data(), stored.size(), bFailedAgain);
    FUZZ_CHECK(!bFailedAgain);
    FUZZ_CHECK(again == items);
    FUZZ_CHECK(StoreAll(ops, again) == stored);
    return 0;
}
