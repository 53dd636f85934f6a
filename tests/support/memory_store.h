// A settings store kept in memory that records what it is asked to do, for
// the tests of the pane's records and of what writes to them.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vantry/pane/settings_store.h"

// Value types as the registry numbers them; the records never look at them.
const uint32_t TYPE_STRING = 1, TYPE_BINARY = 3, TYPE_DWORD = 4;

class MemoryStore : public CSettingsStore {
public:
    struct Value {
        uint32_t nType;
        std::vector<uint8_t> bytes;
    };
    struct Write {
        std::string strKey;
        std::string strName;
        uint32_t nValue;
    };

    std::map<std::string, std::map<std::string, Value>> keys;
    std::vector<std::string> created; // keys opened for writing, in order
    std::vector<Write> writes;
    int nKeyRequests = 0; // opens and creates, granted or not
    bool bRefuseCreate = false;
    bool bNestedOpen = false; // a key requested while another was open

    bool OpenKey(const char* pszPath) override {
        Request();
        auto it = keys.find(pszPath);
        if (it == keys.end())
            return false;
        m_strOpen = pszPath;
        return true;
    }
    bool CreateKey(const char* pszPath) override {
        Request();
        if (bRefuseCreate)
            return false;
        keys[pszPath];
        created.push_back(pszPath);
        m_strOpen = pszPath;
        return true;
    }
    bool QueryValue(const char* pszName, void* pBuffer, uint32_t cbBuffer) override {
        if (m_strOpen.empty())
            return false;
        const auto& values = keys[m_strOpen];
        auto it = values.find(pszName);
        if (it == values.end() || it->second.bytes.size() > cbBuffer)
            return false;
        std::copy(it->second.bytes.begin(), it->second.bytes.end(), static_cast<uint8_t*>(pBuffer));
        return true;
    }
    void SetDwordValue(const char* pszName, uint32_t nValue) override {
        ASSERT_FALSE(m_strOpen.empty());
        Put(m_strOpen, pszName, nValue);
        writes.push_back({m_strOpen, pszName, nValue});
    }
    void CloseKey() override { m_strOpen.clear(); }

    bool IsOpen() const { return !m_strOpen.empty(); }

    void Put(const std::string& strKey, const char* pszName, uint32_t nValue) {
        Put(strKey, pszName, TYPE_DWORD,
            {uint8_t(nValue), uint8_t(nValue >> 8), uint8_t(nValue >> 16), uint8_t(nValue >> 24)});
    }
    void Put(const std::string& strKey, const char* pszName, uint32_t nType,
             std::vector<uint8_t> bytes) {
        keys[strKey][pszName] = {nType, std::move(bytes)};
    }
    // The writes to one key, in order.
    std::vector<std::pair<std::string, uint32_t>> WritesTo(const std::string& strKey) const {
        std::vector<std::pair<std::string, uint32_t>> result;
        for (const Write& w : writes) {
            if (w.strKey == strKey)
                result.push_back({w.strName, w.nValue});
        }
        return result;
    }

private:
    void Request() {
        ++nKeyRequests;
        bNestedOpen = bNestedOpen || IsOpen();
    }

    std::string m_strOpen;
};
