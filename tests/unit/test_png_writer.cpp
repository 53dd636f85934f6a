// The demo host's PNG files, read back by a decoder we did not write
// (netpbm's pngtopnm).
#include <gtest/gtest.h>

#include "tests/support/test_support.h"
#include "host/png_writer.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Channels that differ from pixel to pixel and from each other.
Image MakePicture(int cx, int cy) {
    // The pixel count is multiplied in size_t, not int.
    Image picture{cx, cy, std::vector<COLORREF>((size_t)cx * cy)};
    uint32_t nState = 12345;
    // A fixed-seed linear congruential generator makes every run write the same picture; bits 16
    // to 23 of the state give each channel.
    auto next = [&nState] {
        nState = nState * 1103515245u + 12345u;
        return (uint8_t)(nState >> 16);
    };
    for (COLORREF& cr : picture.pixels) {
        const uint8_t r = next(), g = next(), b = next();
        cr = RGB(r, g, b);
    }
    return picture;
}

bool Write(const std::string& strPath, const Image& picture) {
    // WritePng asks for rows by index, and the callback fills cx RGB triples at pRgb.
    return WritePng(strPath.c_str(), picture.cx, picture.cy, [&](int y, uint8_t* pRgb) {
        for (int x = 0; x < picture.cx; ++x) {
            const COLORREF cr = picture.At(x, y);
            *pRgb++ = GetRValue(cr);
            *pRgb++ = GetGValue(cr);
            *pRgb++ = GetBValue(cr);
        }
    });
}

// The file as pngtopnm decodes it; cx = 0 when it cannot.
Image Decode(const std::string& strPath) {
    Image picture;
    // The path is quoted and stderr discarded, so a failed decode shows only as a short or missing
    // header.
    FILE* pPipe = popen(("pngtopnm '" + strPath + "' 2>/dev/null").c_str(), "r");
    if (!pPipe)
        return picture;
    int cx = 0, cy = 0, nMax = 0;
    // The header must be binary P6 with a maximum of 255, and the fgetc consumes the single
    // whitespace byte that ends the header before the raster.
    if (fscanf(pPipe, "P6 %d %d %d", &cx, &cy, &nMax) == 3 && nMax == 255 && fgetc(pPipe) != EOF) {
        std::vector<uint8_t> rgb((size_t)cx * cy * 3);
        // Exactly cx * cy * 3 bytes must follow and then the end of the stream, so a truncated or
        // padded image decodes as cx = 0.
        if (fread(rgb.data(), 1, rgb.size(), pPipe) == rgb.size() && fgetc(pPipe) == EOF) {
            picture = Image{cx, cy, {}};
            for (size_t i = 0; i < rgb.size(); i += 3)
                picture.pixels.push_back(RGB(rgb[i], rgb[i + 1], rgb[i + 2]));
        }
    }
    pclose(pPipe);
    return picture;
}

class PngWriter : public ::testing::Test {
protected:
    // The process id keeps test processes running in parallel from sharing a file.
    std::string m_strPath = testing::TempDir() + "png_writer_" + std::to_string(getpid()) + ".png";

    void TearDown() override { remove(m_strPath.c_str()); }
    bool FileExists() const { return access(m_strPath.c_str(), F_OK) == 0; }
};

TEST_F(PngWriter, DecodesToTheSamePixels) {
    // Raw scanline bytes (3 cx + 1 a row) per size: a few, exactly one full
    // stored block (65535), one more than a block (65536), several blocks.
    const struct {
        int cx;
        int cy;
    } sizes[] = {{1, 1}, {3, 2}, {28, 771}, {1, 16384}, {200, 150}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.cx) + "x" + std::to_string(size.cy));
        const Image picture = MakePicture(size.cx, size.cy);
        ASSERT_TRUE(Write(m_strPath, picture));
        EXPECT_TRUE(ImagesEqual(picture, Decode(m_strPath)));
    }
}

TEST_F(PngWriter, RefusesSizesThatAreNoPictureAndUnwritablePaths) {
    const struct {
        int cx;
        int cy;
    } sizes[] = {{0, 1}, {1, 0}, {-1, 5}, {5, -1}};
    for (const auto& size : sizes) {
        // Zero or negative sizes fail and leave no file behind.
        EXPECT_FALSE(WritePng(m_strPath.c_str(), size.cx, size.cy, [](int, uint8_t*) {}))
            << size.cx << "x" << size.cy;
        EXPECT_FALSE(FileExists());
    }
    // A path inside a directory that does not exist cannot be opened.
    EXPECT_FALSE(Write(m_strPath + ".missing/x.png", MakePicture(2, 2)));
}

TEST(PngChecksums, KnownCheckValuesAndContinuation) {
    const std::string strDigits = "123456789";
    const uint8_t* pDigits = reinterpret_cast<const uint8_t*>(strDigits.data());
    // The standard check values for "123456789". CRC starts from 0 and Adler from 1, and passing a
    // partial result as the seed continues over the rest.
    EXPECT_EQ(0xCBF43926u, Crc32(0, pDigits, strDigits.size()));
    EXPECT_EQ(0x091E01DEu, Adler32(1, pDigits, strDigits.size()));
    EXPECT_EQ(Crc32(0, pDigits, 9), Crc32(Crc32(0, pDigits, 4), pDigits + 4, 5));
    EXPECT_EQ(Adler32(1, pDigits, 9), Adler32(Adler32(1, pDigits, 4), pDigits + 4, 5));
}

TEST(PngChecksums, AdlerOfLongRunsOfHighBytes) {
    // Sums reduced after every byte: what the batched reduction must match.
    std::vector<uint8_t> data(100000, 0xFF);
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // The reference packs b into the high half and a into the low half, as Adler-32 does.
    EXPECT_EQ((b << 16) | a, Adler32(1, data.data(), data.size()));
}

} // namespace
