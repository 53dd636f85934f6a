/*
 * Run-time class records chain to their base records. IsKindOf walks that chain upward from the
 * object's own record, and CreateObject calls the record's creation function when one is set.
 */
#include "afx/object.h"

const CRuntimeClass CObject::classCObject = {"CObject", (int32_t)sizeof(CObject), AFX_NO_SCHEMA,
                                             nullptr, nullptr};

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    // A class counts as derived from itself, and CObject's null base record ends the walk.
    for (const CRuntimeClass* p = this; p; p = p->m_pBaseClass)
        if (p == pBaseClass)
            return TRUE;
    return FALSE;
}

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return RUNTIME_CLASS(CObject);
}

CObject::~CObject() = default;

void CObject::Serialize(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
    return pClass && GetRuntimeClass()->IsDerivedFrom(pClass);
}
