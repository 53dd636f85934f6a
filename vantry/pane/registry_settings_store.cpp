// The settings store over the registry under HKEY_CURRENT_USER.
#include <windows.h>

#include "settings_store.h"

namespace {

class CRegistrySettingsStore : public CSettingsStore {
public:
    ~CRegistrySettingsStore() override { CloseKey(); }

    bool OpenKey(const char* pszPath) override {
        CloseKey();
        HKEY hKey = nullptr;
        return Keep(::RegOpenKeyExA(HKEY_CURRENT_USER, pszPath, 0, KEY_ALL_ACCESS, &hKey), hKey);
    }

    bool CreateKey(const char* pszPath) override {
        CloseKey();
        HKEY hKey = nullptr;
        return Keep(::RegCreateKeyExA(HKEY_CURRENT_USER, pszPath, 0, nullptr,
                                      REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &hKey,
                                      nullptr),
                    hKey);
    }

    // A value longer than the buffer answers ERROR_MORE_DATA, a failure too.
    bool QueryValue(const char* pszName, void* pBuffer, uint32_t cbBuffer) override {
        DWORD cbData = cbBuffer;
        return m_hKey && ::RegQueryValueExA(m_hKey, pszName, nullptr, nullptr,
                                            static_cast<BYTE*>(pBuffer), &cbData) == ERROR_SUCCESS;
    }

    void SetDwordValue(const char* pszName, uint32_t nValue) override {
        const DWORD dwValue = nValue;
        if (m_hKey)
            ::RegSetValueExA(m_hKey, pszName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue),
                             sizeof dwValue);
    }

    void CloseKey() override {
        if (m_hKey)
            ::RegCloseKey(m_hKey);
        m_hKey = nullptr;
    }

private:
    // The handle counts only when the call succeeded.
    bool Keep(LONG nResult, HKEY hKey) {
        if (nResult != ERROR_SUCCESS)
            return false;
        m_hKey = hKey;
        return true;
    }

    HKEY m_hKey = nullptr;
};

} // namespace

CSettingsStore& RegistrySettingsStore() {
    static CRegistrySettingsStore store;
    return store;
}
