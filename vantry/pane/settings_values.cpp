/*
 * Binds each settings field to a value name, a default and optional limits, and moves a list of
 * these bindings to or from a CSettingsStore. Fields are reached only as four raw bytes through
 * memcpy, so int32_t and COLORREF fields share one path. ExchangeSettingsValues builds the key
 * path; LoadValues then opens the key and reads each value, resetting any that is missing or
 * longer than four bytes, while SaveValues creates the key and writes every field as a DWORD. Each
 * pass closes its key before returning.
 */
#include "vantry/pane/settings_values.h"

#include <algorithm>
#include <cstring>

// Get and Set move exactly four bytes through m_pField, and this check holds both field types to
// that size at compile time.
static_assert(sizeof(int32_t) == 4 && sizeof(COLORREF) == 4, "settings fields are 32 bits");

// The default is kept as its bit pattern: -1 is held as 0xFFFFFFFF, and Reset writes those bytes
// back, so the field reads -1 again.
SettingsValue::SettingsValue(const char* pszName, int32_t& nField, int32_t nDefault)
    : m_pszName(pszName), m_pField(&nField), m_nDefault((uint32_t)nDefault) {}

SettingsValue::SettingsValue(const char* pszName, int32_t& nField, int32_t nDefault, int32_t nMin,
                             int32_t nMax)
    : SettingsValue(pszName, nField, nDefault) {
    // The limits are assigned in the body because a delegating constructor cannot also initialize
    // members in its list.
    m_nMin = nMin;
    m_nMax = nMax;
}

SettingsValue::SettingsValue(const char* pszName, COLORREF& crField, COLORREF crDefault)
    : m_pszName(pszName), m_pField(&crField), m_nDefault(crDefault) {}

uint32_t SettingsValue::Get() const {
    uint32_t nValue;
    memcpy(&nValue, m_pField, sizeof nValue);
    return nValue;
}

void SettingsValue::Set(uint32_t nValue) const {
    memcpy(m_pField, &nValue, sizeof nValue);
}

// The number is clamped as signed. With limits 10..500, a stored 0xFFFFFFFF reads as -1 and loads
// as 10.
void SettingsValue::Load(uint32_t nValue) const {
    // Without limits of its own the range is every number: taken as stored.
    Set((uint32_t)std::clamp((int32_t)nValue, m_nMin, m_nMax));
}

void ResetSettingsValues(const SettingsValue* pValues, size_t nCount) {
    for (size_t i = 0; i < nCount; ++i)
        pValues[i].Reset();
}

namespace {

// A stored value of up to four bytes, whatever its type, read as the
// little-endian number the registry keeps a DWORD as; a shorter one fills
// the low bytes.
bool QueryNumber(CSettingsStore& store, const char* pszName, uint32_t& nValue) {
    unsigned char bytes[4] = {};
    // A value longer than four bytes fails here, and LoadValues then resets the field to its
    // default.
    if (!store.QueryValue(pszName, bytes, sizeof bytes))
        return false;
    // For example, the stored bytes 10 27 00 00 (hex) give 0x2710, which is 10000.
    nValue =
        bytes[0] | (uint32_t)bytes[1] << 8 | (uint32_t)bytes[2] << 16 | (uint32_t)bytes[3] << 24;
    return true;
}

void LoadValues(CSettingsStore& store, const char* pszPath, const SettingsValue* pValues,
                size_t nCount) {
    // A missing key leaves every field as it was, whereas a missing value resets its own field.
    if (!store.OpenKey(pszPath))
        return;
    for (size_t i = 0; i < nCount; ++i) {
        uint32_t nValue;
        if (QueryNumber(store, pValues[i].Name(), nValue))
            pValues[i].Load(nValue);
        else
            pValues[i].Reset();
    }
    store.CloseKey();
}

void SaveValues(CSettingsStore& store, const char* pszPath, const SettingsValue* pValues,
                size_t nCount) {
    // When the key cannot be created, nothing is written and the caller is not told.
    if (!store.CreateKey(pszPath))
        return;
    for (size_t i = 0; i < nCount; ++i)
        store.SetDwordValue(pValues[i].Name(), pValues[i].Get());
    store.CloseKey();
}

} // namespace

void ExchangeSettingsValues(CSettingsStore& store, const CString& strName, const char* pszRecordKey,
                            const SettingsValue* pValues, size_t nCount, bool bSave) {
    if (strName.IsEmpty())
        return;
    // For example, the name "Default" and the record key "X" give
    // Software\Tarnwick\Vantry\Default\X.
    const CString strPath = "Software\\Tarnwick\\Vantry\\" + strName + "\\" + pszRecordKey;
    if (bSave)
        SaveValues(store, strPath, pValues, nCount);
    else
        LoadValues(store, strPath, pValues, nCount);
}
