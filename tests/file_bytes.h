// Reading back what a test or benchmark wrote into a file.
#pragma once

#include <cstdio>
#include <string>

// The file's bytes as stored; empty when it cannot be opened.
inline std::string FileBytes(const char* pszPath) {
    std::string strBytes;
    if (FILE* f = fopen(pszPath, "rb")) {
        char buf[65536];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0)
            strBytes.append(buf, n);
        fclose(f);
    }
    return strBytes;
}
