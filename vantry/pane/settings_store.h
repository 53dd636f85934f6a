// Where the pane's settings records keep their values: one key at a time of
// a store of 32-bit values. The library uses the registry under
// HKEY_CURRENT_USER; tests may use memory.
#pragma once

#include <cstdint>

#include "vantry/vantry_api.h"

class CSettingsStore {
public:
    virtual ~CSettingsStore() = default;

    // Opens an existing key for reading; false when it cannot be opened.
    virtual bool OpenKey(const char* pszPath) = 0;
    // Opens the key for writing, creating any missing key on its path.
    virtual bool CreateKey(const char* pszPath) = 0;
    // Copies the value's bytes into pBuffer when it exists and is at most
    // cbBuffer long, whatever its type; false otherwise.
    virtual bool QueryValue(const char* pszName, void* pBuffer, uint32_t cbBuffer) = 0;
    virtual void SetDwordValue(const char* pszName, uint32_t nValue) = 0;
    // Closes the key opened last; nothing when none is open.
    virtual void CloseKey() = 0;
};

// The registry under HKEY_CURRENT_USER (the library's own store).
VANTRY_API CSettingsStore& RegistrySettingsStore();
