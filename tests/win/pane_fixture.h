// A host's view of panes: the exports bound by name as a host binds them,
// host variables registered with the windows, one registry key per test.
#pragma once

#include "tests/win/harness.h"

#include <gtest/gtest.h>

#include <vantry.h>
#include "vantry/display/graph_display_wnd.h"
#include "vantry/pane/vantry_wnd.h"

#include <cstdint>
#include <deque>

class PaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
        ASSERT_EQ(GetSystemMetrics(SM_CYEDGE), 2);
        m_createVantry = m_library.Export<CWnd*(const char*)>("CreateVantry");
        m_createDisplay = m_library.Export<CWnd*(CWnd*)>("CreateDisplay");
        m_createGraphDisplay = m_library.Export<CWnd*(CWnd*)>("CreateGraphDisplay");
        m_deleteGraphDisplay = m_library.Export<int32_t(CWnd*, CWnd*)>("DeleteGraphDisplay");
        ASSERT_TRUE(m_createVantry && m_createDisplay && m_createGraphDisplay &&
                    m_deleteGraphDisplay);
        if (m_bNoticeShown) {
            CPaneOptions options(m_strName);
            options.m_bFirstTime = 0;
            options.Exchange(true);
        }
    }
    void TearDown() override {
        for (CWnd* pWnd : m_vars) {
            if (pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CVantryWnd)))
                pWnd->DestroyWindow();
        }
        PumpUntilIdle();
    }

    // A host variable with a stable address, registered with the window.
    CWnd*& Register(CWnd* pWnd) {
        m_vars.push_back(pWnd);
        if (pWnd)
            pWnd->PostMessage(PWM_SET_BACKREF, 0, (LPARAM)&m_vars.back());
        PumpUntilIdle();
        return m_vars.back();
    }
    CWnd*& NewPane(const char* pszName) { return Register(m_createVantry(pszName)); }
    CWnd*& NewGraph(CWnd* pPane) { return Register(m_createGraphDisplay(pPane)); }

    static CVantryWnd* Pane(CWnd* pWnd) { return static_cast<CVantryWnd*>(pWnd); }

    static CRect ChildRect(CWnd* pChild) {
        CRect rc;
        pChild->GetWindowRect(&rc);
        POINT pt = rc.TopLeft();
        pChild->GetParent()->ScreenToClient(&pt);
        return CRect(pt.x, pt.y, pt.x + rc.Width(), pt.y + rc.Height());
    }
    static CRect WindowRect(CWnd* pWnd) {
        CRect rc;
        pWnd->GetWindowRect(&rc);
        return rc;
    }

    // Panes of the test's name count as having shown their first-run notice,
    // so that none pops up over what a test looks at. A test about the
    // notice, or about keys that only the pane itself writes, turns this off
    // in its constructor.
    bool m_bNoticeShown = true;
    CString m_strName = UniqueTestName();
    ScopedRegistryKey m_key{"Software\\Tarnwick\\Vantry\\" + m_strName};
    LoadedLibrary m_library{"Vantry.dll"};
    CWnd* (*m_createVantry)(const char*) = nullptr;
    CWnd* (*m_createDisplay)(CWnd*) = nullptr;
    CWnd* (*m_createGraphDisplay)(CWnd*) = nullptr;
    int32_t (*m_deleteGraphDisplay)(CWnd*, CWnd*) = nullptr;
    const int m_cyCaption = GetSystemMetrics(SM_CYCAPTION);

private:
    std::deque<CWnd*> m_vars; // deque: addresses stay put as it grows
};
