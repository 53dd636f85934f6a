// The one way both settings records move their 32-bit fields to and from a
// store: each record lists its values once, in their fixed order, and this
// reads, writes or resets the list.
#pragma once

#include <cstddef>
#include <cstdint>

#include "afx/cstring.h"
#include "afx/wintypes.h"

#include "vantry/pane/settings_store.h"

// One field of a record with its value name and its default.
class SettingsValue {
public:
    SettingsValue(const char* pszName, int32_t& nField, int32_t nDefault);
    // A field that only some numbers suit: a stored number outside
    // nMin..nMax is taken as the nearest of the two.
    SettingsValue(const char* pszName, int32_t& nField, int32_t nDefault, int32_t nMin,
                  int32_t nMax);
    SettingsValue(const char* pszName, COLORREF& crField, COLORREF crDefault);

    const char* Name() const { return m_pszName; }
    uint32_t Get() const;
    // Takes a number read from the store, held to the field's limits.
    void Load(uint32_t nValue) const;
    void Reset() const { Set(m_nDefault); }

private:
    void Set(uint32_t nValue) const;

    const char* m_pszName;
    void* m_pField; // 4 bytes, signed or not
    uint32_t m_nDefault;
    int32_t m_nMin = INT32_MIN;
    int32_t m_nMax = INT32_MAX;
};

// Gives every field its default.
void ResetSettingsValues(const SettingsValue* pValues, size_t nCount);

// Loads (bSave false) or saves every value under the pane's key
// "Software\Tarnwick\Vantry\<strName>\<pszRecordKey>". A record without a
// name does neither: its key would have an empty component.
void ExchangeSettingsValues(CSettingsStore& store, const CString& strName, const char* pszRecordKey,
                            const SettingsValue* pValues, size_t nCount, bool bSave);
