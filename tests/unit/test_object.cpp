/*
 * Checks the runtime class records that the DYNAMIC and DYNCREATE macros declare. IsKindOf must
 * follow a record's base chain up to CObject, CreateObject must build a fully constructed object
 * only for DYNCREATE records and give null for the others, and a record must be readable through a
 * plain struct whose field offsets match, with its base pointer leading straight to the base
 * class's record.
 */
#include <cstddef>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "afx/object.h"

namespace {

// CShape uses DYNAMIC only, so its record has no create function, while CBox, CCrate and CLabel
// use DYNCREATE.
class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CBox : public CShape {
    DECLARE_DYNCREATE(CBox)

public:
    int m_nWidth = 7;
};
IMPLEMENT_DYNCREATE(CBox, CShape)

class CCrate : public CBox {
    DECLARE_DYNCREATE(CCrate)

public:
    double m_dWeight = 2.5;
};
IMPLEMENT_DYNCREATE(CCrate, CBox)

class CLabel : public CObject {
    DECLARE_DYNCREATE(CLabel)
};
IMPLEMENT_DYNCREATE(CLabel, CObject)

TEST(Object, IsKindOfFollowsTheBaseChain) {
    CCrate crate;
    CBox box;
    CLabel label;
    struct Case {
        const CObject* pObject;
        const CRuntimeClass* pClass;
        bool bKind;
    } cases[] = {
        {&crate, RUNTIME_CLASS(CCrate), true},  {&crate, RUNTIME_CLASS(CBox), true},
        {&crate, RUNTIME_CLASS(CShape), true},  {&crate, RUNTIME_CLASS(CObject), true},
        {&crate, RUNTIME_CLASS(CLabel), false}, {&box, RUNTIME_CLASS(CCrate), false},
        {&box, RUNTIME_CLASS(CShape), true},    {&label, RUNTIME_CLASS(CShape), false},
        {&label, RUNTIME_CLASS(CObject), true}, {&crate, nullptr, false},
    };
    // != FALSE turns the BOOL result into a bool before comparing; a null class must never match.
    for (const Case& c : cases)
        EXPECT_EQ(c.pObject->IsKindOf(c.pClass) != FALSE, c.bKind)
            << c.pObject->GetRuntimeClass()->m_lpszClassName << " of "
            << (c.pClass ? c.pClass->m_lpszClassName : "null");
}

TEST(Object, CreationByRecordMakesTheRecordsClass) {
    // Each created object must report the very record it was made from, not its base's.
    for (const CRuntimeClass* pClass : {RUNTIME_CLASS(CBox), RUNTIME_CLASS(CCrate)}) {
        std::unique_ptr<CObject> p(pClass->CreateObject());
        ASSERT_NE(p, nullptr) << pClass->m_lpszClassName;
        EXPECT_EQ(p->GetRuntimeClass(), pClass);
    }
    std::unique_ptr<CObject> p(RUNTIME_CLASS(CCrate)->CreateObject());
    EXPECT_EQ(static_cast<CCrate*>(p.get())->m_dWeight, 2.5); // constructed, not just allocated
}

TEST(Object, RecordsWithoutCreationGiveNull) {
    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr);
    // CObject's own record gives null as well.
    EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
}

// What a host that has no headers of ours declares to read a record.
struct HostClassRecord {
    const char* pszName;
    int32_t nObjectSize;
    // The mirror reads the schema field as 32 bits, so m_wSchema must sit at this offset.
    uint32_t nSchema;
    void* (*pfnCreate)();
    const HostClassRecord* pBase;
};

TEST(Object, HostReadsRecordThroughPlainLayout) {
    // Each offset must match the mirror struct's, so that copying the bytes puts every field in
    // place; reordering or resizing a member of CRuntimeClass fails here.
    EXPECT_EQ(offsetof(CRuntimeClass, m_lpszClassName), offsetof(HostClassRecord, pszName));
    EXPECT_EQ(offsetof(CRuntimeClass, m_nObjectSize), offsetof(HostClassRecord, nObjectSize));
    EXPECT_EQ(offsetof(CRuntimeClass, m_wSchema), offsetof(HostClassRecord, nSchema));
    EXPECT_EQ(offsetof(CRuntimeClass, m_pfnCreateObject), offsetof(HostClassRecord, pfnCreate));
    EXPECT_EQ(offsetof(CRuntimeClass, m_pBaseClass), offsetof(HostClassRecord, pBase));

    HostClassRecord rec;
    // Copies sizeof(rec) bytes from the record, so the record must be at least that large.
    memcpy(&rec, RUNTIME_CLASS(CCrate), sizeof(rec));
    EXPECT_STREQ(rec.pszName, "CCrate");
    EXPECT_EQ(rec.nObjectSize, (int32_t)sizeof(CCrate));
    EXPECT_EQ(rec.nSchema, AFX_NO_SCHEMA);
    EXPECT_NE(rec.pfnCreate, nullptr);
    // The base pointer is the base class's own record, so the host can follow it with the same
    // mirror.
    ASSERT_EQ(rec.pBase, reinterpret_cast<const HostClassRecord*>(RUNTIME_CLASS(CBox)));

    HostClassRecord base;
    memcpy(&base, rec.pBase, sizeof(base));
    EXPECT_STREQ(base.pszName, "CBox");
    EXPECT_EQ(base.nObjectSize, (int32_t)sizeof(CBox));

    memcpy(&rec, RUNTIME_CLASS(CShape), sizeof(rec));
    // A DYNAMIC-only record shows its missing create function as a null pointer in the plain
    // layout too.
    EXPECT_EQ(rec.pfnCreate, nullptr);
}

} // namespace
