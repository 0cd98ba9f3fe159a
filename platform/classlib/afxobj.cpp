// CObject and CRuntimeClass: run-time class records and the debug assertion handler.
#include <cstdlib>
#include "afx.h"

const CRuntimeClass CObject::classCObject = {
    "CObject", (int)sizeof(CObject), 0xFFFF, NULL, NULL };

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    ASSERT(pClass != NULL);
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

void CObject::AssertValid() const
{
    // Nothing to check at this level; classes with invariants override it.
}

CObject* CRuntimeClass::CreateObject()
{
    if (m_pfnCreateObject == NULL)
        return NULL;  // the class has no DECLARE_DYNCREATE
    return (*m_pfnCreateObject)();
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* p = this; p != NULL; p = p->m_pBaseClass) {
        if (p == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

#ifdef _DEBUG
void AFXAPI AfxAssertFailedLine(LPCSTR lpszFileName, int nLine)
{
    // A broken invariant in a debug build: stop here, under a debugger if there is one.
    (void)lpszFileName;
    (void)nLine;
    if (IsDebuggerPresent())
        DebugBreak();
    abort();
}
#endif
