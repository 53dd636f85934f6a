#include "host/png_writer.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace {

const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Deflate with a 32K window, no preset dictionary, fastest level; the check
// bits make the two bytes a multiple of 31.
const uint8_t kZlibHeader[2] = {0x78, 0x01};
const size_t kMaxStoredBlock = 65535;
const uint32_t kAdlerModulus = 65521;
// The most bytes whose Adler sums cannot overflow 32 bits before reduction.
const size_t kAdlerRun = 5552;

void PutBigEndian(std::vector<uint8_t>& out, uint32_t n) {
    for (int nShift = 24; nShift >= 0; nShift -= 8)
        out.push_back((uint8_t)(n >> nShift));
}

void StoreLittleEndian16(uint8_t* p, uint32_t n) {
    p[0] = (uint8_t)n;
    p[1] = (uint8_t)(n >> 8);
}

struct CrcTable {
    uint32_t entries[256];

    CrcTable() {
        for (uint32_t n = 0; n < 256; n++) {
            uint32_t c = n;
            for (int k = 0; k < 8; k++)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
    }
};

// Writes chunks to a file, remembering the first failure.
class CChunkFile {
public:
    explicit CChunkFile(FILE* pFile) : m_pFile(pFile) {}

    void Write(const uint8_t* pData, size_t cbData) {
        if (m_bOk && cbData > 0 && fwrite(pData, 1, cbData, m_pFile) != cbData)
            m_bOk = false;
    }
    // body holds the four type letters followed by the chunk's data.
    void WriteChunk(const std::vector<uint8_t>& body) {
        std::vector<uint8_t> head;
        PutBigEndian(head, (uint32_t)(body.size() - 4));
        std::vector<uint8_t> tail;
        PutBigEndian(tail, Crc32(0, body.data(), body.size()));
        Write(head.data(), head.size());
        Write(body.data(), body.size());
        Write(tail.data(), tail.size());
    }
    bool IsOk() const { return m_bOk; }

private:
    FILE* m_pFile;
    bool m_bOk = true;
};

std::vector<uint8_t> ChunkBody(const char* pszType) {
    return std::vector<uint8_t>(pszType, pszType + 4);
}

// The picture's filtered rows (each a filter byte 0, then the pixels) as
// one stream of bytes, taken in pieces.
class CScanlines {
public:
    CScanlines(int cx, int cy, const PngRowSource& getRow, uint8_t* pRowBuffer)
        : m_cbRow((size_t)cx * 3 + 1), m_cy(cy), m_getRow(getRow), m_pRow(pRowBuffer),
          m_nOffset(m_cbRow) {}

    bool AtEnd() const { return m_y == m_cy && m_nOffset == m_cbRow; }
    // Appends up to cbMax bytes to out; returns how many.
    size_t Take(std::vector<uint8_t>& out, size_t cbMax) {
        size_t cbTaken = 0;
        while (cbTaken < cbMax && !AtEnd()) {
            if (m_nOffset == m_cbRow)
                NextRow();
            size_t cb = std::min(cbMax - cbTaken, m_cbRow - m_nOffset);
            out.insert(out.end(), m_pRow + m_nOffset, m_pRow + m_nOffset + cb);
            m_nOffset += cb;
            cbTaken += cb;
        }
        return cbTaken;
    }

private:
    void NextRow() {
        m_pRow[0] = 0;
        m_getRow(m_y, m_pRow + 1);
        m_y++;
        m_nOffset = 0;
    }

    size_t m_cbRow;
    int m_cy;
    const PngRowSource& m_getRow;
    uint8_t* m_pRow;
    size_t m_nOffset; // starts as if a row was used up, so that row 0 is fetched first
    int m_y = 0;
};

void WriteHeader(CChunkFile& file, int cx, int cy) {
    file.Write(kSignature, sizeof kSignature);
    std::vector<uint8_t> body = ChunkBody("IHDR");
    PutBigEndian(body, (uint32_t)cx);
    PutBigEndian(body, (uint32_t)cy);
    // 8 bits a sample, truecolour, deflate, standard filters, no interlace.
    const uint8_t format[5] = {8, 2, 0, 0, 0};
    body.insert(body.end(), format, format + 5);
    file.WriteChunk(body);
}

// One IDAT chunk per stored block: the zlib header goes in front of the
// first, the Adler-32 of all scanlines after the last.
void WriteImageData(CChunkFile& file, CScanlines& scanlines) {
    uint32_t nAdler = 1;
    bool bFirst = true;
    while (file.IsOk()) {
        std::vector<uint8_t> body = ChunkBody("IDAT");
        if (bFirst)
            body.insert(body.end(), kZlibHeader, kZlibHeader + 2);
        size_t nBlockHead = body.size();
        body.resize(nBlockHead + 5);
        size_t cbBlock = scanlines.Take(body, kMaxStoredBlock);
        bool bFinal = scanlines.AtEnd();
        // Final flag, block type 0 (stored), then the length and its complement.
        body[nBlockHead] = bFinal ? 1 : 0;
        StoreLittleEndian16(&body[nBlockHead + 1], (uint32_t)cbBlock);
        StoreLittleEndian16(&body[nBlockHead + 3], ~(uint32_t)cbBlock);
        nAdler = Adler32(nAdler, body.data() + nBlockHead + 5, cbBlock);
        if (bFinal)
            PutBigEndian(body, nAdler);
        file.WriteChunk(body);
        if (bFinal)
            return;
        bFirst = false;
    }
}

bool WriteFile(FILE* pFile, int cx, int cy, const PngRowSource& getRow, uint8_t* pRowBuffer) {
    CChunkFile file(pFile);
    WriteHeader(file, cx, cy);
    CScanlines scanlines(cx, cy, getRow, pRowBuffer);
    WriteImageData(file, scanlines);
    file.WriteChunk(ChunkBody("IEND"));
    return file.IsOk();
}

} // namespace

uint32_t Crc32(uint32_t nCrc, const uint8_t* pData, size_t cbData) {
    static const CrcTable table;
    uint32_t c = ~nCrc;
    for (size_t i = 0; i < cbData; i++)
        c = table.entries[(c ^ pData[i]) & 0xFF] ^ (c >> 8);
    return ~c;
}

uint32_t Adler32(uint32_t nAdler, const uint8_t* pData, size_t cbData) {
    uint32_t a = nAdler & 0xFFFF;
    uint32_t b = nAdler >> 16;
    while (cbData > 0) {
        size_t cbRun = std::min(cbData, kAdlerRun);
        for (size_t i = 0; i < cbRun; i++) {
            a += pData[i];
            b += a;
        }
        a %= kAdlerModulus;
        b %= kAdlerModulus;
        pData += cbRun;
        cbData -= cbRun;
    }
    return (b << 16) | a;
}

bool WritePng(const char* pszPath, int cx, int cy, const PngRowSource& getRow) {
    if (!pszPath || cx < 1 || cy < 1 || !getRow)
        return false;
    // A row of a very wide picture may not fit the address space.
    uint64_t cbRow = (uint64_t)cx * 3 + 1;
    if (cbRow > SIZE_MAX)
        return false;
    std::unique_ptr<uint8_t[]> pRow(new (std::nothrow) uint8_t[(size_t)cbRow]);
    if (!pRow)
        return false;
    FILE* pFile = fopen(pszPath, "wb");
    if (!pFile)
        return false;
    bool bOk = WriteFile(pFile, cx, cy, getRow, pRow.get());
    if (fclose(pFile) != 0)
        bOk = false;
    if (!bOk)
        remove(pszPath);
    return bOk;
}
