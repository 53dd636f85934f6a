// PNG files of 24-bit RGB pictures, written without compression (stored
// deflate blocks), so that no compression library is needed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// Fills pRgb with the cx pixels of row y (0: the top row), three bytes each:
// red, green, blue.
typedef std::function<void(int y, uint8_t* pRgb)> PngRowSource;

// Writes a cx by cy picture to pszPath; false when the size is not a PNG
// size (each side 1 to 2^31 - 1) or the file cannot be written, in which
// case no partial file is left behind.
bool WritePng(const char* pszPath, int cx, int cy, const PngRowSource& getRow);

// The checksums of the format, continued from a previous value: start with
// 0 for the CRC-32 of the chunks and 1 for the Adler-32 of the zlib stream.
uint32_t Crc32(uint32_t nCrc, const uint8_t* pData, size_t cbData);
uint32_t Adler32(uint32_t nAdler, const uint8_t* pData, size_t cbData);
