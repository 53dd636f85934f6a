// The settings store over the registry under HKEY_CURRENT_USER.
#include <windows.h>

#include "vantry/pane/settings_store.h"

namespace {

// Every open call releases the previous handle first, since m_hKey holds only one key at a time.
class CRegistrySettingsStore : public CSettingsStore {
public:
    ~CRegistrySettingsStore() override { CloseKey(); }

    bool OpenKey(const char* pszPath) override {
        CloseKey();
        return Kept(::RegOpenKeyExA(HKEY_CURRENT_USER, pszPath, 0, KEY_ALL_ACCESS, &m_hKey));
    }

    bool CreateKey(const char* pszPath) override {
        CloseKey();
        return Kept(::RegCreateKeyExA(HKEY_CURRENT_USER, pszPath, 0, nullptr,
                                      REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &m_hKey,
                                      nullptr));
    }

    // A value longer than the buffer answers ERROR_MORE_DATA, a failure too.
    bool QueryValue(const char* pszName, void* pBuffer, uint32_t cbBuffer) override {
        // RegQueryValueExA reads the buffer size from cbData and writes the stored size back into
        // it, so the caller's count goes into a local DWORD.
        DWORD cbData = cbBuffer;
        return m_hKey && ::RegQueryValueExA(m_hKey, pszName, nullptr, nullptr,
                                            static_cast<BYTE*>(pBuffer), &cbData) == ERROR_SUCCESS;
    }

    void SetDwordValue(const char* pszName, uint32_t nValue) override {
        const DWORD dwValue = nValue;
        // With no key open, for example after a failed CreateKey, nothing is written and nothing
        // is reported.
        if (m_hKey)
            ::RegSetValueExA(m_hKey, pszName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue),
                             sizeof dwValue);
    }

    void CloseKey() override {
        if (m_hKey)
            ::RegCloseKey(m_hKey);
        // The handle is cleared even when none was open, so a second CloseKey, such as the
        // destructor's, does nothing.
        m_hKey = nullptr;
    }

private:
    // The handle the call wrote counts only when it succeeded.
    bool Kept(LONG nResult) {
        if (nResult == ERROR_SUCCESS)
            return true;
        // Clearing the handle on failure keeps QueryValue, SetDwordValue and CloseKey from acting
        // on whatever the failed call left in it.
        m_hKey = nullptr;
        return false;
    }

    HKEY m_hKey = nullptr;
};

} // namespace

CSettingsStore& RegistrySettingsStore() {
    // One store serves the whole process and is built on the first call; its destructor closes any
    // key still open at exit.
    static CRegistrySettingsStore store;
    return store;
}
